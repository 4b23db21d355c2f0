#!/usr/bin/python3
"""The accessibility tier: drel as a screen reader meets it.

The built program runs on a private Xvfb (with openbox) and a private D-Bus
session bus, with the AT-SPI bus that at-spi-bus-launcher starts on it. It
is driven by real key presses (xdotool); its accessible tree is read by an
AT-SPI client (pyatspi), as Orca reads it.

    a11y_test.py --program build/drel CHECK...

CHECK is one of:
  text      every text query, at every offset and boundary, on every number
            field of every dialog answers within a second, and the program
            answers afterwards
  names     each dialog is named by its experiment; no two focusable
            controls of a dialog share a name; every number field's name
            carries the unit label the dialog shows beside it
  plot      after 实验五's "仿真" (pressed by keys) the panel's description
            is the curve summary and a description change was sent; the
            button's description says the result
  focus     Tab onto 实验四's first empty result field, Shift+Tab back:
            each field's focus event comes before the events of the caret
            and selection Tab gives it, and only once
  comparison
            实验五's curve kept for comparison twice (R = 5 Ω, then 300 Ω) by
            keys: Tab goes from the comparison's plot to its table, named and
            described, which reads a row per curve, its legend and values
  prompt    in the file prompt of 文件 → 另存为 (Qt's own dialog), the file
            name typed answers every text query at its end at once, its
            line whole, and the program answers afterwards

Every process this starts belongs to it and is ended by its id; the program
must end with status 0 and without a sanitizer report.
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

# A healthy query answers in milliseconds; the hang this guards against
# never answers.
QUERY_LIMIT = 1.0
WINDOW_TIMEOUT = 30.0

EXPERIMENTS = [
    # (menu position, title) in the order of the menu "实验列表"
    (1, "实验一 KL定律的验证"),
    (2, "实验二 戴维南定理的验证"),
    (3, "实验三 一阶电路的响应"),
    (4, "实验四 二阶电路的响应"),
    (5, "实验五 串联谐振电路"),
    (6, "实验六 冲激响应"),
]
UNIT_LABELS = {"欧", "伏", "安", "法", "亨", "HZ", "rad/s"}

# The same under an English locale (--language en).
ENGLISH_EXPERIMENTS = [
    (1, "Exp. 1: Kirchhoff's Laws"),
    (2, "Exp. 2: Thévenin's Theorem"),
    (3, "Exp. 3: First-Order Circuits"),
    (4, "Exp. 4: Second-Order Circuits"),
    (5, "Exp. 5: Series Resonance"),
    (6, "Exp. 6: Impulse Response"),
]
ENGLISH_UNIT_LABELS = {"Ω", "V", "A", "F", "H", "HZ", "rad/s"}
LOCALES = {"zh": "C.UTF-8", "en": "en_US.UTF-8"}

failures = []


def fail(message):
    failures.append(message)
    print("FAILED: " + message, flush=True)


def poll(condition, timeout, interval=0.05):
    deadline = time.monotonic() + timeout
    while True:
        result = condition()
        if result:
            return result
        if time.monotonic() >= deadline:
            return result
        time.sleep(interval)


class Session:
    """Xvfb, openbox, a session bus, the AT-SPI bus and drel."""

    def __init__(self, program, locale="C.UTF-8", leak_checks=True):
        self.folder = tempfile.mkdtemp(prefix="drel-a11y-")
        self.processes = []
        for sub in ("home", "config", "data", "state", "cache", "runtime"):
            os.makedirs(os.path.join(self.folder, sub), mode=0o700)
        self.env = {
            key: value for key, value in os.environ.items()
            if not key.startswith(("DBUS_", "AT_SPI", "DISPLAY", "XAUTHORITY", "QT_", "GTK_"))
        }
        # Every file drel writes (profile, record, the lab's recovery files
        # under XDG_STATE_HOME) goes into this run's own folder: never into
        # the user's home, and no run finds what an earlier one left there.
        self.env.update({
            "HOME": os.path.join(self.folder, "home"),
            "XDG_CONFIG_HOME": os.path.join(self.folder, "config"),
            "XDG_DATA_HOME": os.path.join(self.folder, "data"),
            "XDG_STATE_HOME": os.path.join(self.folder, "state"),
            "XDG_CACHE_HOME": os.path.join(self.folder, "cache"),
            "XDG_RUNTIME_DIR": os.path.join(self.folder, "runtime"),
            "LANG": locale,
            "LC_ALL": "",
            "LANGUAGE": "",
        })
        self.env["DISPLAY"] = self._start_xvfb()
        self.env["DBUS_SESSION_BUS_ADDRESS"] = self._start_session_bus()
        self._start(["openbox", "--sm-disable"], "openbox.log")
        poll(lambda: b"window id" in self._run(["xprop", "-root", "_NET_SUPPORTING_WM_CHECK"]), WINDOW_TIMEOUT)
        self._start(["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"], "at-spi.log")
        # The client below reads the tree through the same buses.
        for key in ("DISPLAY", "DBUS_SESSION_BUS_ADDRESS", "XDG_RUNTIME_DIR"):
            os.environ[key] = self.env[key]
        program_env = dict(self.env)
        # Qt's AT-SPI bridge starts without waiting for a screen reader.
        program_env["QT_LINUX_ACCESSIBILITY_ALWAYS_ON"] = "1"
        program_env["QT_QPA_PLATFORM"] = "xcb"
        if os.environ.get("ASAN_OPTIONS"):
            program_env["ASAN_OPTIONS"] = os.environ["ASAN_OPTIONS"]
            if not leak_checks:
                program_env["ASAN_OPTIONS"] += ":detect_leaks=0"
        self.stderr_path = os.path.join(self.folder, "drel.err")
        self.drel = self._start([program], "drel.err", env=program_env)

    def _start(self, argv, log, env=None):
        out = open(os.path.join(self.folder, log), "wb")
        process = subprocess.Popen(argv, env=env or self.env, stdin=subprocess.DEVNULL, stdout=out,
                                   stderr=subprocess.STDOUT, start_new_session=True)
        out.close()
        self.processes.append(process)
        return process

    def _start_xvfb(self):
        read, write = os.pipe()
        self.processes.append(subprocess.Popen(
            ["Xvfb", "-displayfd", str(write), "-screen", "0", "1280x900x24", "-nolisten", "tcp", "-noreset"],
            env=self.env, stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
            pass_fds=(write,), start_new_session=True))
        os.close(write)
        number = b""
        while not number.endswith(b"\n"):
            chunk = os.read(read, 16)
            if not chunk:
                raise RuntimeError("Xvfb did not start")
            number += chunk
        os.close(read)
        return ":" + number.decode().strip()

    def _start_session_bus(self):
        bus = subprocess.Popen(
            ["dbus-daemon", "--session", "--nofork", "--print-address=1",
             "--address=unix:dir=" + os.path.join(self.folder, "runtime")],
            env=self.env, stdin=subprocess.DEVNULL, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL,
            start_new_session=True)
        self.processes.append(bus)
        address = bus.stdout.readline().decode().strip()
        if not address:
            raise RuntimeError("dbus-daemon did not start")
        return address

    def _run(self, argv):
        return subprocess.run(argv, env=self.env, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL,
                              timeout=10).stdout

    def key(self, *keys):
        subprocess.run(["xdotool", "key", "--delay", "40", *keys], env=self.env, check=True, timeout=30)

    def type(self, text):
        subprocess.run(["xdotool", "type", "--delay", "40", text], env=self.env, check=True, timeout=30)

    def running(self):
        return self.drel.poll() is None

    def stderr(self):
        with open(self.stderr_path, "rb") as text:
            return text.read().decode(errors="replace")

    def end_program(self):
        """SIGTERM runs the program's exit command: it must end with 0."""
        if self.drel.poll() is None:
            self.drel.send_signal(signal.SIGTERM)
            try:
                self.drel.wait(60)
            except subprocess.TimeoutExpired:
                self.drel.kill()
                self.drel.wait()
                fail("drel did not end within a minute of SIGTERM")
                return
        stderr = self.stderr()
        if self.drel.returncode != 0:
            fail("drel ended with status %d; stderr:\n%s" % (self.drel.returncode, stderr[-3000:]))
        for mark in ("AddressSanitizer", "LeakSanitizer", "UndefinedBehaviorSanitizer", "runtime error:"):
            if mark in stderr:
                fail("sanitizer report:\n" + stderr[-3000:])
                break

    def close(self):
        for process in reversed(self.processes):
            if process.poll() is None:
                # Each was started in a session of its own: its group holds
                # the helpers it started (the AT-SPI bus and registry).
                try:
                    os.killpg(process.pid, signal.SIGTERM)
                except ProcessLookupError:
                    pass
                try:
                    process.wait(5)
                except subprocess.TimeoutExpired:
                    os.killpg(process.pid, signal.SIGKILL)
                    process.wait()
        shutil.rmtree(self.folder, ignore_errors=True)


def outcome():
    """Prints and returns the run's exit status."""
    if failures:
        print("%d failure(s)" % len(failures))
        return 1
    print("passed")
    return 0


# ---- The AT-SPI side ---------------------------------------------------

def atspi():
    import pyatspi  # after the session's variables are set
    # A method call that takes longer fails instead of waiting for good.
    pyatspi.setTimeout(int(QUERY_LIMIT * 1000), 10000)
    return pyatspi


def application(pyatspi):
    def find():
        desktop = pyatspi.Registry.getDesktop(0)
        for index in range(desktop.childCount):
            app = desktop.getChildAtIndex(index)
            if app is not None and app.name == "drel":
                return app
        return None
    return poll(find, WINDOW_TIMEOUT, 0.2)


def walk(node, depth=0):
    yield node
    if depth > 20:
        return
    for index in range(node.childCount):
        child = node.getChildAtIndex(index)
        if child is not None:
            yield from walk(child, depth + 1)


def dialog_named(pyatspi, app, title):
    def find():
        for index in range(app.childCount):
            window = app.getChildAtIndex(index)
            if window is not None and window.getRole() == pyatspi.ROLE_DIALOG and window.name == title:
                if window.getState().contains(pyatspi.STATE_SHOWING):
                    return window
        return None
    return poll(find, WINDOW_TIMEOUT, 0.2)


def dialogs_shown(pyatspi, app):
    names = []
    for index in range(app.childCount):
        window = app.getChildAtIndex(index)
        if window is not None and window.getState().contains(pyatspi.STATE_SHOWING):
            names.append("%s %r" % (window.getRoleName(), window.name))
    return names


def number_fields(pyatspi, dialog):
    return [node for node in walk(dialog)
            if node.getRole() in (pyatspi.ROLE_ENTRY, pyatspi.ROLE_TEXT)
            and node.getState().contains(pyatspi.STATE_FOCUSABLE)]


def focused(pyatspi, dialog):
    for node in walk(dialog):
        if node.getState().contains(pyatspi.STATE_FOCUSED):
            return node
    return None


def open_experiment(session, pyatspi, app, position, title, pause=0.3):
    # 实验列表 is the third menu: Alt+F, then Right twice.
    session.key("alt+f")
    time.sleep(pause)
    for key in ["Right", "Right"] + ["Down"] * (position - 1):
        session.key(key)
        time.sleep(pause / 3)
    time.sleep(pause)
    session.key("Return")
    dialog = dialog_named(pyatspi, app, title)
    if dialog is None:
        fail("%s did not open; shown: %s" % (title, dialogs_shown(pyatspi, app)))
    return dialog


def close_dialog(session, pyatspi, app, title):
    session.key("Escape")
    if not poll(lambda: dialog_named_now(pyatspi, app, title) is None, WINDOW_TIMEOUT, 0.2):
        fail("%s did not close on Esc" % title)


def dialog_named_now(pyatspi, app, title):
    for index in range(app.childCount):
        window = app.getChildAtIndex(index)
        if window is not None and window.name == title and window.getState().contains(pyatspi.STATE_SHOWING):
            return window
    return None


def press(session, pyatspi, dialog, name):
    """Tabs to the control of that name and presses Space, as a student does."""
    for _ in range(80):
        node = focused(pyatspi, dialog)
        if node is not None and node.name == name:
            session.key("space")
            return True
        session.key("Tab")
        time.sleep(0.05)
    fail("Tab never reached %r" % name)
    return False


# ---- The checks --------------------------------------------------------

BOUNDARIES = None


def timed(label, call):
    start = time.monotonic()
    try:
        result = call()
    except Exception as error:  # a timeout comes back as an exception
        fail("%s: %s after %.1f s" % (label, error, time.monotonic() - start))
        return None
    took = time.monotonic() - start
    if took > QUERY_LIMIT:
        fail("%s took %.2f s" % (label, took))
    return result


def check_text_queries(pyatspi, dialog, title):
    boundaries = [pyatspi.TEXT_BOUNDARY_CHAR, pyatspi.TEXT_BOUNDARY_WORD_START, pyatspi.TEXT_BOUNDARY_WORD_END,
                  pyatspi.TEXT_BOUNDARY_SENTENCE_START, pyatspi.TEXT_BOUNDARY_SENTENCE_END,
                  pyatspi.TEXT_BOUNDARY_LINE_START, pyatspi.TEXT_BOUNDARY_LINE_END]
    fields = number_fields(pyatspi, dialog)
    if not fields:
        return 0
    queries = 0
    for field in fields:
        text = field.queryText()
        length = timed("%s %r characterCount" % (title, field.name), lambda: text.characterCount)
        if length is None:
            return queries
        whole = timed("%s %r getText" % (title, field.name), lambda: text.getText(0, -1))
        for boundary in boundaries:
            for offset in range(0, length + 1):
                for method in ("getTextAtOffset", "getTextBeforeOffset", "getTextAfterOffset"):
                    label = "%s %r %s(%d, %s) on %r" % (title, field.name, method, offset, boundary, whole)
                    answer = timed(label, lambda: getattr(text, method)(offset, boundary))
                    queries += 1
                    if answer is None:
                        return queries
                    piece, start, end = answer
                    if piece and whole[start:end] != piece:
                        fail("%s gave %r at [%d, %d)" % (label, piece, start, end))
                # The line a screen reader reads as the field takes the focus
                # is the whole value, also with the caret at its end.
                if boundary == pyatspi.TEXT_BOUNDARY_LINE_START:
                    line = text.getTextAtOffset(offset, boundary)[0]
                    if line != whole:
                        fail("%s %r: the line at %d is %r, the field shows %r" % (title, field.name, offset, line,
                                                                                   whole))
    return queries


def check_names(pyatspi, dialog, title):
    names = {}
    for node in walk(dialog):
        if node is dialog or not node.getState().contains(pyatspi.STATE_FOCUSABLE):
            continue
        name = node.name
        if not name:
            fail("%s: a focusable %s has no name" % (title, node.getRoleName()))
        elif name in names:
            fail("%s: two controls are both called %r" % (title, name))
        names[name] = node
    # A unit label right of a field, on its row, belongs in the field's name.
    labels = []
    for node in walk(dialog):
        if node.getRole() == pyatspi.ROLE_LABEL and node.name in UNIT_LABELS:
            labels.append((node.name, node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)))
    checked = 0
    for field in number_fields(pyatspi, dialog):
        box = field.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        for unit, label in labels:
            same_row = label.y < box.y + box.height and box.y < label.y + label.height
            if same_row and 0 <= label.x - (box.x + box.width) <= 16:
                checked += 1
                if unit not in field.name:
                    fail("%s: field %r lacks its unit %r" % (title, field.name, unit))
    return len(names), checked


def has_chinese(text):
    return any("\u3000" <= c <= "\u303f" or "\u4e00" <= c <= "\u9fff" or "\uff00" <= c <= "\uffef" for c in text)


def check_english(pyatspi, dialog, title):
    """Under English every name and description a screen reader says is English."""
    spoken = 0
    for node in walk(dialog):
        for what, text in (("name", node.name), ("description", node.description)):
            if text:
                spoken += 1
                if has_chinese(text):
                    fail("%s: a %s's %s is %r" % (title, node.getRoleName(), what, text))
    return spoken


def check_resonance_plot(session, pyatspi, app, dialog, title):
    from gi.repository import GLib
    changes = []

    # Qt's bridge sends the object, not the new text, with the event: the
    # text is read from the object as the event arrives.
    def heard(event):
        source = event.source
        changes.append((source.name, source.description) if source is not None else ("", ""))

    pyatspi.Registry.registerEventListener(heard, "object:property-change:accessible-description")
    try:
        if not press(session, pyatspi, dialog, "仿真"):
            return
        context = GLib.MainContext.default()

        def summary_heard():
            while context.pending():
                context.iteration(False)
            return any(text.startswith("回路电流 I 从") for _, text in changes)
        if not poll(summary_heard, WINDOW_TIMEOUT, 0.05):
            fail("%s: no description change with the curve summary was heard; heard %r" % (title, changes))
        panel = next((node for node in walk(dialog) if node.name.startswith("曲线图")), None)
        if panel is None:
            fail("%s: no panel named 曲线图…" % title)
        else:
            if panel.name != "曲线图：回路电流 I":
                fail("%s: the panel is called %r" % (title, panel.name))
            if not panel.description.startswith("回路电流 I 从"):
                fail("%s: the panel's description is %r" % (title, panel.description))
        button = focused(pyatspi, dialog)
        if button is None or button.name != "仿真" or not button.description.startswith("结果：回路电流 I 从"):
            fail("%s: the focus left the button or it says nothing: %r" % (
                title, (button.name, button.description) if button else None))
    finally:
        pyatspi.Registry.deregisterEventListener(heard, "object:property-change:accessible-description")


def check_focus_order(session, pyatspi, dialog, title):
    """A screen reader follows a caret that moves in a focused field it did
    not know of silently: the focus event must come first, and once (a
    repeated one is dropped, the first of them)."""
    from gi.repository import GLib
    events = []
    kinds = ["object:state-changed:focused", "object:text-caret-moved", "object:text-selection-changed"]

    def heard(event):
        source = event.source
        if event.type.startswith("object:state-changed:focused") and not event.detail1:
            return
        events.append((event.type, source.name if source is not None else ""))

    for kind in kinds:
        pyatspi.Registry.registerEventListener(heard, kind)
    context = GLib.MainContext.default()

    def pump():
        while context.pending():
            context.iteration(False)
    try:
        fields = {node.name: node.queryText().getText(0, -1) for node in number_fields(pyatspi, dialog)}
        empty = "临界电阻Rc（欧）"
        if fields.get(empty) != "":
            fail("%s: %r is not an empty field: %r" % (title, empty, fields.get(empty)))
            return

        def step(key):
            """The events of one key, and the field it focused."""
            pump()
            del events[:]
            session.key(key)
            time.sleep(0.3)
            pump()
            node = focused(pyatspi, dialog)
            return node.name if node is not None else None, list(events)

        for _ in range(40):
            name, heard_then = step("Tab")
            if name == empty:
                break
        else:
            fail("%s: Tab never reached %r" % (title, empty))
            return
        # Back onto the field before it, which shows a value.
        steps = [(name, heard_then), step("shift+Tab")]
        for name, heard_then in steps:
            mine = [kind for kind, source in heard_then if source == name]
            focus = [i for i, kind in enumerate(mine) if kind == "object:state-changed:focused"]
            text = [i for i, kind in enumerate(mine) if kind != "object:state-changed:focused"]
            if len(focus) != 1 or (text and text[0] < focus[0]):
                fail("%s: Tab onto %r (%r) sent %r" % (title, name, fields.get(name), mine))
        if not fields.get(steps[1][0]):
            fail("%s: Shift+Tab went to %r, not to a field that shows a value" % (title, steps[1][0]))
    finally:
        for kind in kinds:
            pyatspi.Registry.deregisterEventListener(heard, kind)


def tab_to(session, pyatspi, dialog, matches, what):
    for _ in range(80):
        node = focused(pyatspi, dialog)
        if node is not None and matches(node):
            return node
        session.key("Tab")
        time.sleep(0.05)
    fail("Tab never reached " + what)
    return None


def check_comparison_table(session, pyatspi, app, dialog, title):
    window_title = "曲线比较 - " + title

    def keep_curve():
        """Presses 仿真 and keeps the panel's curve from its context menu."""
        if not press(session, pyatspi, dialog, "仿真"):
            return None
        time.sleep(0.3)
        if tab_to(session, pyatspi, dialog, lambda node: node.name.startswith("曲线图"), "the curve panel") is None:
            return None
        session.key("shift+F10")
        time.sleep(0.5)
        session.key("a")
        window = poll(lambda: dialog_named_now(pyatspi, app, window_title), WINDOW_TIMEOUT, 0.2)
        if window is None:
            fail("%s: 加入比较 opened no %r; shown: %s" % (title, window_title, dialogs_shown(pyatspi, app)))
        return window

    window = keep_curve()
    if window is None:
        return
    # Esc closes the window; the dialog takes the focus again.
    session.key("Escape")
    if not poll(lambda: dialog_named_now(pyatspi, app, window_title) is None, WINDOW_TIMEOUT, 0.2):
        fail("%s: the comparison did not close on Esc" % title)
        return
    # Found again once the dialog has the focus back: the object read before
    # may not offer its editable text while the window was in front.
    def resistance_field():
        node = next((node for node in number_fields(pyatspi, dialog) if node.name.startswith("电阻R")), None)
        try:
            return node.queryEditableText() if node is not None else None
        except NotImplementedError:
            return None
    field = poll(resistance_field, WINDOW_TIMEOUT, 0.2)
    if field is None:
        fail("%s: 电阻R offers no editable text after the comparison closed" % title)
        return
    field.setTextContents("300")
    window = keep_curve()
    if window is None:
        return
    # A tab bar hidden with a single page still says its tab is focused.
    def focused_shown():
        return next((node for node in walk(window) if node.getState().contains(pyatspi.STATE_FOCUSED)
                     and node.getState().contains(pyatspi.STATE_SHOWING)), None)

    # The window opens with the focus on its plot.
    if not poll(lambda: window.getState().contains(pyatspi.STATE_ACTIVE)
                and getattr(focused_shown(), "name", None) == "回路电流 I", WINDOW_TIMEOUT, 0.2):
        node = focused_shown()
        fail("%s opened with the focus on %r" % (window_title, (node.getRoleName(), node.name) if node else None))
    session.key("Tab")

    def table_focused():
        node = focused_shown()
        while node is not None and node.getRole() != pyatspi.ROLE_TABLE:
            node = node.parent
        return node
    table = poll(table_focused, WINDOW_TIMEOUT, 0.2)
    if table is None:
        node = focused_shown()
        fail("%s: Tab from the plot went to %r, not to its table" % (
            window_title, (node.getRoleName(), node.name) if node else None))
        table = next((node for node in walk(window) if node.getRole() == pyatspi.ROLE_TABLE), None)
        if table is None:
            return
    if table.name != "曲线数值：回路电流 I" or not table.description:
        fail("%s: the table is named %r, described %r" % (window_title, table.name, table.description))
    cells = table.queryTable()
    header = [cells.getColumnHeader(c).name for c in range(cells.nColumns)]
    rows = [[cells.getAccessibleAt(r, c).name for c in range(cells.nColumns)] for r in range(cells.nRows)]
    if header != ["曲线", "起点 I", "终点 I", "最大值 I", "最小值 I"]:
        fail("%s: the table's columns are %r" % (window_title, header))
    if [row[0] for row in rows] != ["R = 5 Ω", "R = 300 Ω"]:
        fail("%s: the table's rows are %r" % (window_title, rows))
    # The peak of a series circuit's current: Us / R at omega0.
    for row, peak in zip(rows, ("1.000 A（ω = 10.00 krad/s）", "16.67 mA（ω = 10.00 krad/s）")):
        if len(row) < 4 or row[3] != peak:
            fail("%s: the row %r does not peak at %r" % (window_title, row, peak))
    print("%s: table %r, %d rows: %r" % (window_title, table.name, len(rows), rows), flush=True)
    session.key("Escape")
    poll(lambda: dialog_named_now(pyatspi, app, window_title) is None, WINDOW_TIMEOUT, 0.2)


def check_file_prompt(session, pyatspi, app):
    session.key("alt+f")
    time.sleep(0.5)
    session.key("a")

    def prompt_shown():
        for index in range(app.childCount):
            window = app.getChildAtIndex(index)
            if (window is not None and window.getRole() == pyatspi.ROLE_DIALOG
                    and window.getState().contains(pyatspi.STATE_SHOWING)):
                return window
        return None
    prompt = poll(prompt_shown, WINDOW_TIMEOUT, 0.2)
    if prompt is None:
        fail("文件 → 另存为 opened no prompt; shown: %s" % dialogs_shown(pyatspi, app))
        return
    name = "lab report.pdf"
    field = poll(lambda: focused(pyatspi, prompt), WINDOW_TIMEOUT, 0.2)
    if field is None or field.getRole() not in (pyatspi.ROLE_ENTRY, pyatspi.ROLE_TEXT):
        fail("the prompt opened with the focus on %r" % (field.getRoleName() if field else None))
        return
    session.key("ctrl+a")
    session.type(name)
    if not poll(lambda: field.queryText().getText(0, -1) == name, WINDOW_TIMEOUT, 0.2):
        fail("the file name reads %r" % field.queryText().getText(0, -1))
        return
    text = field.queryText()
    end = len(name)
    checks = [
        (pyatspi.TEXT_BOUNDARY_LINE_START, "getTextAtOffset", (name, 0, end)),
        (pyatspi.TEXT_BOUNDARY_WORD_START, "getTextAtOffset", ("report.pdf", 4, end)),
        (pyatspi.TEXT_BOUNDARY_WORD_START, "getTextBeforeOffset", ("lab ", 0, 4)),
        (pyatspi.TEXT_BOUNDARY_CHAR, "getTextBeforeOffset", ("f", end - 1, end)),
    ]
    for boundary, method, expected in checks:
        label = "the file name's %s(%d, %s)" % (method, end, boundary)
        answer = timed(label, lambda: getattr(text, method)(end, boundary))
        if answer is None:
            return
        if tuple(answer) != expected:
            fail("%s gave %r, not %r" % (label, tuple(answer), expected))
    session.key("Escape")
    if not poll(lambda: prompt_shown() is None, WINDOW_TIMEOUT, 0.2):
        fail("the prompt did not close on Esc")
    if timed("the application's name after the prompt", lambda: app.name) != "drel":
        fail("drel does not answer after the file prompt")


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--program", required=True)
    parser.add_argument("--language", choices=sorted(LOCALES), default="zh")
    parser.add_argument("checks", nargs="+", choices=["text", "names", "plot", "focus", "comparison", "prompt"])
    arguments = parser.parse_args()
    english = arguments.language == "en"
    if english:
        UNIT_LABELS.clear()
        UNIT_LABELS.update(ENGLISH_UNIT_LABELS)

    session = Session(arguments.program, LOCALES[arguments.language])
    try:
        pyatspi = atspi()
        app = application(pyatspi)
        if app is None:
            fail("drel never appeared on the AT-SPI bus; its stderr:\n" + session.stderr()[-3000:])
            return 1
        frame = poll(lambda: next((w for w in (app.getChildAtIndex(i) for i in range(app.childCount))
                                   if w is not None and w.getRole() == pyatspi.ROLE_FRAME), None),
                     WINDOW_TIMEOUT, 0.2)
        if frame is None:
            fail("no main window")
            return 1
        if "prompt" in arguments.checks:
            check_file_prompt(session, pyatspi, app)
        for position, title in (ENGLISH_EXPERIMENTS if english else EXPERIMENTS):
            if arguments.checks == ["prompt"]:
                break
            only = {"plot": 5, "comparison": 5, "focus": 4}
            if len(arguments.checks) == 1 and only.get(arguments.checks[0], position) != position:
                continue
            dialog = open_experiment(session, pyatspi, app, position, title)
            if dialog is None:
                break
            if "names" in arguments.checks:
                controls, units = check_names(pyatspi, dialog, title)
                print("%s: %d focusable controls, %d units beside fields" % (title, controls, units), flush=True)
                if english:
                    print("%s: %d English names and descriptions" % (title, check_english(pyatspi, dialog, title)),
                          flush=True)
            if "text" in arguments.checks:
                queries = check_text_queries(pyatspi, dialog, title)
                print("%s: %d text queries" % (title, queries), flush=True)
                if not session.running():
                    fail("drel ended during the text queries of " + title)
                    break
                # The program still answers: the dialog is there and named.
                if timed(title + " name after the queries", lambda: dialog.name) != title:
                    fail("%s does not answer after the text queries" % title)
            if "focus" in arguments.checks and position == 4:
                check_focus_order(session, pyatspi, dialog, title)
            if "comparison" in arguments.checks and position == 5:
                check_comparison_table(session, pyatspi, app, dialog, title)
            if "plot" in arguments.checks and position == 5:
                check_resonance_plot(session, pyatspi, app, dialog, title)
            close_dialog(session, pyatspi, app, title)
        session.end_program()
    finally:
        session.close()
    return outcome()


if __name__ == "__main__":
    sys.exit(main())
