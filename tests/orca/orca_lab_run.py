#!/usr/bin/python3
"""A short lab under the Orca screen reader, its speech written only to
Orca's debug log (orca-silent).

    orca_lab_run.py --program build/drel [--keep-log FILE]

On the private Xvfb, session bus and AT-SPI bus of the accessibility tier,
Orca starts, then drel. By keys only, the run opens 实验五 from the menu,
types R = 300, presses "则有" and "仿真", Tabs round the dialog and keeps
the curve for comparison, Tabbing to the comparison's table; opens
实验三, chooses its first circuit (the radio group holds the focus at
opening) and presses its first "GO"; then opens the report's save prompt
(Ctrl+Shift+S; the student's details are asked first, and the run Tabs onto
their empty fields) and moves by words in its file name; last it opens
实验四 and Tabs onto its result fields, empty before a press. Orca's log
must hold each press's result, said while the focus stayed on the button,
each field's name with its whole value, each empty field's name as Tab
reaches it, the curve panel as an image with its summary, the comparison's
table by its name and first cell, and the file
name's last word with its last character; drel must answer after every step
and end with status 0.
Opening a menu by keys is tried up to three times: a key Orca is still busy
with can go past a menu that is opening.

Exits 77 (skipped) with a message only when Orca is not installed or says
nothing within a minute of starting.
"""

import argparse
import os
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "a11y"))
import a11y_test  # noqa: E402
from a11y_test import Session, fail, failures, poll  # noqa: E402

SKIPPED = 77
RESONANCE = "实验五 串联谐振电路"
FIRST_ORDER = "实验三 一阶电路的响应"
SECOND_ORDER = "实验四 二阶电路的响应"
FILE_NAME = "lab report.pdf"
# "12:03:04.567890 - SPEECH OUTPUT: 'text'" and the voice after it.
SPEECH = re.compile(r"^(\d+):(\d+):(\d+\.\d+) - SPEECH OUTPUT: '(.*?)' ?(\{|$)")


def spoken_at(log_path):
    """(seconds into the day, utterance) of each line Orca said."""
    try:
        with open(log_path, encoding="utf-8", errors="replace") as log:
            return [(int(m.group(1)) * 3600 + int(m.group(2)) * 60 + float(m.group(3)), m.group(4))
                    for m in map(SPEECH.search, log) if m]
    except FileNotFoundError:
        return []


def spoken(log_path):
    return [text for _, text in spoken_at(log_path)]


def now():
    """The clock of Orca's log: seconds into the local day."""
    moment = time.time()
    local = time.localtime(moment)
    return local.tm_hour * 3600 + local.tm_min * 60 + local.tm_sec + (moment % 1)


class Run:
    def __init__(self, session, log_path):
        self.session = session
        self.log_path = log_path
        self.pyatspi = a11y_test.atspi()
        self.app = a11y_test.application(self.pyatspi)
        # Orca writes its log in blocks: what it said is checked once it has
        # ended, each against the stretch of time in which it must be said.
        self.expected = []

    def expect(self, start, condition, message, end=None):
        self.expected.append((start, end or now() + 5, condition, message))

    def check_speech(self):
        lines = spoken_at(self.log_path)
        for start, end, condition, message in self.expected:
            said = [text for at, text in lines if start <= at <= end]
            if not condition(said):
                fail("%s; said then: %r" % (message, said))

    def answers(self, step):
        """drel still answers a query within the tier's time limit."""
        if not self.session.running():
            fail("drel ended after " + step)
            return False
        if a11y_test.timed("the application's name after " + step, lambda: self.app.name) != "drel":
            fail("drel does not answer after " + step)
            return False
        return True

    def open_experiment(self, position, title):
        """From the menu by keys, with time for Orca between them."""
        for attempt in range(1, 4):
            self.session.key("alt+f")
            time.sleep(1.5)
            for key in ["Right", "Right"] + ["Down"] * (position - 1):
                self.session.key(key)
                time.sleep(0.7)
            self.session.key("Return")
            dialog = poll(lambda: a11y_test.dialog_named_now(self.pyatspi, self.app, title), 10, 0.2)
            if dialog is not None:
                print("%s opened by keys (attempt %d)" % (title, attempt), flush=True)
                return dialog
            # A key went past the menu while it opened: close it, try again.
            self.session.key("Escape")
            time.sleep(0.5)
            self.session.key("Escape")
            time.sleep(1)
        fail("%s did not open from the menu by keys; shown: %s" % (title, a11y_test.dialogs_shown(self.pyatspi,
                                                                                                    self.app)))
        return None

    def press(self, dialog, name, heard, what):
        """Tabs to the button and presses Space; its result must be said."""
        if not a11y_test.press(self.session, self.pyatspi, dialog, name):
            return
        mark = now()
        time.sleep(3)
        node = a11y_test.focused(self.pyatspi, dialog)
        if node is None or node.name != name:
            fail("the focus left %r after its press" % name)
        expected = heard()
        self.expect(mark, lambda said: any("结果：" in line and expected in line for line in said),
                    "%s (%r) was not said on the button" % (what, expected), mark + 3)

    def tab_round(self, dialog, title):
        """Tabs once round the dialog: each field's name and whole value."""
        fields = a11y_test.number_fields(self.pyatspi, dialog)
        mark = now()
        for _ in range(len(fields) + 6):
            self.session.key("Tab")
            time.sleep(0.5)
        time.sleep(1)
        for field in fields:
            name, value = field.name, field.queryText().getText(0, -1)

            # "电阻R（欧） text.", then "300 selected."; an empty field by its name alone.
            def together(said, name=name, value=value):
                return any(name in line and (value == "" or any(value in after for after in said[i:i + 2]))
                           for i, line in enumerate(said))
            self.expect(mark, together, "%s: never said together: %r and its value %r" % (title, name, value),
                        now())
        # Leaving a field whose text Tab selected unselects it unheard.
        self.expect(mark, lambda said: not any("unselected" in line.lower() or "取消选中" in line for line in said),
                    "%s: Tab said a field's text was unselected" % title, now())
        return mark, now()


def resonance(run):
    dialog = run.open_experiment(5, RESONANCE)
    if dialog is None:
        return
    time.sleep(1)
    # The focus starts in R with its text selected: typing replaces it.
    run.session.type("300")
    time.sleep(0.5)
    quality = next(node for node in a11y_test.number_fields(run.pyatspi, dialog)
                   if node.name.startswith("品质因素Q"))
    run.press(dialog, "则有", lambda: quality.queryText().getText(0, -1), "the result of 则有 (Q)")
    panel = next(node for node in a11y_test.walk(dialog) if node.name.startswith("曲线图"))
    run.press(dialog, "仿真", lambda: panel.description, "the curve summary of 仿真")
    start, end = run.tab_round(dialog, RESONANCE)
    # The panel is an image: Tab to it says its name and its summary.
    name, summary = panel.name, panel.description
    run.expect(start, lambda said: any(name in line and "image" in line for line in said)
               and any(summary in line and "结果" not in line for line in said),
               "Tab to the panel did not say it as an image with its summary %r" % summary, end)
    run.answers(RESONANCE)
    comparison(run, dialog)
    a11y_test.close_dialog(run.session, run.pyatspi, run.app, RESONANCE)


def comparison(run, dialog):
    """Keeps the panel's curve for comparison: Tab from the comparison's plot
    to its table says the table's name and its first cell, the curve's
    legend. Esc closes the window again."""
    title = "曲线比较 - " + RESONANCE
    if a11y_test.tab_to(run.session, run.pyatspi, dialog, lambda node: node.name.startswith("曲线图"),
                        "the curve panel") is None:
        return
    time.sleep(1)
    mark = now()
    run.session.key("shift+F10")
    time.sleep(1.5)
    # The menu opens on its first item, which is said at once (the keys
    # themselves are echoed as "shift", "F10").
    run.expect(mark, lambda said: any(line.strip() and not line.endswith(" ") and "dialog" not in line
                                      for line in said),
               "Shift+F10 on the curve panel opened a menu that said nothing", now())
    run.session.key("a")
    window = poll(lambda: a11y_test.dialog_named_now(run.pyatspi, run.app, title), 10, 0.2)
    if window is None:
        fail("加入比较 opened no %r" % title)
        return
    time.sleep(2)
    mark = now()
    run.session.key("Tab")
    time.sleep(2)
    table = next((node for node in a11y_test.walk(window) if node.getRole() == run.pyatspi.ROLE_TABLE), None)
    if table is None:
        fail("%s has no table" % title)
    else:
        name, legend = table.name, table.queryTable().getAccessibleAt(0, 0).name
        run.expect(mark, lambda said: any(line.startswith(name) for line in said)
                   and any(line.startswith(legend) for line in said),
                   "Tab to the comparison's table did not say its name %r and its first cell %r" % (name, legend),
                   mark + 2)
    run.session.key("Escape")
    if not poll(lambda: a11y_test.dialog_named_now(run.pyatspi, run.app, title) is None, 10, 0.2):
        fail("%s did not close on Esc" % title)
    time.sleep(1)


def first_order(run):
    dialog = run.open_experiment(3, FIRST_ORDER)
    if dialog is None:
        return
    time.sleep(1)
    node = a11y_test.focused(run.pyatspi, dialog)
    if node is None or node.getRole() != run.pyatspi.ROLE_RADIO_BUTTON:
        fail("%s opened with the focus on %r, not on the circuits" % (FIRST_ORDER, node.name if node else None))
    mark = now()
    run.session.key("space")
    time.sleep(3)
    run.expect(mark, lambda said: any("结果：电路图：一阶电路零输入响应" in line for line in said),
               "choosing the first circuit was not heard", mark + 3)
    panel = next(node for node in a11y_test.walk(dialog) if node.name.startswith("左侧曲线图"))
    run.press(dialog, "GO：零输入响应 电容电流 i_C", lambda: panel.description, "the curve summary of GO")
    run.answers(FIRST_ORDER)
    save_prompt(run)
    a11y_test.close_dialog(run.session, run.pyatspi, run.app, FIRST_ORDER)


def tab_to_empty_fields(run, dialog, names):
    """Tabs onto each of the empty fields named, in tab order: each must be
    named as it takes the focus. A field whose caret has never moved sends
    its caret event before its focus event as Tab selects its (empty) text."""
    for name in names:
        for _ in range(20):
            mark = now()
            run.session.key("Tab")
            time.sleep(1)
            node = a11y_test.focused(run.pyatspi, dialog)
            if node is not None and node.name == name:
                break
        else:
            fail("Tab never reached the field %r" % name)
            return
        if node.queryText().getText(0, -1) != "":
            fail("the field %r is not empty: %r" % (name, node.queryText().getText(0, -1)))
        run.expect(mark, lambda said, name=name: any(line.startswith(name) for line in said),
                   "Tab to the empty field %r did not say its name" % name, mark + 1)


def heard_on_press(run, dialog, name, parts, what):
    """Tabs to the button and presses Space: one line said while the focus
    stays on it must hold every part."""
    if not a11y_test.press(run.session, run.pyatspi, dialog, name):
        return
    mark = now()
    time.sleep(3)
    run.expect(mark, lambda said: any(all(part in line for part in parts) for line in said),
               "%s: no line said %r" % (what, parts), mark + 3)


def second_order(run):
    """Before a press its results are empty fields. The under-damped GO is
    heard with its curves' extremes and ωd; a field typed into afterwards
    turns the GO's result stale, as Shift+Tab back to it says; choosing
    the critical circuit by the arrow key says the fields it brought."""
    dialog = run.open_experiment(4, SECOND_ORDER)
    if dialog is None:
        return
    time.sleep(1)
    tab_to_empty_fields(run, dialog, ("临界电阻Rc（欧）", "响应类型"))
    go = "GO：二阶电路欠阻尼"
    heard_on_press(run, dialog, go, ("结果：", "最大 15.2", "衰减振荡，ωd = 979.8 rad/s", "最小 −3.9"),
                   "the under-damped GO")
    field = a11y_test.tab_to(run.session, run.pyatspi, dialog, lambda node: node.name == "电阻R（欧）", "电阻R（欧）")
    if field is not None:
        run.session.type("0")
        time.sleep(1)
        mark = now()
        for _ in range(40):
            run.session.key("shift+Tab")
            time.sleep(0.3)
            node = a11y_test.focused(run.pyatspi, dialog)
            if node is not None and node.name == go:
                break
        time.sleep(2)
        run.expect(mark, lambda said: any(line.startswith(go) for line in said)
                   and any(line.startswith("已过时：") for line in said)
                   and not any(line.startswith("结果：") for line in said),
                   "Shift+Tab back to %r after R changed did not say its result is stale" % go, now())
    radio = a11y_test.tab_to(run.session, run.pyatspi, dialog,
                             lambda node: node.getRole() == run.pyatspi.ROLE_RADIO_BUTTON, "the circuits")
    if radio is not None:
        # The under-damped circuit is checked: Up moves to the critical one,
        # Space chooses it (again, if Up already did: the choice is then
        # said once more).
        mark = now()
        run.session.key("Up")
        time.sleep(1)
        run.session.key("space")
        time.sleep(3)
        run.expect(mark, lambda said: any("新出现：" in line and "电导G（西） = 0.004" in line
                                          and "已隐去：" in line for line in said),
                   "choosing the critical circuit did not say the fields it brought and took", mark + 3)
    run.answers(SECOND_ORDER)
    a11y_test.close_dialog(run.session, run.pyatspi, run.app, SECOND_ORDER)


def save_prompt(run):
    """The report's save prompt: its file name read whole and by words. The
    student's details are asked first, once."""
    def shown_dialog(excluded):
        for index in range(run.app.childCount):
            window = run.app.getChildAtIndex(index)
            if (window is not None and window.getRole() == run.pyatspi.ROLE_DIALOG
                    and window.getState().contains(run.pyatspi.STATE_SHOWING) and window.name not in excluded):
                return window
        return None

    run.session.key("ctrl+shift+s")
    prompt = poll(lambda: shown_dialog((FIRST_ORDER, RESONANCE)), 30, 0.2)
    if prompt is not None and prompt.name == "学生信息":
        time.sleep(1)
        run.session.type("Li Hua")
        time.sleep(1)
        tab_to_empty_fields(run, prompt, ("学号", "班级"))
        run.session.key("Return")
        prompt = poll(lambda: shown_dialog((FIRST_ORDER, RESONANCE, "学生信息")), 30, 0.2)
    if prompt is None:
        fail("Ctrl+Shift+S opened no save prompt; shown: %s" % a11y_test.dialogs_shown(run.pyatspi, run.app))
        return
    time.sleep(2)
    run.session.key("ctrl+a")
    run.session.type(FILE_NAME)
    time.sleep(1)
    mark = now()
    # Twice: under a slow build the prompt's field may take the focus after
    # the first keys; a word said twice still passes.
    for _ in range(2):
        run.session.key("End")
        time.sleep(1)
        run.session.key("ctrl+Left")
        time.sleep(1.5)
    run.answers("End and Ctrl+Left in the file name")
    # Orca says the word the caret moved to, its last character too.
    run.expect(mark, lambda said: any(line.strip().endswith("pdf") for line in said),
               "the file name's last word was not said whole", end=now() + 10)
    run.session.key("Escape")
    if not poll(lambda: not prompt.getState().contains(run.pyatspi.STATE_SHOWING), 30, 0.2):
        fail("the save prompt did not close on Esc")
    time.sleep(1)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--program", required=True)
    parser.add_argument("--keep-log", help="copy Orca's debug log here")
    arguments = parser.parse_args()

    if shutil.which("orca") is None:
        print("SKIPPED: Orca is not installed (scripts/setup-machine installs it)")
        return SKIPPED
    # The user's own screen reader stands in as a process named "orca" of
    # the same user, started before the run: the only marks by which Orca's
    # start-up finds other Orcas to kill or to refuse to start beside.
    # It must still be alive after the run.
    decoy_folder = tempfile.mkdtemp(prefix="drel-orca-")
    shutil.copy("/bin/sleep", os.path.join(decoy_folder, "orca"))
    decoy = subprocess.Popen([os.path.join(decoy_folder, "orca"), "3600"], stdin=subprocess.DEVNULL,
                             start_new_session=True)
    try:
        status = lab_run(arguments)
    finally:
        alive = decoy.poll() is None
        if alive:
            decoy.kill()
            decoy.wait()
        shutil.rmtree(decoy_folder, ignore_errors=True)
    if not alive:
        fail("the Orca started before the run (pid %d) did not outlive it: %s"
             % (decoy.pid, "killed by signal %d" % -decoy.returncode if decoy.returncode < 0
                else "status %d" % decoy.returncode))
        return 1
    return status


def lab_run(arguments):
    # Qt 6.4's AT-SPI bridge holds each key event for the screen reader and
    # drops it (a QKeyEvent and its text, 88 + 20 bytes) when the reader does
    # not answer in time and the event's window is gone. That is the
    # library's leak, not ours, and under the sanitizer build it is common:
    # here leaks are not counted. The other a11y and e2e runs still count them,
    # and every memory error still ends this run.
    session = Session(arguments.program, leak_checks=False)
    log_path = os.path.join(session.folder, "orca.log")
    try:
        wrapper = os.path.join(os.path.dirname(os.path.abspath(__file__)), "orca-silent")
        # A home of its own too, so that nothing Orca keeps lands in the user's.
        orca_env = dict(session.env, HOME=os.path.join(session.folder, "orca-home"))
        os.makedirs(orca_env["HOME"])
        orca = session._start([wrapper, log_path, os.path.join(session.folder, "orca-prefs")], "orca.out",
                              env=orca_env)
        if not poll(lambda: spoken(log_path), 60, 0.5):
            with open(os.path.join(session.folder, "orca.out"), errors="replace") as out:
                said = out.read()[-2000:]
            if "already running" in said:
                fail("Orca refused to start beside the user's Orca:\n" + said)
                return 1
            print("SKIPPED: Orca said nothing within a minute of starting:\n" + said)
            return SKIPPED
        run = Run(session, log_path)
        if run.app is None:
            fail("drel never appeared on the AT-SPI bus; its stderr:\n" + session.stderr()[-3000:])
            return 1
        time.sleep(2)
        resonance(run)
        first_order(run)
        second_order(run)
        session.end_program()
        # Orca writes the rest of its log as it ends.
        orca.send_signal(signal.SIGTERM)
        try:
            orca.wait(20)
        except subprocess.TimeoutExpired:
            pass
        run.check_speech()
        lines = spoken(log_path)
        if RESONANCE not in "\n".join(lines):
            fail("the experiment's name was never said")
        print("Orca said %d utterances" % len(lines))
        for line in lines:
            print("  " + line)
    finally:
        if arguments.keep_log and os.path.exists(log_path):
            shutil.copyfile(log_path, arguments.keep_log)
            shutil.copyfile(os.path.join(session.folder, "orca.out"), arguments.keep_log + ".out")
        session.close()
    return a11y_test.outcome()


if __name__ == "__main__":
    sys.exit(main())
