#!/usr/bin/python3
# Reads the course host's main menu as a screen reader does, through AT-SPI, and says what is missing: the
# trees by their names with their units as items, and every picture button as a push button by its name.
#
#     atspi-menu.py <seconds to wait for the menu>
import sys
import time

import pyatspi

BUTTONS = ["Help", "Culture Tips", "Learning Strategies", "Dictionary", "Notes", "Progress Report",
           "Tutorial", "User ID", "User Manual", "Language Products", "Exit"]
UNITS = ["Greetings", "Travel", "Food"]
# The first unit is open: Return on it, where the menu put the focus, opened it.
LESSONS = ["Saying hello"]


def walk(node, depth=0):
    if node is None or depth > 40:
        return
    yield node
    for index in range(node.childCount):
        yield from walk(node.getChildAtIndex(index), depth + 1)


def program():
    desktop = pyatspi.Registry.getDesktop(0)
    for index in range(desktop.childCount):
        app = desktop.getChildAtIndex(index)
        if app is not None and app.name == "coursehost":
            return app
    return None


def read_menu():
    app = program()
    if app is None:
        return None
    trees = {}
    buttons = set()
    for node in walk(app):
        role = node.getRole()
        if role in (pyatspi.ROLE_TREE, pyatspi.ROLE_TREE_TABLE):
            trees[node.name] = [item.name for item in walk(node) if item is not node]
        elif role == pyatspi.ROLE_PUSH_BUTTON:
            buttons.add(node.name)
    return trees, buttons


def main():
    deadline = time.time() + float(sys.argv[1])
    missing = ["the program"]
    while time.time() < deadline:
        found = read_menu()
        if found is not None:
            trees, buttons = found
            missing = [f"tree {name}" for name in ("Units", "Lessons") if name not in trees]
            units = " | ".join(trees.get("Units", []))
            missing += [f"unit {unit}" for unit in UNITS if unit not in units]
            lessons = " | ".join(trees.get("Lessons", []))
            missing += [f"lesson {lesson}" for lesson in LESSONS if lesson not in lessons]
            missing += [f"button {name}" for name in BUTTONS if name not in buttons]
            if not missing:
                print("trees:", {name: [item for item in items if item] for name, items in trees.items()})
                print("push buttons:", sorted(buttons))
                return 0
        time.sleep(1)
    print("not found through AT-SPI:", ", ".join(missing), file=sys.stderr)
    app = program()
    for node in walk(app) if app is not None else []:
        print(f"  {node.getRoleName()}: {node.name!r}", file=sys.stderr)
    return 1


sys.exit(main())
