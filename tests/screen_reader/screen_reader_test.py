#!/usr/bin/python3
"""The calculator as a keyboard and screen-reader user meets it.

Runs inside tests/screen_reader/session.sh (Xvfb, a session bus, the
accessibility bus switched on). Starts the program afresh for each table, reads
it through AT-SPI the way a screen reader does (pyatspi) and types with real key
presses (xdotool, through XTEST). Prints one line per case and closes with
"N passed, N failed"; exits non-zero on any failure.
"""

import json
import os
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

PROGRAM = sys.argv[1]
TITLE = "Калькулятор ректификатора-дистиллятора"
# The pages from the tests' roster (tools/pages_under_test.cpp), through
# pages_for_scripts: captions, calculate pictures and keyboard stops.
PAGES = json.loads(subprocess.run(
    [sys.argv[2]], check=True, capture_output=True, text=True,
    env=dict(os.environ, QT_QPA_PLATFORM="offscreen")).stdout)["pages"]
CAPTIONS = [page["caption"] for page in PAGES]
SHOWN_FIRST = CAPTIONS.index("Рефрактометр")

results = {"passed": 0, "failed": 0}


def check(name, ok, detail=""):
    if ok:
        results["passed"] += 1
        print(f"PASS   {name}")
    else:
        results["failed"] += 1
        print(f"FAIL!  {name}: {detail}")


# How long a step may take on a loaded machine before it counts as failed.
# Every step polls for what it needs and goes on as soon as it is there, so
# the deadline only matters when something is wrong.
DEADLINE = 30.0


def wait_for(condition, timeout=DEADLINE):
    """Polls until condition() is truthy; returns its last value."""
    end = time.monotonic() + timeout
    value = condition()
    while not value and time.monotonic() < end:
        time.sleep(0.05)
        value = condition()
    return value


def states(acc):
    return acc.getState()


def showing(acc):
    return states(acc).contains(pyatspi.STATE_SHOWING)


def walk(acc, only_showing=False):
    """Every object below acc, depth first."""
    for child in acc:
        if child is None:
            continue
        if only_showing and not showing(child):
            continue
        yield child
        yield from walk(child, only_showing)


def find_all(root, role=None, name=None, only_showing=False):
    return [
        acc
        for acc in walk(root, only_showing)
        if (role is None or acc.getRoleName() == role) and (name is None or acc.name == name)
    ]


def find(root, role=None, name=None, only_showing=False):
    found = wait_for(lambda: find_all(root, role, name, only_showing))
    if not found:
        raise LookupError(f"no {role} named {name!r}")
    return found[0]


def text_of(acc):
    try:
        return acc.queryText().getText(0, -1)
    except NotImplementedError:
        return acc.name


def focused(root):
    hits = [acc for acc in walk(root, True) if states(acc).contains(pyatspi.STATE_FOCUSED)]
    return hits[0] if hits else None


def describe(acc):
    return "nothing" if acc is None else f"{acc.getRoleName()} {acc.name!r}"


class Program:
    """One run of the program, its accessible root and its X window."""

    def __init__(self):
        self.process = subprocess.Popen([PROGRAM], stdout=subprocess.DEVNULL,
                                        stderr=subprocess.DEVNULL)
        self.app = wait_for(self._app, timeout=2 * DEADLINE)
        if not self.app:
            raise RuntimeError("the program did not reach the accessibility bus")
        self.window = wait_for(
            lambda: subprocess.run(["xdotool", "search", "--name", TITLE],
                                   capture_output=True, text=True).stdout.split())[0]
        subprocess.run(["xdotool", "windowfocus", "--sync", self.window], check=True)

    def _app(self):
        for app in pyatspi.Registry.getDesktop(0):
            if app is not None and app.name == "distcalc" and app.childCount > 0:
                return app
        return None

    # The keys go through the X server into the program's queue in order, so a
    # key needs no pause before the next; each check waits for its effect.
    def key(self, *keys):
        for k in keys:
            subprocess.run(["xdotool", "key", "--clearmodifiers", k], check=True)

    def type(self, text):
        subprocess.run(["xdotool", "type", "--delay", "30", text], check=True)

    def focus_name(self):
        return describe(focused(self.app))

    def focus_after(self, expected):
        """The focus once it has settled on `expected`, or whatever it is when
        it has not within the time: the bus reports a move a little later than
        the key, the more so on a busy machine."""
        wait_for(lambda: self.focus_name() == expected)
        return self.focus_name()

    def reveal(self):
        self.key("space")
        return wait_for(lambda: find_all(self.app, "page tab list", only_showing=True))

    def go_to_page(self, index):
        """Back to the shown page's tab with Shift+Tab, then the arrow keys.
        Each Shift+Tab waits until the focus has moved, so none is pressed
        twice for one move."""
        for _ in range(12):
            before = self.focus_name()
            if before.startswith("page tab"):
                break
            self.key("shift+Tab")
            wait_for(lambda: self.focus_name() != before)
        current = self.selected_index()
        for _ in range(abs(index - current)):
            self.key("Right" if index > current else "Left")
        return wait_for(lambda: self.selected_index() == index)

    def tabs(self):
        return find_all(find(self.app, "page tab list"), "page tab")

    def selected_index(self):
        for i, tab in enumerate(self.tabs()):
            if states(tab).contains(pyatspi.STATE_SELECTED):
                return i
        return -1

    def panel(self, index):
        return find(self.app, "panel", CAPTIONS[index])

    def close(self):
        self.process.terminate()
        self.process.wait(timeout=10)


def tab_panels(tab):
    return [c for c in tab if c is not None and c.getRoleName() == "panel"]


def roles_and_names():
    program = Program()
    try:
        frame = find(program.app, "frame", TITLE)
        check("the window is a frame named by its title", frame is not None)
        start = find_all(program.app, "image", "C2H5OH", only_showing=True)
        check("the start picture is named and tells how to go on",
              len(start) == 1 and "любую клавишу" in start[0].description,
              [(a.name, a.description) for a in start])
        check("the start screen has no page tab list showing",
              not find_all(program.app, "page tab list", only_showing=True))
        check("any key leaves the start screen", program.reveal())
        tabs = program.tabs()
        check("the headers are one page tab list, a page tab for each page",
              [t.name for t in tabs] == CAPTIONS, [t.name for t in tabs])
        selected = [t.name for t in tabs if states(t).contains(pyatspi.STATE_SELECTED)]
        check("the refractometer's tab is the one selected", selected == ["Рефрактометр"], selected)
        check("the focus is on the shown page's tab after the reveal",
              wait_for(lambda: program.focus_name() == "page tab 'Рефрактометр'"),
              program.focus_name())
        # Only the shown page is in the tree (a hidden one is in none), so a
        # screen reader reads a page afresh when it is shown.
        for index, tab in enumerate(tabs):
            panels = [p.name for p in tab_panels(tab)]
            shown = [CAPTIONS[index]] if CAPTIONS[index] == "Рефрактометр" else []
            check(f"tab {CAPTIONS[index]!r} holds its page as a panel only while it is shown",
                  panels == shown, panels)
            check(f"tab {CAPTIONS[index]!r} can be pressed",
                  [tab.queryAction().getName(i) for i in range(tab.queryAction().nActions)]
                  == ["Press"])
        for page in range(len(CAPTIONS)):
            program.tabs()[page].queryAction().doAction(0)
            wait_for(lambda: program.selected_index() == page
                     and [p.name for p in tab_panels(program.tabs()[page])] == [CAPTIONS[page]]
                     and showing(program.panel(page)))
            held = [[p.name for p in tab_panels(tab)] for tab in program.tabs()]
            check(f"page {page}: shown, it is the one panel in the tree, under its tab",
                  held == [[CAPTIONS[page]] if i == page else [] for i in range(len(CAPTIONS))],
                  held)
            for stop in TAB_CYCLES[page]:
                role, name = stop.split(" '", 1)
                found = find_all(program.panel(page), role, name[:-1])
                check(f"{stop} is on its page", len(found) == 1, len(found))
            buttons = find_all(program.panel(page), "push button", "Рассчитать", only_showing=True)
            expected = 1 if PAGES[page]["calculate"] else 0
            check(f"page {page}: {expected} calculate picture(s) as a push button named Рассчитать",
                  len(buttons) == expected, len(buttons))
            for button in buttons:
                action = button.queryAction()
                check(f"page {page}: the calculate button's action is Press",
                      [action.getName(i) for i in range(action.nActions)] == ["Press"])
                check(f"page {page}: the calculate button is no keyboard stop",
                      not states(button).contains(pyatspi.STATE_FOCUSABLE))
        # Pressing a tab through the bus shows its page, as a click does.
        tabs[0].queryAction().doAction(0)
        check("pressing a tab through the bus shows its page",
              wait_for(lambda: program.selected_index() == 0 and showing(program.panel(0))))
        answer = [l for l in find_all(program.panel(0), "label") if l.name.startswith("Выход")]
        check("the hidden dilution answer is not read", not answer, [a.name for a in answer])
    finally:
        program.close()


TAB_CYCLES = {index: page["stops"] for index, page in enumerate(PAGES)}


def tab_cycles():
    program = Program()
    try:
        program.reveal()
        last = len(PAGES) - 1
        order = list(range(SHOWN_FIRST, last + 1)) + list(range(SHOWN_FIRST - 1, -1, -1))
        for page in order:
            check(f"the arrow keys bring page {page}", program.go_to_page(page))
            header = f"page tab '{CAPTIONS[page]}'"
            check(f"page {page}: the focus is on its tab",
                  wait_for(lambda: program.focus_name() == header), program.focus_name())
            seen = []
            for expected in TAB_CYCLES[page] + [header]:
                program.key("Tab")
                seen.append(program.focus_after(expected))
            check(f"page {page}: Tab goes through the boxes and back to the tab",
                  seen == TAB_CYCLES[page] + [header], seen)
            if TAB_CYCLES[page]:
                program.key("Tab")
                program.focus_after(TAB_CYCLES[page][0])
                program.key("shift+Tab")
                focus = program.focus_after(header)
                check(f"page {page}: Shift+Tab from the first box goes to the tab",
                      focus == header, focus)
                program.key("shift+Tab")
                focus = program.focus_after(TAB_CYCLES[page][-1])
                check(f"page {page}: Shift+Tab from the tab goes to the last box",
                      focus == TAB_CYCLES[page][-1], focus)
                program.key("Tab")
                program.focus_after(header)
        program.key("End")
        check("End brings the last page", wait_for(lambda: program.selected_index() == last))
        program.key("Home")
        check("Home brings the first page", wait_for(lambda: program.selected_index() == 0))
        program.key("Tab")
        program.focus_after(TAB_CYCLES[0][0])
        program.key("ctrl+Tab")
        check("Ctrl+Tab from a box brings the next page, focus on its tab",
              wait_for(lambda: program.selected_index() == 1
                       and program.focus_name() == f"page tab '{CAPTIONS[1]}'"),
              program.focus_name())
        program.key("ctrl+shift+Tab")
        check("Ctrl+Shift+Tab brings the previous page",
              wait_for(lambda: program.selected_index() == 0))
    finally:
        program.close()


# Return in a box from the window's first state, where nothing is computed yet:
# the page's answer appears only if Return ran the page's routine.
RETURN_CASES = [
    (0, "Выход - 2400 мл 40° напитка (добавить 1400 мл воды)", "label"),
    (1, "МЕРЗАВЧИК (100 мл): 42 мл спирта + 58 мл воды", "label"),
    (2, "Выход ''абсолютного спирта'' - 747 мл (максимально), и 660 мл (удовлетворительно).",
     "label"),
    (3, "Крепость напитка - 97°", "label"),
]


def answer_on(program, page, text):
    return [l for l in find_all(program.panel(page), "label", only_showing=True)
            if text_of(l) == text]


def return_key():
    program = Program()
    try:
        program.reveal()
        for page, answer, _ in RETURN_CASES:
            program.go_to_page(page)
            program.key("Tab", "Return")
            check(f"page {page}: Return in a box computes the answer",
                  wait_for(lambda: answer_on(program, page, answer)), answer)
        program.go_to_page(5)
        program.key("Tab")
        for value in ["1000", "10", "1500", "20"]:
            program.type(value)
            program.key("Tab")
        program.key("shift+Tab", "Return")
        sweetened = "Добавить 500 мл сиропа с 200 гр. сахара."
        check("page 5: Return computes the sweetening answer",
              wait_for(lambda: answer_on(program, 5, sweetened)))
        program.key("ctrl+a")
        program.type("15")
        check("page 5: an edit hides the answer again",
              wait_for(lambda: not answer_on(program, 5, sweetened)))
        program.key("Return")
        check("page 5: Return on a box computes it again",
              wait_for(lambda: answer_on(program, 5, "Добавить 500 мл сиропа с 125 гр. сахара.")))
        program.go_to_page(4)
        program.key("Return")
        tiles = [text_of(l) for l in find_all(program.panel(4), "label", only_showing=True)][1:4]
        check("page 4: Return does nothing", tiles == ["", "", ""], tiles)
        focus = program.focus_after(f"page tab '{CAPTIONS[4]}'")
        check("page 4: the focus stays on its tab", focus == f"page tab '{CAPTIONS[4]}'", focus)
        program.go_to_page(6)
        program.key("Tab", "Tab", "Tab", "Return")
        volt = find(program.panel(6), "text", "Показатель РМ-2 (вольт)")
        check("page 6: Return does nothing", text_of(volt) == "", text_of(volt))
    finally:
        program.close()


def press_action():
    program = Program()
    try:
        program.reveal()
        for page, answer, _ in RETURN_CASES:
            program.tabs()[page].queryAction().doAction(0)
            wait_for(lambda: program.selected_index() == page)
            button = find(program.panel(page), "push button", "Рассчитать")
            button.queryAction().doAction(0)
            check(f"page {page}: the calculate button's Press computes the answer",
                  wait_for(lambda: answer_on(program, page, answer)), answer)
        program.tabs()[5].queryAction().doAction(0)
        wait_for(lambda: program.selected_index() == 5)
        button = find(program.panel(5), "push button", "Рассчитать")
        boxes = find_all(program.panel(5), "text")
        for box, value in zip(boxes, ["1000", "10", "1500", "20"]):
            box.queryEditableText().setTextContents(value)
        button.queryAction().doAction(0)
        check("page 5: the calculate button's Press computes the sweetening answer",
              wait_for(lambda: answer_on(program, 5, "Добавить 500 мл сиропа с 200 гр. сахара.")))
        boxes[0].queryEditableText().setTextContents("")
        check("page 5: an emptied box hides the answer",
              wait_for(lambda: not answer_on(program, 5, "Добавить 500 мл сиропа с 200 гр. сахара.")))
        # The action is a call the program answers once the routine has run:
        # what it shows now is what the press left.
        button.queryAction().doAction(0)
        check("page 5: Press with an empty box shows no answer",
              not any(text_of(l).startswith("Добавить")
                      for l in find_all(program.panel(5), "label", only_showing=True)))
    finally:
        program.close()


def pumped(condition, timeout=DEADLINE):
    """Like wait_for, dispatching the bus's events to their listeners meanwhile."""
    def pump_and_check():
        while GLib.MainContext.default().iteration(False):
            pass
        return condition()
    return wait_for(pump_and_check, timeout)


def scale_keys():
    """Each key on the refractometer's scale tells the bus that the value changed,
    and the value read then is the new reading: a screen reader says it at every
    key, not only in the summary once the keys pause."""
    program = Program()
    heard = []

    def on_value(event):
        if event.source is not None and event.source.getRoleName() == "slider":
            heard.append(event.source.queryValue().currentValue)

    pyatspi.Registry.registerEventListener(on_value, "object:property-change:accessible-value")
    try:
        program.reveal()
        program.key("Tab")
        slider = find(program.app, "slider", only_showing=True)
        previous = slider.queryValue().currentValue
        for key in ["Right", "Right", "Prior", "Left", "End", "Home"]:
            before = len(heard)
            program.key(key)
            arrived = pumped(lambda: len(heard) > before)
            now = slider.queryValue().currentValue
            # The reading in Brix, not the slider's position in twips.
            check(f"the scale's {key} key tells the bus its new reading",
                  arrived and now != previous and abs(heard[-1] - now) < 1e-9 and 0 <= now <= 50,
                  f"events {heard[before:]}, value {previous} -> {now}")
            previous = now
    finally:
        pyatspi.Registry.deregisterEventListener(on_value, "object:property-change:accessible-value")
        program.close()


for table in (roles_and_names, tab_cycles, return_key, press_action, scale_keys):
    try:
        table()
    except Exception as error:  # a table that cannot finish fails as a whole
        check(table.__name__, False, repr(error))

print(f"{results['passed']} passed, {results['failed']} failed")
sys.exit(1 if results["failed"] else 0)
