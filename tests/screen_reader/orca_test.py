#!/usr/bin/python3
"""The calculator as a blind user hears it: the real Orca over the real program.

Runs inside tests/screen_reader/orca_session.sh (Xvfb, openbox, a session bus,
the accessibility bus switched on, speech into a silent sound card). Starts Orca
with its debug log written line by line (run_orca.py) and reads from that log
what Orca says; types with real key presses (xdotool, through XTEST). Prints one
line per scenario and closes with "N passed, N failed"; exits non-zero on any
failure.
"""

import json
import os
import re
import shutil
import subprocess
import sys
import time

PROGRAM = sys.argv[1]
# The pages in header order, from the tests' roster (tools/pages_under_test.cpp).
CAPTIONS = [page["caption"] for page in json.loads(subprocess.run(
    [sys.argv[2]], check=True, capture_output=True, text=True,
    env=dict(os.environ, QT_QPA_PLATFORM="offscreen")).stdout)["pages"]]
HERE = os.path.dirname(os.path.abspath(__file__))
WORK = os.environ["ORCA_SESSION_DIR"]
LOG = os.path.join(WORK, "orca.log")
TITLE = "Калькулятор ректификатора-дистиллятора"

# "SPEECH OUTPUT: 'text'{voice}"; the echo of a key has a blank before the voice,
# flat review puts the voice in brackets.
SPEECH = re.compile(r"SPEECH OUTPUT: '(.*)'( ?)\[?\{")
# Orca has handled a key's release (a modifier's too): the key has reached it.
KEY_RELEASED = "^^^^^ PROCESS ATSPI_KEY_RELEASED_EVENT:"
# How long a step may take on a loaded machine before it counts as failed.
# Every step waits for what it needs and goes on as soon as it is there, so
# the deadline only matters when something is wrong.
DEADLINE = 60.0
NOTE = "уведомление "  # Orca names a notification's role before its text

results = {"passed": 0, "failed": 0}


def check(name, ok, detail=""):
    if ok:
        results["passed"] += 1
        print(f"PASS   {name}", flush=True)
    else:
        results["failed"] += 1
        print(f"FAIL!  {name}: {detail}", flush=True)


class Orca:
    """Orca and the log of what it says, read as it grows."""

    def __init__(self):
        prefs = os.path.join(WORK, "orca-prefs")
        os.makedirs(prefs, exist_ok=True)
        open(LOG, "w").close()
        self.log = open(LOG, encoding="utf-8", errors="replace")
        self.read = []      # the whole lines read so far
        self.partial = ""   # a last line still being written
        self.keys = 0       # key releases Orca has handled so far
        self.process = subprocess.Popen(
            ["/usr/bin/python3", os.path.join(HERE, "run_orca.py"), LOG, "-u", prefs],
            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self.mark = 0
        # Orca's start (its Python modules, the registry) is slow on a busy machine.
        if not self.wait_for(lambda said: said, timeout=4 * DEADLINE):
            raise RuntimeError("Orca said nothing at start")

    def lines(self):
        chunk = self.log.read()
        if chunk:
            chunk = self.partial + chunk
            complete = chunk.split("\n")
            self.partial = complete.pop()
            self.read.extend(complete)
            self.keys += sum(line.startswith(KEY_RELEASED) for line in complete)
        return self.read

    def said(self):
        """What Orca has said since the last mark: (text, is_echo) pairs."""
        spoken = []
        for line in self.lines()[self.mark:]:
            match = SPEECH.search(line)
            if match:
                spoken.append((match.group(1), match.group(2) == " "))
        return spoken

    def set_mark(self):
        self.mark = len(self.lines())

    def keys_handled(self):
        self.lines()
        return self.keys

    def wait_for(self, condition, timeout=DEADLINE):
        """Polls what was said since the mark until condition(texts) holds."""
        end = time.monotonic() + timeout
        while True:
            texts = [t for t, _ in self.said()]
            if condition(texts):
                return True
            if time.monotonic() > end:
                return False
            time.sleep(0.05)

    def wait_for_keys(self, count, since):
        """Waits until Orca has handled `count` key releases after `since`."""
        end = time.monotonic() + DEADLINE
        while self.keys_handled() < since + count and time.monotonic() < end:
            time.sleep(0.02)

    def close(self):
        self.process.kill()
        self.process.wait()
        self.log.close()
        # ORCA_TEST_LOG=FILE keeps Orca's whole debug log for a look afterwards.
        if os.environ.get("ORCA_TEST_LOG"):
            shutil.copy(LOG, os.environ["ORCA_TEST_LOG"])


ORCA = None  # the running Orca, for the steps to wait on


def key(*keys):
    """Presses each key (a chord such as ctrl+Tab is one key) and waits until
    Orca has handled it, so the next key meets the state this one left."""
    for k in keys:
        before = ORCA.keys_handled()
        subprocess.run(["xdotool", "key", "--clearmodifiers", k], check=True, timeout=DEADLINE)
        ORCA.wait_for_keys(len(k.split("+")), before)


def type_text(text):
    """Types text key by key and waits until Orca has handled every key."""
    before = ORCA.keys_handled()
    subprocess.run(["xdotool", "type", "--delay", "150", text], check=True, timeout=DEADLINE)
    ORCA.wait_for_keys(len(text), before)


def until(condition):
    """Within a step: waits until Orca says what condition wants, then goes on
    from there (what follows is checked on what Orca says after it)."""
    ORCA.wait_for(condition)
    ORCA.set_mark()


def spoken(texts):
    return " | ".join(texts)


def notes(texts):
    return [t[len(NOTE):] for t in texts if t.startswith(NOTE)]


def heard_note(pattern):
    """A notification that matches pattern (a regular expression)."""
    return lambda texts: any(re.search(pattern, n) for n in notes(texts))


def heard(pattern):
    return lambda texts: any(re.search(pattern, t) for t in texts)


# What a box says on focus: its value, whole, then "выделен" (selected), in one
# utterance or two.
def heard_value(value):
    pattern = re.compile(r"(^|\s)" + re.escape(value) + r"\.? выделен")
    return lambda texts: bool(pattern.search(" ".join(texts)))


def hear(orca, name, action, condition, timeout=DEADLINE, never=None):
    """Runs action, then checks that Orca says what condition wants within the
    timeout, and nothing matching never."""
    orca.set_mark()
    action()
    ok = orca.wait_for(condition, timeout=timeout)
    texts = [t for t, _ in orca.said()]
    if ok and never is not None:
        ok = not any(re.search(never, t) for t in texts)
    if name:
        check(name, ok, spoken(texts))
    return ok


def keys(*names):
    return lambda: key(*names)


def typed(text, *after):
    def action():
        type_text(text)
        key(*after)
    return action


def select_and_type(text, *after):
    def action():
        key("ctrl+a")
        type_text(text)
        key(*after)
    return action


# What a blind user does on each page, by its caption: (what is checked, what is
# done, what Orca must say). Ctrl+Tab visits the pages from the refractometer
# on, in the roster's order; a page without scenarios is still visited.
# Sample numbers under the boxes ("3000", "99") must never be heard on the
# pages whose sentences hide them (a heater of 3000 W is a value of its own).
SAMPLE_PAGES = {"Разведение спирта", "Бутылирование", "Выход спирта из браги"}
SWEETENING = r"(Необходимо долить|Добавить) \d+ мл сиропа с \d+ гр\. сахара"
SAMPLES = r"\b(3000|99)\b"
# The more exact figure under the dilution answer for 2000 ml of 96 % to 40 %.
DILUTION_NOTE = r"^Точнее, с учётом сжатия смеси .*добавить 29\d\d мл воды — доливайте до метки 4800 мл"
SCENARIOS = {
    "Подслащение сока": [
        ("the first box is read empty", keys("Tab"), heard(r"Фруктовый сок в количестве … мл")),
        ("typing into the boxes shows no answer yet", typed("1000", "Tab"), heard("Сок с содержанием сахара")),
        ("", typed("5", "Tab"), heard("Получить сусло")),
        ("", typed("2000", "Tab"), heard("Сусло с содержанием сахара")),
        ("", typed("20"), lambda texts: True),
        ("Return speaks the sweetening answer", keys("Return"), heard_note(SWEETENING)),
        ("where-am-I on a box adds the answer", keys("KP_Enter"), heard("^" + SWEETENING)),
        ("an edit hides the answer: «нет ответа»", keys("BackSpace"), heard_note("^нет ответа")),
        ("", typed("5"), lambda texts: True),
        ("Return speaks it again", keys("Return"), heard_note(SWEETENING)),
    ],
    "Регулятор мощности РМ-2": [
        ("the rated power is read whole", keys("Tab"), heard_value("2950")),
        ("the wanted power box changes the reading, which is spoken",
         lambda: (key("Tab", "Tab"), type_text("1500")), heard_note(r"^Показатель РМ-2, вольт: \d")),
        ("the scroll bar's keys change the reading, which is spoken",
         keys("Tab", "Right"), heard_note(r"^Показатель РМ-2, вольт: \d")),
    ],
    "Разведение спирта": [
        ("the sentences read with the values in their boxes, and a box value whole",
         keys("Tab"), lambda texts: heard("Имеется 1000 мл спирта крепостью 96 ° Разводим до крепости 40 °")(texts) and heard_value("1000")(texts)),
        ("typing speaks the dilution answer once typing pauses", select_and_type("2000"),
         heard_note(r"^Выход - 4800 мл 40° напитка \(добавить 2800 мл воды\)")),
        ("Return speaks the answer", keys("Return"), heard_note(r"^Выход - 4800 мл")),
        ("where-am-I on a box adds the answer", keys("KP_Enter"), heard(r"^Выход - 4800 мл")),
        # A page first shown after the start, reached by Ctrl+Tab: flat review
        # from the box's line up to the top and down past the answer.
        ("flat review reads the page's sentences, its answer and the note that says which figure to follow",
         keys("KP_Up", "KP_Home", "KP_Home", "KP_Home", "KP_Page_Up", "KP_Page_Up", "KP_Page_Up",
              "KP_Page_Up", "KP_Page_Up", "KP_Page_Up"),
         lambda texts: heard(r"Имеется 2000 мл спирта крепостью 96 °")(texts)
         and heard(r"^Выход - 4800 мл 40° напитка")(texts)
         and heard(DILUTION_NOTE)(texts)
         and not heard(r"C2H5OH|Нажмите")(texts)),
        ("", keys("KP_Subtract", "End"), lambda texts: True),
        ("an empty box: «нет ответа»", keys("BackSpace", "BackSpace", "BackSpace", "BackSpace"), heard_note("^нет ответа")),
        # The answer is announced once typing pauses: the step waits for it
        # before leaving the box, and for the next box's value before coming
        # back, so no announcement can fall where the box's value is read.
        ("a one-character value is read whole",
         lambda: (type_text("5"), until(heard_note(r"^Выход - ")), key("Tab"),
                  until(heard_value("96")), key("shift+Tab")),
         heard_value("5")),
    ],
    "Бутылирование": [
        ("the sentence reads with the values in its boxes", keys("Tab"),
         lambda texts: heard("Спирт крепостью 96 ° разводим до 40 °")(texts) and heard_value("96")(texts)),
        # Every keystroke here rewrites thirteen lines: Orca with its debug log
        # on takes seconds to catch up.
        ("the second box is read whole", keys("Tab"), heard_value("40")),
        ("typing speaks the bottling lines in order", select_and_type("45"),
         heard_note(r"^МЕРЗАВЧИК \(100 мл\): .*; ЧЕКУШКА \(250 мл\): ")),
        ("Return speaks the lines again", keys("Return"), heard_note(r"^МЕРЗАВЧИК")),
    ],
    "Выход спирта из браги": [
        ("the box value is read whole", keys("Tab"), heard_value("10")),
        ("typing speaks the mash answer", select_and_type("20"), heard_note(r"\d")),
        ("Return speaks the answer", keys("Return"), heard_note(r"\d")),
    ],
    "Коррекция спиртуозности по Т°": [
        ("the box value is read whole", keys("Tab"), heard_value("20")),
        ("typing speaks the corrected strength", select_and_type("25"), heard_note(r"\d")),
        ("Return speaks the answer", keys("Return"), heard_note(r"\d")),
    ],
    "Смешивание спирта": [
        ("the sentences read with the values in their boxes, a box value whole, and the foot line that says how to pour",
         keys("Tab"), lambda texts: heard("Смешиваем 1000 мл спирта крепостью 96 ° и 1000 мл спирта крепостью 40 °")(texts) and heard_value("1000")(texts)
         and heard(r"Точно, с учётом сжатия смеси \(OIML R 22, 20 °C\): объёмы не складываются — доливайте до метки")(texts)),
        ("typing speaks the blend", select_and_type("2000"),
         heard_note(r"^Выйдет 2966 мл крепостью 78,2°")),
        ("Return speaks the three answers", keys("Return"),
         heard_note(r"^Выйдет 2966 мл .*Добавить 86 мл спирта.*Взять 292 мл спирта")),
        ("a refused strength speaks its reason", lambda: (key("Tab"), key("ctrl+a"), type_text("101")),
         heard_note(r"^В поле «крепость первого спирта» нужно число от 0 до 100°")),
    ],
    "Дробная перегонка": [
        ("the sentences read with the values in their boxes, a box value whole",
         keys("Tab"), lambda texts: heard("Имеется 10 л спирта-сырца крепостью 40 °")(texts) and heard_value("10")(texts)),
        ("typing speaks the cuts", select_and_type("20"),
         heard_note(r"^Отобрать: головы 1,00 л \(80°\), тело 9,14 л \(70°\), хвосты 2,67 л \(30°\); абсолютного спирта в сырце 8,00 л")),
        ("a refused volume speaks its reason", select_and_type("0"),
         heard_note(r"^В поле «объём сырца» нужно число больше 0")),
    ],
    "Сахарная брага": [
        ("the box value is read whole", keys("Tab"), heard_value("5")),
        ("typing speaks the wash and its warning", select_and_type("7"),
         heard_note(r"^Выйдет 24,34 л браги.*Сахаристость выше 25 %")),
    ],
    "Брожение": [
        ("the box value is read whole", keys("Tab"), heard_value("20")),
        ("typing speaks the refractometer's strength", select_and_type("18"),
         heard_note(r"^Плотность до брожения 1,0\d{3}, после 1,0\d{3}; крепость браги \d")),
    ],
    "Нагрев и кипение": [
        ("the box value is read whole", keys("Tab"), heard_value("30")),
        ("typing speaks the heating time", select_and_type("40"),
         heard_note(r"^Нагрев займёт 1 ч 14 мин")),
        ("Return speaks the three answers", keys("Return"),
         heard_note(r"^Нагрев займёт 1 ч 14 мин.*Нужна мощность 3687 Вт.*В кубе около 12,1 %")),
    ],
    "Перегонка в кубе": [
        ("the box value is read whole", keys("Tab"), heard_value("30")),
        ("typing speaks the run", select_and_type("40"),
         heard_note(r"^(Первые капли — около 53,2 % об\.|За \d+ ч \d+ мин)")),
        ("Return speaks the first drops and the stop", keys("Return"),
         heard_note(r"^Первые капли — около 53,2 % об\., около 6,53 л/ч; в кубе 93,1 °C"
                    r".*За \d+ ч \d+ мин, до \d+,\d °C в кубе: в банку \d+,\d\d л по")),
    ],
    "Колонна": [
        ("the box value is read whole", keys("Tab"), heard_value("2000")),
        ("typing speaks the vapour", select_and_type("3000"),
         heard_note(r"^Пар: 13,67 л/ч спирта 97,7 % об\.")),
        ("Return speaks the four answers", keys("Return"),
         heard_note(r"^Пар: 13,67 л/ч.*Тело: отбор 3416 мл/ч.*Головы 819 мл.*в 10 раз медленнее тела.*Воды на дефлегматор и холодильник: 1,93 л/мин")),
        ("a refused reflux ratio speaks its reason", lambda: (key("Tab", "Tab"), key("ctrl+a"), type_text("150")),
         heard_note(r"В поле «флегмовое число» нужно число от 0 до 100")),
    ],
}


def main():
    global ORCA
    orca = ORCA = Orca()
    program = None
    try:
        orca.set_mark()
        program = subprocess.Popen([PROGRAM], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        check("the start screen speaks its hint when the window opens",
              orca.wait_for(heard_note("^Нажмите любую клавишу"), timeout=4 * DEADLINE),
              spoken([t for t, _ in orca.said()]))
        hear(orca, "any key shows the calculators; the hint is not said again", keys("space"),
             heard("^Рефрактометр вкладка страницы"), never="Нажмите")
        hear(orca, "the refractometer's scale takes the focus as a slider", keys("Tab"),
             heard(r"^Шкала Брикс бегунок"), never=r"BRIX|Sugar|Alcohol|разделитель")
        hear(orca, "Right speaks the three readings", keys("Right"),
             heard_note(r"^Брикс 0,085; сахар, г/л: 0; спирт, °: 0"))
        hear(orca, "Page Up moves about one Brix", keys("Prior"),
             heard_note(r"^Брикс 1,06; сахар, г/л: 1,5; спирт, °: 3,1"))
        hear(orca, "End goes to the end of the scale", keys("End"),
             heard_note(r"^Брикс 49,96; сахар, г/л: 569,3; спирт, °: 97"))
        # Flat review from the slider's line up to the tiles' headings.
        hear(orca, "flat review reads the refractometer page, not the start picture",
             keys("KP_Up", "KP_Home", "KP_Home", "KP_Home", "KP_Home"),
             heard(r"^Брикс, сахар в граммах на литр, спирт в градусах"),
             never=r"C2H5OH|разделитель|BRIX|Sugar|Alcohol|Нажмите")
        hear(orca, "", keys("KP_Subtract"), lambda texts: True)
        first = CAPTIONS.index("Рефрактометр")
        for step in range(1, len(CAPTIONS)):
            caption = CAPTIONS[(first + step) % len(CAPTIONS)]
            steps = SCENARIOS.get(caption, [])
            hear(orca, f"Ctrl+Tab goes to «{caption}»", keys("ctrl+Tab"),
                 heard("^" + re.escape(caption) + " вкладка страницы"))
            for name, action, condition, *timeout in steps:
                hear(orca, name and f"{caption}: {name}", action, condition,
                     never=SAMPLES if caption in SAMPLE_PAGES else None,
                     timeout=timeout[0] if timeout else DEADLINE)
    finally:
        if program is not None:
            program.kill()
            program.wait()
        orca.close()
    print(f"{results['passed']} passed, {results['failed']} failed", flush=True)
    return 1 if results["failed"] else 0


if __name__ == "__main__":
    sys.exit(main())
