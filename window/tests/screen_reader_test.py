# SPDX-License-Identifier: MIT
"""The real program as a screen reader finds it, through AT-SPI: presses
"Calcola" by its action, with 12 V, 1 A and 10 % in the fields, and reads
"Cosa comprare": a section named by its title, its heading, the line of
inputs, and a table of a row for each figure, the label the row's header and
the figure with its why the cell; and it listens for what the program tells
a screen reader after the press: the few things to buy. Then a negative voltage: the notice, and no table.
Prints the panel's tree after each press.

usage: /usr/bin/python3 screen_reader_test.py PROGRAM
   (in an X server, within a D-Bus session whose accessibility bus runs)
"""

import os
import subprocess
import sys
import time

import pyatspi

TITLE = "Cosa comprare"


def fail(message):
    print(f"FAIL: {message}", file=sys.stderr)
    sys.exit(1)


def eventually(find, what, seconds=10):
    """What find() gives, once it gives something, within the seconds."""
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        found = find()
        if found:
            return found
        time.sleep(0.1)
    fail(f"no {what}")


def descendants(node):
    for index in range(node.childCount):
        child = node.getChildAtIndex(index)
        if child is not None:
            yield child
            yield from descendants(child)


def named(application, name, role=None):
    return next((node for node in descendants(application)
                 if node.name == name and (role is None or node.getRole() == role)), None)


def tree(node, depth=0):
    """The panel as lines: each part's role and name, a table's rows."""
    lines = [f"{'  ' * depth}{node.getRoleName()}: {node.name}"]
    if node.getRole() == pyatspi.ROLE_TABLE:
        table = node.queryTable()
        for row in range(table.nRows):
            header, cell = table.getRowHeader(row), table.getAccessibleAt(row, 1)
            lines.append(f"{'  ' * (depth + 1)}row {row}: {header.getRoleName()} \"{header.name}\", "
                         f"{cell.getRoleName()} \"{cell.name}\"")
        return lines
    for index in range(node.childCount):
        lines += tree(node.getChildAtIndex(index), depth + 1)
    return lines


def set_text(application, name, text):
    field = eventually(lambda: named(application, name), f"field {name}")
    field.queryEditableText().setTextContents(text)


def main():
    program = sys.argv[1]
    told = []

    def heard(event):
        # The panel's description, which holds what it tells, changes; from
        # Qt 6.8 it is announced too.
        if event.type.startswith("object:announcement"):
            told.append(str(event.any_data))
        elif event.type == "object:property-change:accessible-description" and event.source.name == TITLE:
            told.append(event.source.description)

    pyatspi.Registry.registerEventListener(heard, "object:announcement",
                                           "object:property-change:accessible-description")
    running = subprocess.Popen([program], env={**os.environ, "QT_LINUX_ACCESSIBILITY_ALWAYS_ON": "1"})
    try:
        desktop = pyatspi.Registry.getDesktop(0)
        application = eventually(lambda: next((app for app in desktop if app is not None
                                               and app.name == "calcolo-condensatore"), None), "application")
        panel = eventually(lambda: named(application, TITLE, pyatspi.ROLE_SECTION), "panel")
        before = tree(panel)
        if any("table" in line for line in before):
            fail(f"a table before any press: {before}")

        for name, text in (("Immettere valore di tensione (V)", "12"), ("Immettere valore di corrente (A)", "1"),
                           ("Immettere % ondulazione (%)", "10")):
            set_text(application, name, text)
        calcola = eventually(lambda: named(application, "Calcola", pyatspi.ROLE_PUSH_BUTTON), "Calcola")
        calcola.queryAction().doAction(0)
        table = eventually(lambda: next((node for node in descendants(panel) if node.getRole() == pyatspi.ROLE_TABLE),
                                        None), "table after the press")
        lines = tree(panel)
        print("\n".join(lines))
        rows = table.queryTable()
        if rows.nRows != 17 or rows.nColumns != 2:
            fail(f"a table of {rows.nRows} rows and {rows.nColumns} columns")
        header, cell = rows.getRowHeader(0), rows.getAccessibleAt(0, 1)
        if header.name != "Condensatore per un resistore" or not cell.name.startswith("10000\u00a0uF (E12); almeno"):
            fail(f"the first row reads {header.name!r}, {cell.name!r}")
        if header.getRole() != pyatspi.ROLE_TABLE_ROW_HEADER or cell.getRole() != pyatspi.ROLE_TABLE_CELL:
            fail(f"the first row's roles are {header.getRoleName()} and {cell.getRoleName()}")
        # What it tells is the shopping line, the few things to buy.
        expected = f"{TITLE}: Da comprare: condensatore 10000\u00a0uF 25\u00a0V"
        eventually(lambda: any(said.startswith(expected) for said in told),
                   f"announcement {expected!r}; heard {told}")

        told.clear()
        set_text(application, "Immettere valore di tensione (V)", "-12")
        calcola.queryAction().doAction(0)
        eventually(lambda: any(line.endswith("Nessun consiglio: tensione, corrente e ondulazione devono essere "
                                             "maggiori di zero, l'ondulazione minore del 100 %.")
                               for line in tree(panel)), "the notice")
        if any("table" in line for line in tree(panel)):
            fail("a table beside the notice")
        eventually(lambda: any(said.startswith(f"{TITLE}: Nessun consiglio") for said in told),
                   f"the notice announced; heard {told}")
        print("\n".join(tree(panel)))
    finally:
        running.terminate()
        running.wait()
    print("PASS")


if __name__ == "__main__":
    main()
