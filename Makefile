# Two commands do everything: `make run` opens the calculator, `make test` runs the whole suite.
# Both install missing Debian packages first (apt-get, with sudo when not root).

BUILD ?= build
SANITIZE_BUILD ?= build-sanitize
FUZZ_BUILD ?= build-fuzz
BENCH_BUILD ?= build-bench
WINE_CORE_BUILD ?= build-wine-core
WINDOWS_BUILD ?= build-windows
FUZZ_SECONDS ?= 60
JOBS ?= $(shell nproc)

MAKEFLAGS += --no-print-directory

# One step at a time, also under `make -j`: the package installs share one
# dpkg lock, and each CMake build already uses every core.
.NOTPARALLEL:

.PHONY: all deps deps-test configure-program configure build build-tests run test format-check tidy test-plain test-sanitize \
	fuzz-build test-fuzz fuzz package bench pictures accuracy-docs screenshots clean \
	test-wine-core windows test-windows

all: build

deps:
	@scripts/install-deps.sh build

deps-test:
	@scripts/install-deps.sh test

# The program and its tools: only what they need is installed, and no test is
# built. A tree that `make test` configured is reused as it is.
configure-program: deps
	@if [ ! -f $(BUILD)/CMakeCache.txt ]; then \
		cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=OFF > /dev/null; \
	fi

build: configure-program
	@cmake --build $(BUILD) -j $(JOBS)

run: configure-program
	@cmake --build $(BUILD) --target distcalc -j $(JOBS)
	@scripts/run-window.sh $(BUILD)/distcalc

# The test builds install the test tools, and treat any compiler warning in our
# code as an error.
configure: deps-test
	@cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=ON \
		-DCMAKE_COMPILE_WARNING_AS_ERROR=ON > /dev/null

build-tests: configure
	@cmake --build $(BUILD) -j $(JOBS)

# The whole suite: the format check, the plain build, clang-tidy, the same suite under
# AddressSanitizer and UndefinedBehaviorSanitizer, and a short fixed run of each
# fuzz target, and the plain C++ suites cross-built for Windows and run under Wine.
test: format-check test-plain tidy test-sanitize test-fuzz test-wine-core

format-check: deps-test
	@scripts/check-format.sh

# clang-tidy's bugprone and modernize checks over the plain C++ layers.
tidy: configure
	@scripts/check-tidy.sh $(BUILD)

test-plain: build-tests
	@cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

# gcc 12's sanitizer runtime takes a dynamic TLS block that happens to start 16
# bytes into a page for an old glibc's header and reads a bogus range from it:
# the leak checker's tracer then dies at exit with signal 11, though no test
# failed (google/sanitizers#1322; fixed in gcc 14). Whether a block lands there
# depends on the machine's libraries, so the interception is off.
SANITIZE_ASAN_OPTIONS = intercept_tls_get_addr=0

test-sanitize: deps-test
	@cmake -S . -B $(SANITIZE_BUILD) -DDISTCALC_SANITIZE=ON -DCMAKE_BUILD_TYPE=Debug \
		-DBUILD_TESTING=ON -DDISTCALC_BENCHMARKS=OFF -DCMAKE_COMPILE_WARNING_AS_ERROR=ON > /dev/null
	@cmake --build $(SANITIZE_BUILD) -j $(JOBS)
	@cd $(SANITIZE_BUILD) && ASAN_OPTIONS=$(SANITIZE_ASAN_OPTIONS) ctest --output-on-failure -j $(JOBS)

fuzz-build: deps-test
	@cmake -S . -B $(FUZZ_BUILD) -DDISTCALC_FUZZ=ON -DCMAKE_CXX_COMPILER=clang++ \
		-DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_COMPILE_WARNING_AS_ERROR=ON > /dev/null
	@cmake --build $(FUZZ_BUILD) -j $(JOBS)

test-fuzz: fuzz-build
	@cd $(FUZZ_BUILD) && ctest --output-on-failure

# The numbers, alcoholometry and formula suites built with MinGW-w64 and run
# under Wine, on the Windows C runtime; no Qt is needed.
test-wine-core: deps-test
	@cmake -S . -B $(WINE_CORE_BUILD) -G Ninja -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake \
		-DDISTCALC_CORE_ONLY=ON -DBUILD_TESTING=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo \
		-DCMAKE_COMPILE_WARNING_AS_ERROR=ON > /dev/null
	@cmake --build $(WINE_CORE_BUILD) -j $(JOBS)
	@cd $(WINE_CORE_BUILD) && ctest --output-on-failure

# The program for Windows: Qt for Windows is built once into ~/.cache/distcalc
# (about an hour the first time), then distcalc.exe, its zip and its installer
# land in build-windows/.
windows:
	@scripts/build-qt-windows.sh
	@if [ ! -f $(WINDOWS_BUILD)/CMakeCache.txt ]; then \
		cmake -S . -B $(WINDOWS_BUILD) -G Ninja -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake \
			-DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF -DDISTCALC_BENCHMARKS=OFF > /dev/null; \
	fi
	@cmake --build $(WINDOWS_BUILD) --target distcalc -j $(JOBS)
	@scripts/package-windows.sh $(WINDOWS_BUILD)

# Everything built for Windows with the cached Qt, and tried under Wine on a
# virtual screen: the window suite on the offscreen platform, then the real
# program driven with key presses and compared with the Linux build's screens,
# then the installer, the installed program and the uninstaller.
test-windows: windows configure-program
	@cmake -S . -B $(WINDOWS_BUILD) -DBUILD_TESTING=ON -DCMAKE_COMPILE_WARNING_AS_ERROR=ON > /dev/null
	@cmake --build $(WINDOWS_BUILD) -j $(JOBS)
	@scripts/package-windows.sh $(WINDOWS_BUILD) > /dev/null
	@cd $(WINDOWS_BUILD) && ../tests/windows/with_xvfb.sh ctest --output-on-failure --timeout 900
	@cmake --build $(BUILD) --target screenshots pages_for_scripts -j $(JOBS)
	@rm -rf $(WINDOWS_BUILD)/linux-screens && mkdir -p $(WINDOWS_BUILD)/linux-screens
	@QT_QPA_PLATFORM=offscreen $(BUILD)/tools/screenshots $(WINDOWS_BUILD)/linux-screens > /dev/null
	@QT_QPA_PLATFORM=offscreen $(BUILD)/tools/pages_for_scripts --typical-use \
		> $(WINDOWS_BUILD)/linux-screens/typical-use.json
	@version=$$(cat $(WINDOWS_BUILD)/distcalc-version.txt); \
	tests/windows/with_xvfb.sh python3 tests/windows/windows_test.py \
		$(WINDOWS_BUILD)/stage/distcalc-$$version $(WINDOWS_BUILD)/distcalc-$$version-setup.exe \
		$(WINDOWS_BUILD)/linux-screens/typical-use.json $(WINDOWS_BUILD)/linux-screens \
		$(WINDOWS_BUILD)/desktop-test

# Fuzzes each target for FUZZ_SECONDS, growing a corpus outside the tree.
fuzz: fuzz-build
	@for target in text_to_number number_to_text; do \
		mkdir -p $(FUZZ_BUILD)/corpus/$$target $(FUZZ_BUILD)/artifacts; \
		$(FUZZ_BUILD)/fuzz/fuzz_$$target -max_total_time=$(FUZZ_SECONDS) -max_len=64 \
			-artifact_prefix=$(FUZZ_BUILD)/artifacts/ \
			$(FUZZ_BUILD)/corpus/$$target fuzz/corpus/$$target || exit 1; \
	done

# Builds the Debian package into build/.
package: build-tests
	@cd $(BUILD) && cpack -G DEB

# Measurements in a Release tree: conversions, start-up and per-event cost.
bench: deps-test
	@cmake -S . -B $(BENCH_BUILD) -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF \
		-DDISTCALC_BENCHMARKS=ON > /dev/null
	@cmake --build $(BENCH_BUILD) --target benchmarks -j $(JOBS)
	@$(BENCH_BUILD)/bench/conversion_bench --benchmark_min_time=0.3 \
		--benchmark_repetitions=5 --benchmark_report_aggregates_only=true
	@QT_QPA_PLATFORM=$${QT_QPA_PLATFORM:-offscreen} \
		$(BENCH_BUILD)/bench/startup_bench $(BENCH_BUILD)/bench/startup_probe \
		$(BENCH_BUILD)/bench/startup_probe_floor
	@$(BENCH_BUILD)/bench/event_bench

# Redraws the pictures in assets/.
pictures: configure-program
	@cmake --build $(BUILD) --target make_pictures
	@QT_QPA_PLATFORM=offscreen $(BUILD)/tools/make_pictures assets

# Rewrites the comparison tables of docs/accuracy.md and docs/accuracy.ru.md from the code.
accuracy-docs: configure-program
	@cmake --build $(BUILD) --target accuracy_tables
	@$(BUILD)/tools/accuracy_tables --write docs/accuracy.md docs/accuracy.ru.md

# Renders the start screen and the seven pages into docs/screenshots/.
screenshots: configure-program
	@cmake --build $(BUILD) --target screenshots -j $(JOBS)
	@QT_QPA_PLATFORM=offscreen $(BUILD)/tools/screenshots docs/screenshots

clean:
	rm -rf $(BUILD) $(SANITIZE_BUILD) $(FUZZ_BUILD) $(BENCH_BUILD) $(WINE_CORE_BUILD) $(WINDOWS_BUILD)
