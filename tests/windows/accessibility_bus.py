# SPDX-FileCopyrightText: 2026 Sumwright team
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""Starts the calculator with its accessibility always on and checks, through the desktop's
accessibility bus (at-spi), the roles, names, states and relations a screen reader gets.
Run inside a D-Bus session and an X display (accessibility_bus.sh sets both up)."""

import os
import subprocess
import sys
import tempfile
import time

import pyatspi
from gi.repository import GLib

SKIPPED = 77
failures = []


def check(condition, what):
    print(("ok     " if condition else "FAILED ") + what)
    if not condition:
        failures.append(what)


# How long any one step may take: the start of the program, a window to appear, a call over
# the bus. A machine busy with builds and other tests takes seconds where an idle one takes
# a fraction of one; only a program that hangs or never shows the window runs into this.
PATIENCE = 60


def wait_for(find, what, program, present):
    """Calls find until it gives something other than None, while the program runs.
    present() describes what is there instead, for the message when the wait fails."""
    end = time.monotonic() + PATIENCE
    last_error = None
    while True:
        try:
            found = find()
            if found is not None:
                return found
        except GLib.Error as error:  # an object that went away, or a call the busy program did not answer
            last_error = error
        if program.poll() is not None:
            problem = "the program ended with status %d" % program.returncode
            break
        if time.monotonic() > end:
            problem = "not there within %d s" % PATIENCE
            break
        time.sleep(0.2)
    try:
        there = present()
    except GLib.Error as error:
        there = "unknown (%s)" % error.message
    print("FAILED waiting for %s: %s; there: %s%s" % (what, problem, there,
                                                     "; last error: " + last_error.message if last_error else ""))
    sys.exit(1)


def descendants(node):
    for child in node:
        if child is not None:
            yield child
            yield from descendants(child)


def named(node, name, role=None):
    for child in descendants(node):
        if child.name == name and (role is None or child.getRole() == role):
            return child
    return None


def states(node):
    return set(node.getState().getStates())


def press(node):
    action = node.queryAction()
    for i in range(action.nActions):
        if action.getName(i) == "Press":
            action.doAction(i)
            return
    check(False, "'%s' can be pressed" % node.name)


def names(nodes):
    return "[" + ", ".join("'%s'" % n.name for n in nodes if n is not None) + "]"


def window(app, title, program):
    return wait_for(lambda: next((w for w in app if w is not None and w.name == title), None),
                    "the window '%s'" % title, program, lambda: "the windows " + names(app))


def labelled_by_line(label, list_name, catalogue):
    targets = []
    for relation in label.getRelationSet():
        if relation.getRelationType() == pyatspi.RELATION_LABEL_FOR:
            targets += [relation.getTarget(i) for i in range(relation.getNTargets())]
    lists = [t for t in targets if t.name == list_name and t.getRole() == pyatspi.ROLE_LIST]
    check(len(lists) == 1, "'%s' labels the list '%s'" % (label.name, list_name))


def main():
    bus = subprocess.run(["dbus-send", "--session", "--print-reply", "--reply-timeout=%d" % (PATIENCE * 1000),
                          "--dest=org.a11y.Bus", "/org/a11y/bus", "org.a11y.Bus.GetAddress"],
                         capture_output=True, text=True)
    if bus.returncode != 0:
        print("SKIP: the accessibility bus could not start: " + (bus.stderr.strip() or "no reply"))
        return SKIPPED

    config = tempfile.TemporaryDirectory()
    # The mail link opens through xdg-open: this one notes that it was asked to, and how.
    bin_dir = tempfile.TemporaryDirectory()
    opened = os.path.join(bin_dir.name, "opened")
    fake = os.path.join(bin_dir.name, "xdg-open")
    with open(fake, "w") as script:
        script.write('#!/bin/sh\necho "$1" > "%s.part" && mv "%s.part" "%s"\n' % (opened, opened, opened))
    os.chmod(fake, 0o700)
    env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_QPA_PLATFORM="xcb", XDG_CONFIG_HOME=config.name,
               XDG_STATE_HOME=os.path.join(config.name, "state"), PATH=bin_dir.name + os.pathsep + os.environ.get("PATH", ""))
    # Calls into the program wait as long as any other step; the library's default gives up
    # after 0.8 s, which a busy machine exceeds.
    pyatspi.setTimeout(PATIENCE * 1000, PATIENCE * 1000)
    program = subprocess.Popen([sys.argv[1]], env=env)
    try:
        desktop = pyatspi.Registry.getDesktop(0)
        app = wait_for(lambda: next((a for a in desktop if a is not None and a.name == "sumwright" and a.childCount),
                                    None), "the program with its window on the accessibility bus", program,
                       lambda: "the programs " + names(desktop))
        main_window = window(app, "Sumwright - Expression Calculator", program)
        check(main_window.getRole() == pyatspi.ROLE_FRAME, "the main window is a frame")
        degrees = named(main_window, "Degrees")
        radians = named(main_window, "Radians")
        for option in (degrees, radians):
            check(option is not None and option.getRole() == pyatspi.ROLE_RADIO_BUTTON,
                  "%s is a radio button" % (option.name if option else "an angle unit"))
        check(pyatspi.STATE_CHECKED in states(degrees) and pyatspi.STATE_CHECKED not in states(radians),
              "Degrees is the checked one at start")
        result = named(main_window, "Result")
        check(result is not None and pyatspi.STATE_READ_ONLY in states(result)
              and pyatspi.STATE_EDITABLE not in states(result), "the result field is read-only and not editable")
        expression = named(main_window, "Expression")
        check(expression is not None and pyatspi.STATE_EDITABLE in states(expression),
              "the expression field is editable")

        press(named(main_window, "Functions", pyatspi.ROLE_PUSH_BUTTON))
        catalogue = window(app, "Available Functions and Constants", program)
        check(catalogue.getRole() == pyatspi.ROLE_FRAME, "the catalogue is a frame")
        labelled_by_line(named(catalogue, "Select a function:", pyatspi.ROLE_LABEL), "Functions", catalogue)
        labelled_by_line(named(catalogue, "Select a constant:", pyatspi.ROLE_LABEL), "Constants", catalogue)
        entry = named(named(catalogue, "Functions", pyatspi.ROLE_LIST), "Base2()")
        check(entry is not None and entry.description == "Convert Decimal to Base 2 (Binary)",
              "a function entry is described as the catalogue explains it")

        press(named(main_window, "Variables", pyatspi.ROLE_PUSH_BUTTON))
        variables = window(app, "User-Defined Variables", program)
        check(variables.getRole() == pyatspi.ROLE_FRAME, "the Variables window is a frame")

        press(named(main_window, "About", pyatspi.ROLE_PUSH_BUTTON))
        about = window(app, "About Quellmont Sumwright", program)
        check(about.getRole() == pyatspi.ROLE_DIALOG, "the About box is a dialog")
        link = named(about, "Sumwright team")
        check(link is not None and link.getRole() == pyatspi.ROLE_LINK, "the author's name is a link")
        if link is not None:
            press(link)
            wait_for(lambda: True if os.path.exists(opened) else None, "the mail link opened by the link's action",
                     program, lambda: "no call of xdg-open")
            with open(opened) as answer:
                check(answer.read().startswith("mailto:"), "the link's action opens a mail")
        parts = list(descendants(about))
        check(len([p for p in parts if p.getRole() == pyatspi.ROLE_SEPARATOR]) == 1, "the About box has one separator")
        check(not [p for p in parts if not p.name and p.getRole() in (pyatspi.ROLE_FRAME, pyatspi.ROLE_PANEL,
                                                                       pyatspi.ROLE_FILLER)],
              "the About box has no nameless frames")
        press(named(about, "OK", pyatspi.ROLE_PUSH_BUTTON))
    finally:
        program.terminate()
        program.wait(timeout=PATIENCE)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
