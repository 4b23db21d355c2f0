#!/usr/bin/python3
"""One scripted run of 实验五 under the Orca screen reader, its speech written
only to Orca's debug log (orca-silent).

    orca_resonance_run.py --program build/drel [--keep-log FILE]

On the private Xvfb, session bus and AT-SPI bus of the accessibility tier,
Orca starts, then drel; by keys the run opens 实验五, types R = 300, presses
"则有", then "仿真", and Tabs once round the dialog. The log must hold the
experiment's name, each number field's name with its full value, and the
results of both presses as they were spoken while the focus stayed on the
button. Orca needs a few seconds per step, so this stays out of CTest.
"""

import argparse
import os
import re
import shutil
import subprocess
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "a11y"))
import a11y_test  # noqa: E402
from a11y_test import Session, fail, failures, poll  # noqa: E402

TITLE = "实验五 串联谐振电路"
# "SPEECH OUTPUT: 'text'" and the voice after it.
SPEECH = re.compile(r"SPEECH OUTPUT: '(.*?)' ?(\{|$)")


def spoken(log_path):
    try:
        with open(log_path, encoding="utf-8", errors="replace") as log:
            return [match.group(1) for match in map(SPEECH.search, log) if match]
    except FileNotFoundError:
        return []


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--program", required=True)
    parser.add_argument("--keep-log", help="copy Orca's debug log here")
    arguments = parser.parse_args()

    session = Session(arguments.program)
    log_path = os.path.join(session.folder, "orca.log")
    try:
        wrapper = os.path.join(os.path.dirname(os.path.abspath(__file__)), "orca-silent")
        session._start([wrapper, log_path, os.path.join(session.folder, "orca-prefs")], "orca.out")
        if not poll(lambda: spoken(log_path), 60, 0.5):
            fail("Orca said nothing within a minute of starting")
            return 1
        pyatspi = a11y_test.atspi()
        app = a11y_test.application(pyatspi)
        if app is None:
            fail("drel never appeared on the AT-SPI bus")
            return 1
        time.sleep(2)
        # With Orca listening, Qt 6.4 lets the menu bar's popups take no
        # arrow keys: the menu command is run through its accessible action.
        item = next((node for node in a11y_test.walk(app) if node.name == TITLE
                     and node.getRole() == pyatspi.ROLE_MENU_ITEM), None)
        if item is None:
            fail("no menu item %s" % TITLE)
            return 1
        try:
            item.queryAction().doAction(0)
        except Exception:
            pass  # the call returns only when the dialog ends
        dialog = a11y_test.dialog_named(pyatspi, app, TITLE)
        if dialog is None:
            fail("%s did not open" % TITLE)
            return 1
        time.sleep(2)
        # The focus starts in R with its text selected: typing replaces it.
        session.type("300")
        time.sleep(1)
        a11y_test.press(session, pyatspi, dialog, "则有")
        time.sleep(3)
        a11y_test.press(session, pyatspi, dialog, "仿真")
        time.sleep(3)
        fields = a11y_test.number_fields(pyatspi, dialog)
        for _ in range(len(fields) + 4):
            session.key("Tab")
            time.sleep(1.0)
        shown = [(field.name, field.queryText().getText(0, -1)) for field in fields]
        panel = next(node for node in a11y_test.walk(dialog) if node.name.startswith("曲线图"))
        summary = panel.description
        session.key("Escape")
        time.sleep(1)
        session.end_program()

        lines = spoken(log_path)
        said = "\n".join(lines)
        if TITLE not in said:
            fail("the experiment's name was never said")
        # Orca says a field's name and role, then its value: "电阻R（欧） text.",
        # "300 selected."
        for name, value in shown:
            if not any(name in line and any(value in after for after in lines[index:index + 2])
                       for index, line in enumerate(lines)):
                fail("never said together: %r and its value %r" % (name, value))
        quality = dict(shown)["品质因素Q"]
        if not any(line.startswith("结果：") and quality in line for line in lines):
            fail("the result of 则有 (Q = %s) was not said on the button" % quality)
        if not any("结果：" in line and summary in line for line in lines):
            fail("the curve summary %r was not said on the button" % summary)
        print("Orca said %d utterances" % len(lines))
        for line in lines:
            print("  " + line)
    finally:
        if arguments.keep_log and os.path.exists(log_path):
            shutil.copyfile(log_path, arguments.keep_log)
            shutil.copyfile(os.path.join(session.folder, "orca.out"), arguments.keep_log + ".out")
        session.close()
    if failures:
        print("%d failure(s)" % len(failures))
        return 1
    print("passed")
    return 0


if __name__ == "__main__":
    sys.exit(main())
