// The conversions against the standard library's nearest calls on the same
// inputs, and each page's routine without a window.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>
#include <vector>

#include "calculators/bottling.h"
#include "calculators/dilution.h"
#include "calculators/mash_yield.h"
#include "calculators/power_regulator.h"
#include "calculators/refractometer.h"
#include "calculators/sweetening.h"
#include "calculators/temperature_correction.h"
#include "numeric/conversions.h"

namespace {

// What the boxes hold in practice, written with a point so from_chars can read
// them too.
const std::vector<std::string> kTexts{"1000",  "96",   "40", "10.5", "2950", "155.56349186104",
                                      "0.005", "1e-5", "-4", "23.5"};
const std::vector<double> kNumbers{1000,  96,   40.5, 2400, 155.56349186104046,
                                   0.005, 1e15, 1e-5, -4,   192.40000000000001};

// The same texts as a Russian user types them, with the decimal comma.
const std::vector<std::string> kCommaTexts = [] {
    std::vector<std::string> texts = kTexts;
    for (auto& t : texts) {
        std::replace(t.begin(), t.end(), '.', ',');
    }
    return texts;
}();

void NumFromTextPoint(benchmark::State& state) {
    for (auto _ : state) {
        for (const auto& t : kTexts) {
            benchmark::DoNotOptimize(numeric::NumFromText(t, "."));
        }
    }
}

void NumFromTextComma(benchmark::State& state) {
    for (auto _ : state) {
        for (const auto& t : kCommaTexts) {
            benchmark::DoNotOptimize(numeric::NumFromText(t, ","));
        }
    }
}

void ValFromText(benchmark::State& state) {
    for (auto _ : state) {
        for (const auto& t : kTexts) {
            benchmark::DoNotOptimize(numeric::ValFromText(t));
        }
    }
}

void StdFromChars(benchmark::State& state) {
    for (auto _ : state) {
        for (const auto& t : kTexts) {
            double v = 0;
            std::from_chars(t.data(), t.data() + t.size(), v);
            benchmark::DoNotOptimize(v);
        }
    }
}

void TextFromNum(benchmark::State& state) {
    for (auto _ : state) {
        for (double x : kNumbers) {
            benchmark::DoNotOptimize(numeric::TextFromNum(x, ","));
        }
    }
}

void StdToChars(benchmark::State& state) {
    for (auto _ : state) {
        for (double x : kNumbers) {
            char buffer[32];
            const auto r =
                std::to_chars(buffer, buffer + sizeof buffer, x, std::chars_format::general, 15);
            benchmark::DoNotOptimize(std::string(buffer, r.ptr));
        }
    }
}

void RoundToInt16(benchmark::State& state) {
    for (auto _ : state) {
        for (double x : kNumbers) {
            if (std::fabs(x) < 32767) {
                benchmark::DoNotOptimize(numeric::RoundToInt16(x));
            }
        }
    }
}

void StdNearbyint(benchmark::State& state) {
    for (auto _ : state) {
        for (double x : kNumbers) {
            if (std::fabs(x) < 32767) {
                benchmark::DoNotOptimize(static_cast<short>(std::nearbyint(x)));
            }
        }
    }
}

BENCHMARK(NumFromTextPoint);
BENCHMARK(NumFromTextComma);
BENCHMARK(ValFromText);
BENCHMARK(StdFromChars);
BENCHMARK(TextFromNum);
BENCHMARK(StdToChars);
BENCHMARK(RoundToInt16);
BENCHMARK(StdNearbyint);

void Dilution(benchmark::State& state) {
    calculators::DilutionFields fields;
    for (auto _ : state) {
        benchmark::DoNotOptimize(calculators::DilutionAnswer({"1000", "96", "40"}, ",", fields));
    }
}
void Bottling(benchmark::State& state) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(calculators::BottlingTable("96", "40", ","));
    }
}
void MashYield(benchmark::State& state) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(calculators::MashYieldAnswer("10", "12", ","));
    }
}
void TemperatureCorrection(benchmark::State& state) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(calculators::CorrectionAnswer("40", "10", ","));
    }
}
void Refractometer(benchmark::State& state) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(calculators::ReadScale(5348, ","));
    }
}
void Sweetening(benchmark::State& state) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(calculators::SweeteningAnswer({"1000", "10", "1500", "20"}, ","));
    }
}
void PowerRegulator(benchmark::State& state) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(calculators::RegulatorReading("2950", "1475", ","));
    }
}

BENCHMARK(Dilution);
BENCHMARK(Bottling);
BENCHMARK(MashYield);
BENCHMARK(TemperatureCorrection);
BENCHMARK(Refractometer);
BENCHMARK(Sweetening);
BENCHMARK(PowerRegulator);

}  // namespace
