#!/usr/bin/env python3
"""The Windows build under Wine, as a user meets it, on the X display it is given
(tests/windows/with_xvfb.sh):

1. distcalc.exe from the zip's folder, on Qt's windows platform, driven with
   real key presses and clicks (xdotool, through XTEST) through the start
   screen and every page's typical use; each screen is compared with the
   Linux build's picture of the same state.
2. --version answered where its output is redirected.
3. setup.exe /S in a fresh Wine prefix: the files, the Start-menu shortcut and
   its target, the uninstall entry under HKCU; the installed program starts;
   the uninstaller removes all of it and leaves the user's folder as it was.

    windows_test.py STAGE-DIR SETUP-EXE PLAN-JSON LINUX-SCREENSHOTS WORK-DIR

PLAN-JSON is `pages_for_scripts --typical-use` of the Linux build; the Linux
screenshots are `screenshots` of the Linux build. Prints one line per check
and exits 1 if any failed.
"""

import json
import os
import re
import shutil
import subprocess
import sys
import time

TITLE = "Калькулятор ректификатора-дистиллятора"
SHORTCUT = TITLE + ".lnk"
UNINSTALL_KEY = r"Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\distcalc"

# Screens are compared in blocks of 16x16 pixels of the grey picture blurred
# by 2 pixels, by the mean difference of their grey levels. Text is drawn by
# another font engine under Wine (DirectWrite and Wine's FreeType, not Qt's own
# FreeType on Linux), with other anti-aliasing and advances differing by a
# fraction of a pixel, so glyph edges differ everywhere there are letters and a
# long line may end a pixel or two away; blurred and averaged over a block that
# stays below BLOCK_LIMIT, and such blocks stand alone. A box, a picture or an
# answer out of place, missing or different changes a run of blocks along a
# line of text or a box's edge. Measured here: at most 1.1 % of the blocks and
# runs of 6 (the focus mark of the page's header, which the Linux pictures do
# not show); an answer line blanked out gave 4.4 % and a run of 37.
BLOCK = 16
BLUR = "0x2"
BLOCK_LIMIT = 16.0
BLOCKS_ALLOWED = 0.02
RUN_ALLOWED = 8

failures = []


def check(name, ok, detail=""):
    print(("ok   " if ok else "FAIL ") + name + (f" ({detail})" if detail else ""), flush=True)
    if not ok:
        failures.append(name)
    return ok


def wait_for(condition, timeout):
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        value = condition()
        if value:
            return value
        time.sleep(0.25)
    return None


class Wine:
    """A Wine prefix of the test's own, with the replacements for Windows'
    fonts that scripts/wine-run.sh makes."""

    def __init__(self, prefix, dll_dirs=()):
        self.prefix = os.path.abspath(prefix)
        self.env = dict(os.environ)
        self.env.update(WINEPREFIX=self.prefix, WINEDEBUG="-all", WINEARCH="win64",
                        WINEDLLOVERRIDES="mscoree,mshtml=")
        # Windows told to use Russian regional settings: the decimal comma.
        self.env.update(LC_ALL="ru_RU.UTF-8", LANG="ru_RU.UTF-8")
        for name in ("QT_QPA_PLATFORM", "QT_SCALE_FACTOR", "WAYLAND_DISPLAY"):
            self.env.pop(name, None)
        if dll_dirs:
            self.env["WINEPATH"] = ";".join("Z:" + d.replace("/", "\\") for d in dll_dirs)

    def create(self):
        shutil.rmtree(self.prefix, ignore_errors=True)
        here = os.path.dirname(os.path.abspath(__file__))
        runner = os.path.join(here, "..", "..", "scripts", "wine-run.sh")
        # wine-run.sh creates the prefix on its first use; cmd /c exit runs nothing.
        subprocess.run([runner, self.prefix, "cmd", "/c", "exit"], env=self.env,
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, timeout=300)
        self.wait()

    def start(self, *args, **kwargs):
        return subprocess.Popen(["wine", *args], env=self.env, **kwargs)

    def run(self, *args, timeout=300, **kwargs):
        return subprocess.run(["wine", *args], env=self.env, timeout=timeout, **kwargs)

    def wait(self):
        """Waits for every Wine process of the prefix and for its server,
        which writes the registry files as it ends."""
        subprocess.run(["wineserver", "--wait"], env=self.env, timeout=300)

    def kill(self):
        subprocess.run(["wineserver", "--kill"], env=self.env, timeout=60)

    def user_dir(self):
        users = os.path.join(self.prefix, "drive_c", "users")
        names = [n for n in os.listdir(users) if n != "Public"]
        return os.path.join(users, names[0])


def xdotool(*args, timeout=30):
    return subprocess.run(["xdotool", *args], check=True, timeout=timeout,
                          capture_output=True, text=True).stdout


def find_window(timeout):
    def search():
        result = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", TITLE],
                                capture_output=True, text=True)
        ids = result.stdout.split()
        return ids[0] if ids else None
    return wait_for(search, timeout)


def geometry(window):
    values = dict(line.split("=", 1) for line in
                  xdotool("getwindowgeometry", "--shell", window).split())
    return int(values["X"]), int(values["Y"]), int(values["WIDTH"]), int(values["HEIGHT"])


def grey_pixels(path_or_crop):
    """Width, height and grey levels (0..255) of a PNG, or of a part of the
    screen when given (x, y, width, height)."""
    if isinstance(path_or_crop, str):
        source = [path_or_crop]
    else:
        x, y, w, h = path_or_crop
        shot = os.path.join(WORK, "screen.png")
        subprocess.run(["import", "-silent", "-window", "root", "-crop", f"{w}x{h}+{x}+{y}",
                        "+repage", shot], check=True, timeout=60)
        source = [shot]
    size = subprocess.run(["identify", "-format", "%w %h", source[0]], check=True,
                          capture_output=True, text=True).stdout.split()
    raw = subprocess.run(["convert", *source, "-colorspace", "Gray", "-blur", BLUR, "-depth", "8",
                          "gray:-"], check=True, capture_output=True).stdout
    return int(size[0]), int(size[1]), raw


def compare(name, linux_png, crop, keep_as):
    lw, lh, linux = grey_pixels(linux_png)
    ww, wh, wine = grey_pixels(crop)
    shutil.copy(os.path.join(WORK, "screen.png"), keep_as)
    if not check(f"{name}: the window is {lw}x{lh} as on Linux", (lw, lh) == (ww, wh),
                 f"{ww}x{wh}"):
        return
    cols = (lw + BLOCK - 1) // BLOCK
    rows = (lh + BLOCK - 1) // BLOCK
    differs = [[False] * cols for _ in range(rows)]
    for r in range(rows):
        for c in range(cols):
            total = 0
            count = 0
            for y in range(r * BLOCK, min((r + 1) * BLOCK, lh)):
                row = y * lw
                for x in range(c * BLOCK, min((c + 1) * BLOCK, lw)):
                    total += abs(linux[row + x] - wine[row + x])
                    count += 1
            differs[r][c] = total / count > BLOCK_LIMIT
    share = sum(map(sum, differs)) / (rows * cols)
    longest = 0
    for line in differs + [list(column) for column in zip(*differs)]:
        run = 0
        for d in line:
            run = run + 1 if d else 0
            longest = max(longest, run)
    where = ", ".join(f"{c * BLOCK},{r * BLOCK}" for r in range(rows) for c in range(cols)
                      if differs[r][c])[:120]
    check(f"{name}: looks as on Linux", share <= BLOCKS_ALLOWED and longest <= RUN_ALLOWED,
          f"{share:.1%} of the blocks differ, the longest run is {longest}"
          f"{' at ' + where if where else ''}; Wine's picture: {keep_as}")


def drive_program(stage, plan, linux_shots):
    wine = Wine(os.path.join(WORK, "prefix-program"))
    wine.create()
    # Qt's Fusion style, as on Linux: the comparison is of the layout, and
    # the native style draws frames and headers its own way.
    program = wine.start(os.path.join(stage, "distcalc.exe"), "-style", "fusion",
                         stdout=subprocess.DEVNULL,
                         stderr=subprocess.DEVNULL)
    try:
        window = find_window(180)
        if not check("distcalc.exe opens its window under Wine", window is not None):
            return
        time.sleep(2)
        x, y, w, h = geometry(window)
        crop = (x, y, plan["width"], plan["height"])
        shots = os.path.join(WORK, "screens")
        os.makedirs(shots, exist_ok=True)
        # The pointer away from the window, so no picture shows its hover.
        xdotool("mousemove", "0", "0")
        compare("start screen", os.path.join(linux_shots, "0-start.png"), crop,
                os.path.join(shots, "0-start.png"))

        xdotool("windowfocus", "--sync", window)
        xdotool("key", "space")
        time.sleep(1)
        current = plan["startPage"]
        count = len(plan["pages"])
        for index, page in enumerate(plan["pages"]):
            for _ in range((index - current) % count):
                xdotool("key", "ctrl+Tab")
                time.sleep(0.3)
            current = index
            pointer_stays = False
            for step in page["steps"]:
                at = (str(x + step["x"]), str(y + step["y"]))
                if step["kind"] == "type":
                    xdotool("mousemove", *at, "click", "1")
                    xdotool("key", "ctrl+a")
                    xdotool("type", "--delay", "60", step["text"])
                elif step["kind"] == "press":
                    xdotool("mousemove", *at, "click", "1")
                elif step["kind"] == "point":
                    # A move within the page first: coming from outside the
                    # window, the first position is only an entry.
                    xdotool("mousemove", str(x + step["x"] - 20), at[1])
                    time.sleep(0.3)
                    xdotool("mousemove", *at)
                    pointer_stays = True
                elif step["kind"] == "scroll":
                    xdotool("mousemove", *at, "click", "1")
                    xdotool("key", "Tab", "Home")
                    xdotool("key", "--delay", "2", "--repeat", str(step["value"]), "Right",
                            timeout=300)
                time.sleep(0.3)
            if not pointer_stays:
                xdotool("mousemove", "0", "0")
            time.sleep(1.5)
            name = f"{index + 1}-{page['key']}.png"
            compare(f"page {page['key']}", os.path.join(linux_shots, name), crop,
                    os.path.join(shots, name))

        xdotool("windowfocus", "--sync", window)
        xdotool("key", "alt+F4")
        status = wait_for(lambda: program.poll() is not None, 30)
        check("the window closes with Alt+F4 and the program ends with status 0",
              status and program.returncode == 0, f"status {program.poll()}")
    finally:
        if program.poll() is None:
            program.kill()
        wine.kill()


def version_answer(stage):
    wine = Wine(os.path.join(WORK, "prefix-program"))
    out = os.path.join(WORK, "version.txt")
    with open(out, "wb") as f:
        result = wine.run(os.path.join(stage, "distcalc.exe"), "--version", stdout=f,
                          stderr=subprocess.DEVNULL, timeout=120)
    wine.kill()
    with open(out, "rb") as f:
        text = f.read().decode("utf-8", "replace")
    check("--version answers in redirected output", result.returncode == 0 and
          re.fullmatch(r"distcalc \d+\.\d+\.\d+\r?\n", text) is not None, repr(text))


def tree(root, skip):
    """Every file and folder under root, but those under the `skip` folders."""
    found = set()
    for folder, dirs, files in os.walk(root):
        rel = os.path.relpath(folder, root)
        if any(rel == s or rel.startswith(s + os.sep) for s in skip):
            dirs[:] = []
            continue
        found.add(rel + os.sep)
        found.update(os.path.join(rel, f) for f in files)
    return found


def registry_key(wine, key):
    """The values of a key in user.reg, decoded, or None when it is not there."""
    with open(os.path.join(wine.prefix, "user.reg"), encoding="utf-8", errors="replace") as f:
        text = f.read()
    match = re.search(r"^\[" + re.escape(key) + r"\][^\n]*\n(.*?)(?:\n\n|\Z)", text,
                      re.S | re.M | re.I)
    if not match:
        return None
    values = {}
    for line in match.group(1).splitlines():
        m = re.match(r'"([^"]+)"=(.*)', line)
        if m:
            raw = m.group(2)
            if raw.startswith('"'):
                raw = raw[1:-1]
                raw = re.sub(r"\\x([0-9a-fA-F]{1,4})", lambda c: chr(int(c.group(1), 16)), raw)
                raw = raw.replace('\\"', '"').replace("\\\\", "\\")
            values[m.group(1)] = raw
    return values


def shortcut_target(path):
    """The target path a .lnk file holds (its LinkInfo's local base path)."""
    with open(path, "rb") as f:
        data = f.read()
    for text in (data.decode("latin-1"), data.decode("utf-16-le", "replace")):
        m = re.search(r"[A-Za-z]:\\[^\x00]*?distcalc\.exe", text, re.I)
        if m:
            return m.group(0)
    return None


def install_and_uninstall(stage, setup):
    wine = Wine(os.path.join(WORK, "prefix-install"))
    wine.create()
    user = wine.user_dir()
    # Temp holds the uninstaller's copy of itself, which Windows removes later.
    temp = ["Temp", os.path.join("AppData", "Local", "Temp")]
    before = tree(user, temp)

    result = wine.run(setup, "/S")
    wine.wait()
    check("setup.exe /S installs without asking anything", result.returncode == 0,
          f"status {result.returncode}")
    installed = os.path.join(user, "AppData", "Local", "Programs", "distcalc")
    expected = {os.path.relpath(os.path.join(d, f), stage)
                for d, _, files in os.walk(stage) for f in files}
    present = {os.path.relpath(os.path.join(d, f), installed)
               for d, _, files in os.walk(installed) for f in files}
    check("every file of the zip's folder is installed, with the uninstaller",
          present == expected | {"uninstall.exe"},
          f"missing {sorted(expected - present)}, "
          f"extra {sorted(present - expected - {'uninstall.exe'})}")
    start_menu = os.path.join(user, "AppData", "Roaming", "Microsoft", "Windows", "Start Menu",
                              "Programs", SHORTCUT)
    target = shortcut_target(start_menu) if os.path.exists(start_menu) else None
    windows_user = os.path.basename(user)
    want = f"C:\\users\\{windows_user}\\AppData\\Local\\Programs\\distcalc\\distcalc.exe"
    check("the Start-menu shortcut starts the installed distcalc.exe",
          target is not None and target.lower() == want.lower(), f"target {target!r}")
    desktop = os.path.join(user, "Desktop", SHORTCUT)
    check("no desktop shortcut unless chosen", not os.path.exists(desktop))
    entry = registry_key(wine, UNINSTALL_KEY)
    check("the uninstall entry is under HKCU with name, version and uninstaller",
          entry is not None and entry.get("DisplayName") == TITLE and
          re.fullmatch(r"\d+\.\d+\.\d+", entry.get("DisplayVersion", "")) is not None and
          entry.get("UninstallString", "").lower() ==
          f'"{want[:-len("distcalc.exe")]}uninstall.exe"'.lower(), f"{entry}")

    program = wine.start(os.path.join(installed, "distcalc.exe"), stdout=subprocess.DEVNULL,
                         stderr=subprocess.DEVNULL)
    window = find_window(180)
    check("the installed program opens its window", window is not None)
    if window:
        xdotool("windowfocus", "--sync", window)
        xdotool("key", "alt+F4")
    wait_for(lambda: program.poll() is not None, 30)
    if program.poll() is None:
        program.kill()
    wine.wait()

    result = wine.run(os.path.join(installed, "uninstall.exe"), "/S")
    # The uninstaller runs from a copy in Temp and returns at once.
    wine.wait()
    check("the uninstaller ends well", result.returncode == 0, f"status {result.returncode}")
    check("the program's folder is gone", not os.path.exists(installed))
    check("the Start-menu shortcut is gone", not os.path.exists(start_menu))
    check("the uninstall entry is gone", registry_key(wine, UNINSTALL_KEY) is None)
    after = tree(user, temp)
    check("the user's folder is as before the installation", before == after,
          f"added {sorted(after - before)[:10]}, removed {sorted(before - after)[:10]}")
    wine.kill()


def main():
    global WORK
    stage, setup, plan_file, linux_shots, WORK = sys.argv[1:6]
    WORK = os.path.abspath(WORK)
    os.makedirs(WORK, exist_ok=True)
    with open(plan_file, encoding="utf-8") as f:
        plan = json.load(f)
    drive_program(stage, plan, linux_shots)
    version_answer(stage)
    install_and_uninstall(stage, setup)
    print(f"{len(failures)} failed" if failures else "all passed")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
