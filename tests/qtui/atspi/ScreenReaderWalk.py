#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""Walks the real program with the keyboard and records, at each step, what a screen reader
gets through the AT-SPI bus: the object holding the focus, its role, name, label, description
and value, every object that reports itself focused, and the focus events sent since the step
before. Run by ScreenReaderWalk.sh, which gives the program its X server, window manager,
session and accessibility bus, settings file (F3 bound to data/*.txt) and a drive of its own.

    ScreenReaderWalk.py QUANDOR MODE WORK

Modes:
  walk      the main window's tab round, a drive change, an F-key jump, the assignment
            dialog with a binding, the About window; checks what each step reports.
  listener  the same with a keystroke listener registered on the bus as a screen reader
            registers one: each key press acts once (one box per press, the binding made).
  orca      the walk with Orca running; prints what Orca said at each step (no checks).
"""
import os
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

PROGRAM, MODE, WORK = sys.argv[1:4]
DRIVE = os.path.join(WORK, "drive")
DATA = os.path.join(DRIVE, "data")
failures = []
focus_events = []  # (role, name) of each object that took the focus, in order
keys_heard = []    # key events a keystroke listener was offered


def fail(step, message):
    if MODE == "orca":  # the Orca run records; it checks nothing
        print(f"   (would fail: {message})")
        return
    failures.append(f"{step}: {message}")
    print(f"FAILED {step}: {message}")


SPEECH = os.path.join(WORK, "speech.txt")
spoken = 0  # lines of SPEECH already shown


def speech_since():
    global spoken
    try:
        with open(SPEECH, encoding="utf-8", errors="replace") as said:
            lines = said.read().splitlines()
    except FileNotFoundError:
        return []
    new, spoken = lines[spoken:], len(lines)
    return new


def pump(seconds):
    context = GLib.MainContext.default()
    end = time.time() + seconds
    while time.time() < end:
        while context.pending():
            context.iteration(False)
        time.sleep(0.01)


def run(*command):
    """Runs a command while the bus keeps being served (a synchronous keystroke listener
    answers from here)."""
    process = subprocess.Popen(command)
    while process.poll() is None:
        pump(0.02)
    return process.returncode


def safe(function, default=None):
    try:
        return function()
    except Exception:  # an object that went away between two calls
        return default


last_event = [0.0]  # when the program last told the bus anything the walk listens to


def on_focus(event):
    last_event[0] = time.time()
    if event.detail1 == 1:
        focus_events.append(event.source)


def on_any(event):
    last_event[0] = time.time()


def settle(least):
    """Waits at least `least` seconds, then until the program has been quiet for a while (a
    busy machine may take longer to answer a key)."""
    pump(least)
    end = time.time() + 15
    while time.time() < end and time.time() - last_event[0] < 0.8:
        pump(0.1)


def on_key(event):
    keys_heard.append(event.event_string)
    return False  # not consumed: the program gets every key back, as from a screen reader


def application():
    desktop = pyatspi.Registry.getDesktop(0)
    for app in desktop:
        if app is not None and safe(lambda: app.name) == "Quandor" and safe(lambda: app.childCount):
            return app
    return None


def role(node):
    return safe(node.getRoleName, "?")


def has(node, state):
    return safe(lambda: node.getState().contains(state), False)


def labels_of(node):
    names = []
    for relation in safe(node.getRelationSet, []) or []:
        if relation.getRelationType() == pyatspi.RELATION_LABELLED_BY:
            for i in range(relation.getNTargets()):
                names.append(safe(lambda: relation.getTarget(i).name, ""))
    return " ".join(n for n in names if n)


def heard_name(node):
    """The name a screen reader speaks: the label where the object has one, else its name."""
    return labels_of(node) or safe(lambda: node.name, "")


def text_of(node):
    def read():
        text = node.queryText()
        return text.getText(0, text.characterCount)
    return safe(read, "")


def selected_items(node):
    """The names of the selected items of a drop-down's list (its one child)."""
    names = []
    for child in node:
        if role(child) == "list":
            for item in child:
                if has(item, pyatspi.STATE_SELECTED):
                    names.append(safe(lambda: item.name, ""))
    return names


def label_text(node):
    return text_of(node) or safe(lambda: node.name, "")


def descendants(node):
    out = []
    for child in safe(lambda: list(node), []) if node is not None else []:
        if child is not None:
            out.append(child)
            out.extend(descendants(child))
    return out


def value_of(node):
    r = role(node)
    if r == "combo box":
        return "|".join(selected_items(node))
    if r in ("text", "label"):
        return text_of(node)
    value = safe(lambda: node.queryValue().currentValue)
    return "" if value is None else str(value)


def chain(node):
    """The node and its ancestors."""
    out = []
    while node is not None and len(out) < 40:
        out.append(node)
        node = safe(lambda: node.parent)
    return out


def focused_objects(node, out):
    """Every object that reports itself focused. The drop-downs' own lists are left out of
    the search (their closed lists hold no current item)."""
    if has(node, pyatspi.STATE_FOCUSED):
        out.append(node)
    if role(node) == "combo box":
        return out
    for child in safe(lambda: list(node), []):
        if child is not None:
            focused_objects(child, out)
    return out


def active_window(app):
    for window in safe(lambda: list(app), []):
        if has(window, pyatspi.STATE_ACTIVE):
            return window
    return None


def describe(node):
    if node is None:
        return "nothing"
    return (f"{role(node)} name={safe(lambda: node.name, '')!r} label={labels_of(node)!r} "
            f"description={safe(lambda: node.description, '')!r} value={value_of(node)!r}")


class Step:
    """What one step left: the keyboard focus (the focused object no other focused object
    lies in), every object reporting focus, the focus events sent, the active window."""

    def __init__(self, label, keys, wait=1.2):
        least = wait + (2.5 if MODE == "orca" else 0)  # Orca speaks a little after the events
        self.label = label
        if keys:  # the first step keeps what came since the start
            del focus_events[:]
            run("xdotool", "key", "--delay", "150", *keys.split())
        settle(least)
        self.events = list(focus_events)
        self.app = application()
        self.window = active_window(self.app) if self.app else None
        focused = focused_objects(self.app, []) if self.app else []
        self.focused = focused
        inner = [f for f in focused if not any(o is not f and f in chain(o) for o in focused)]
        self.focus = inner[0] if len(inner) == 1 else None
        self.inner = inner
        print(f"== {label} [{keys or ''}]")
        print(f"   window: {role(self.window)} {safe(lambda: self.window.name, '')!r}")
        print(f"   focus: {describe(self.focus)}")
        print(f"   reporting focus: {[(role(f), safe(lambda: f.name, '')) for f in focused]}")
        print(f"   focus events: {[(role(e), safe(lambda: e.name, '')) for e in self.events]}")
        if MODE == "orca":
            print(f"   Orca said: {' / '.join(speech_since())}")

    def window_texts(self):
        return [label_text(n) for n in descendants(self.window) if role(n) == "label"]

    # ---- checks -------------------------------------------------------------------------
    def one_focus(self, events=True):
        """One object at a time reports focus (with the objects it lies in), and the focus
        events of the step (but one that opens a window through the menus) went to it or to
        what it lies in."""
        if self.focus is None:
            fail(self.label, "objects reporting focus that do not lie in one another: " +
                 str([describe(f) for f in self.inner]))
            return
        inside = chain(self.focus)
        for event in self.events if events else []:
            if event not in inside and self.focus not in chain(event):
                fail(self.label, f"a focus event went to {describe(event)}")

    def focus_is(self, want_role, want_name):
        if self.focus is None or role(self.focus) != want_role or heard_name(self.focus) != want_name:
            fail(self.label, f"the focus is {describe(self.focus)}, not {want_role} {want_name!r}")

    def drive_heard(self, drive):
        """The drive list offers the drive it shows as its name, its text (which a screen
        reader reads of a closed drop-down) and its list's one selected item."""
        combo = self.focus
        if combo is None or role(combo) != "combo box":
            fail(self.label, f"the drive list has no focus: {describe(combo)}")
            return
        if (selected_items(combo) != [drive] or safe(lambda: combo.name) != drive
                or text_of(combo) != drive):
            fail(self.label, f"the drive list shows {safe(lambda: combo.name)!r}, reads "
                 f"{text_of(combo)!r} and offers {selected_items(combo)!r} as its selected "
                 f"item, not {drive!r}")

    def entry_told(self, list_name, entry):
        """Entering a list, the focus lands on its current entry, and the last focus event
        says so."""
        item = self.focus
        if item is None or role(item) != "list item" or safe(lambda: item.name) != entry:
            fail(self.label, f"the focus is {describe(item)}, not the entry {entry!r}")
            return
        if heard_name(item.parent) != list_name:
            fail(self.label, f"the entry lies in {describe(item.parent)}, not {list_name!r}")
        if not self.events or self.events[-1] != item:
            fail(self.label, "the last focus event did not go to the entry: " +
                 str([describe(e) for e in self.events]))

    def box(self, text):
        texts = " ".join(self.window_texts())
        if text not in texts:
            fail(self.label, f"no box saying {text!r}; the active window says {texts!r}")

    def no_box(self, window_name):
        name = safe(lambda: self.window.name, "")
        if name != window_name:
            fail(self.label, f"the window {window_name!r} is not back: {name!r} says "
                 f"{' '.join(self.window_texts())!r}")


def start_orca():
    """speech-dispatcher with one output module, which appends each text it is given to
    SPEECH, and Orca speaking through it."""
    config = os.path.join(WORK, "speechd")
    os.makedirs(os.path.join(config, "modules"), exist_ok=True)
    with open(os.path.join(config, "modules", "file.conf"), "w") as module:
        module.write('GenericExecuteSynth "printf \'%%s\\\\n\' \\\'$DATA\\\' >> %s"\n' % SPEECH)
        module.write('GenericLanguage "ja" "ja" "utf-8"\nGenericLanguage "en" "en" "utf-8"\n')
        module.write('AddVoice "ja" "MALE1" "file"\nAddVoice "en" "MALE1" "file"\n')
    with open(os.path.join(config, "speechd.conf"), "w") as conf:
        conf.write('AddModule "file" "sd_generic" "file.conf"\nDefaultModule file\n'
                   'DefaultLanguage "ja"\nLogDir "%s"\nAudioOutputMethod "alsa"\n' % config)
    # No sound card here: the module's sound goes to ALSA's null device.
    with open(os.path.join(os.environ["HOME"], ".asoundrc"), "w") as alsa:
        alsa.write("pcm.!default { type null }\nctl.!default { type hw card 0 }\n")
    socket = os.path.join(WORK, "speechd.sock")
    os.environ["SPEECHD_ADDRESS"] = "unix_socket:" + socket
    log = open(os.path.join(WORK, "orca.log"), "w")
    speechd = subprocess.Popen(["speech-dispatcher", "-s", "-t", "0", "-c", "unix_socket",
                                "-S", socket, "-C", config], stdout=log, stderr=log)
    pump(1)
    orca = subprocess.Popen(["orca", "--replace"], stdout=log, stderr=log)
    pump(5)
    return [orca, speechd]


def start():
    pyatspi.Registry.registerEventListener(on_focus, "object:state-changed:focused")
    pyatspi.Registry.registerEventListener(on_any, "object:state-changed", "object:children-changed",
                                           "object:property-change", "window")
    if MODE == "listener":
        pyatspi.Registry.registerKeystrokeListener(
            on_key, mask=list(range(256)),
            kind=(pyatspi.KEY_PRESSED_EVENT, pyatspi.KEY_RELEASED_EVENT))
    env = dict(os.environ, QT_QPA_PLATFORM="xcb", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
    log = open(os.path.join(WORK, "program.log"), "w")
    program = subprocess.Popen([PROGRAM], env=env, stdout=log, stderr=log)
    for _ in range(200):
        pump(0.1)
        app = application()
        if app is not None and active_window(app) is not None:
            break
    pump(1.5)
    return program


def walk():
    # The main window: the focus starts on the drive list, on the drive of the data folder.
    s = Step("start", None)
    s.one_focus()
    s.focus_is("combo box", "ドライブ")
    s.drive_heard(DRIVE)
    s = Step("drive change to the first drive", "Home")
    s.one_focus()
    s.focus_is("combo box", "ドライブ")
    s.drive_heard("/")
    s = Step("F3 jumps to data/*.txt", "F3", wait=1.5)
    s.one_focus()
    s.focus_is("combo box", "ドライブ")
    s.drive_heard(DRIVE)
    # The tab round, from the drive list back to it.
    s = Step("Tab into the folder list", "Tab")
    s.one_focus()
    s.entry_told("フォルダ", "data")
    s = Step("Down in the folder list", "Down")
    s.one_focus()
    s.entry_told("フォルダ", "sub")
    s = Step("Up in the folder list", "Up")
    s.entry_told("フォルダ", "data")
    s = Step("Tab into the file list", "Tab")
    s.one_focus()
    s.entry_told("ファイル一覧", "a.txt")
    s = Step("Space selects a.txt", "space")
    s.one_focus()
    names = {}
    round_names = [("ドライブ", "combo box"), ("フォルダ", "list"), ("ファイル一覧", "list")]
    for label, keys in [("Tab to the pattern box", "Tab"), ("Tab to 一覧に追加", "Tab"),
                        ("Space adds a.txt", "space"), ("Tab to 一覧から削除", "Tab"),
                        ("Tab into the chosen-files list", "Tab")]:
        s = Step(label, keys)
        s.one_focus()
        if keys == "Tab" and s.focus is not None:
            holder = s.focus.parent if role(s.focus) == "list item" else s.focus
            round_names.append((heard_name(holder), role(holder)))
    s.entry_told("選択ファイル一覧", os.path.join(DATA, "a.txt"))
    for _ in range(20):
        s = Step("Tab", "Tab", wait=0.8)
        s.one_focus()
        if s.focus is not None and heard_name(s.focus) == "ドライブ":
            break
        if s.focus is not None:
            round_names.append((heard_name(s.focus), role(s.focus)))
    s.focus_is("combo box", "ドライブ")
    print(f"   tab round: {round_names}")
    for name, kind in round_names:
        names.setdefault(name, []).append(kind)
    for name, kinds in names.items():
        if len(kinds) > 1 or not name:
            fail("tab round", f"{len(kinds)} controls are named {name!r}: {kinds}")

    # The assignment dialog: F3 is bound, F5 is not.
    s = Step("open the assignment dialog", "alt+s Right Return", wait=1.5)
    dialog = safe(lambda: s.window.name, "")
    s.one_focus(events=False)
    s.focus_is("push button", "閉じる")
    s = Step("F3 on the bound key asks", "F3", wait=1.5)
    s.box("F3 ｷｰに上書きします")
    s.focus_is("push button", "いいえ(N)")
    s = Step("No", "Return", wait=1.5)
    s.box("割り付けは中断されました")
    s = Step("OK", "Return", wait=1.5)
    s.no_box(dialog)
    s = Step("F5 on an unbound key asks", "F5", wait=1.5)
    s.box("F5 ｷｰに割り付けます")
    s = Step("Yes", "Return", wait=1.5)
    s.box("F5 ｷｰに割り付けました")
    s = Step("OK", "Return", wait=1.5)
    s.no_box(dialog)
    s.one_focus()
    bound = [n for n in safe(lambda: list(s.window), [])
             if role(n) == "label" and safe(lambda: n.name) == "F5"
             and safe(lambda: n.description).startswith(DATA)]
    if not bound:
        fail("binding", "the dialog's F5 label does not offer the bound path")
    if MODE == "listener" and not keys_heard:
        fail("listener", "the keystroke listener was offered no key")
    s = Step("Escape closes the dialog", "Escape")
    s.one_focus(events=False)
    s.focus_is("combo box", "ドライブ")

    # The About window, read whole on opening.
    s = Step("open the About window", "alt+h Return", wait=1.5)
    if MODE == "walk":
        s.one_focus(events=False)
        s.focus_is("push button", "OK")
        about_read(s)
    Step("OK closes it", "Return")


def about_read(s):
    """On opening, the window offers a screen reader every text of it, in the design's order
    (its labels in the order the window holds them): as its description, which a reader
    speaks with the window's name when it opens."""
    window = s.window
    texts = []
    for node in safe(lambda: list(window), []):
        if role(node) == "label":
            value = safe(lambda: node.description, "") if labels_of(node) else ""
            text = value or label_text(node).strip()
            if text:
                texts.append(text)
    description = safe(lambda: window.description, "")
    print(f"   texts: {texts}")
    if not any("Ver" in t for t in texts) or "AT互換機 キーボード" not in texts:
        fail("About", f"the version or the keyboard kind is not among the texts {texts}")
    if description != " ".join(texts):
        fail("About", f"the window offers {description!r}, not every text in order")


def main():
    helpers = start_orca() if MODE == "orca" else []
    program = start()
    try:
        walk()
    finally:
        for process in [program] + helpers:
            process.kill()
            process.wait()
    if failures:
        print(f"{len(failures)} checks failed")
        return 1
    print("every check passed")
    return 0


if __name__ == "__main__":
    sys.exit(main())
