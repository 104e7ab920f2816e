"""Reading a running program through the accessibility tree (AT-SPI), as a screen reader does.

The checks find objects by role and name, press buttons and menu items through their actions,
and record the events the program sends. Every lookup is retried until a deadline, since the tree
fills in while windows open. A failed expectation raises CheckFailed with what was found instead.
"""

import sys
import time

import pyatspi
from gi.repository import GLib


class CheckFailed(Exception):
    pass


def pump(seconds):
    """Runs the main loop for `seconds`, so that events arrive."""
    context = GLib.MainContext.default()
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        while context.pending():
            context.iteration(False)
        time.sleep(0.02)


def wait_for(what, probe, seconds=10):
    """Calls `probe` until it returns something true, pumping events in between; returns that.
    Errors of the tree (an object going away while read) count as "not yet"."""
    end = time.monotonic() + seconds
    last_error = None
    while True:
        try:
            found = probe()
            if found:
                return found
        except Exception as error:  # noqa: BLE001 - the tree changes under the reader
            last_error = error
        if time.monotonic() >= end:
            raise CheckFailed(f"no {what} within {seconds} s" +
                              (f" (last error: {last_error})" if last_error else ""))
        pump(0.1)


def children(node):
    return [node.getChildAtIndex(i) for i in range(node.childCount)]


def find_all(node, role=None, name=None, limit=2000):
    """The objects under `node` (itself included) with the role name and accessible name given."""
    found, stack = [], [node]
    while stack and limit > 0:
        current = stack.pop()
        limit -= 1
        if current is None:
            continue
        if (role is None or current.getRoleName() == role) and (name is None or
                                                                current.name == name):
            found.append(current)
        # A table's cells are read through its table interface, not walked.
        if current.getRoleName() != "table":
            stack.extend(reversed(children(current)))
    return found


def find(node, role=None, name=None, seconds=10):
    """The first object under `node` with that role and name, waiting for it to appear."""
    return wait_for(f"{role or 'object'} named {name!r}",
                    lambda: next(iter(find_all(node, role, name)), None), seconds)


def application(name, seconds=15):
    """The running program whose accessible name (its executable's name) is `name`."""
    desktop = pyatspi.Registry.getDesktop(0)
    return wait_for(f"application {name!r} on the accessibility bus",
                    lambda: next((app for app in children(desktop) if app and app.name == name),
                                 None), seconds)


def press(node):
    """Runs the object's first action ("Press" for buttons and menu items)."""
    action = node.queryAction()
    if action.nActions < 1 or not action.doAction(0):
        raise CheckFailed(f"{node.getRoleName()} {node.name!r} could not be pressed")


KEYS = {"Down": 0xFF54, "Right": 0xFF53, "Home": 0xFF50, "Delete": 0xFFFF, "Tab": 0xFF09,
        "F1": 0xFFBE, "F2": 0xFFBF, "Escape": 0xFF1B, "Menu": 0xFF67, "Return": 0xFF0D, "s": 0x73,
        **{str(digit): 0x30 + digit for digit in range(10)}}
CONTROL_MASK = 1 << 2
SHIFT_MASK = 1 << 0


def keys(*names):
    """Presses and releases each key in turn, as from the keyboard, into the focused window."""
    for name in names:
        pyatspi.Registry.generateKeyboardEvent(KEYS[name], None, pyatspi.KEY_SYM)
        pump(0.05)


def control_key(name, shift=False):
    """Presses and releases the key `name` with Control (and Shift, when `shift`) held, as from
    the keyboard."""
    mask = CONTROL_MASK | (SHIFT_MASK if shift else 0)
    pyatspi.Registry.generateKeyboardEvent(mask, None, pyatspi.KEY_LOCKMODIFIERS)
    try:
        keys(name)
    finally:
        pyatspi.Registry.generateKeyboardEvent(mask, None, pyatspi.KEY_UNLOCKMODIFIERS)


def activate(window, x, y):
    """Makes `window` the active window unless it is already, as a click on its background at
    (x, y) of its client area does. A window manager need not focus a window that opened, or
    came back when a box closed, without any input from the keyboard or the mouse."""
    if window.getState().contains(pyatspi.STATE_ACTIVE):
        return
    left, top = window.queryComponent().getPosition(pyatspi.DESKTOP_COORDS)
    pyatspi.Registry.generateMouseEvent(left + x, top + y, pyatspi.MOUSE_B1C)
    wait_for(f"{window.name!r} to become active",
             lambda: window.getState().contains(pyatspi.STATE_ACTIVE))


def related(node, relation_type):
    """The names of the objects `node` has a relation of that type to."""
    names = []
    for relation in node.getRelationSet():
        if relation.getRelationType() == relation_type:
            names += [relation.getTarget(i).name for i in range(relation.getNTargets())]
    return names


def labels_of(node):
    """The names of the labels that label `node` (labels whose buddy it is)."""
    return related(node, pyatspi.RELATION_LABELLED_BY)


def labelled_by(node):
    """The names of the objects the label `node` labels."""
    return related(node, pyatspi.RELATION_LABEL_FOR)


def cell_headers(table_node, row, column):
    """What a screen reader says of the cell at (row, column): its name, and the names of the row
    and column headers the table reports for it, found from the cell's place as a child."""
    table = table_node.queryTable()
    cell = table.getAccessibleAt(row, column)
    index = cell.getIndexInParent()
    at_row, at_column = table.getRowAtIndex(index), table.getColumnAtIndex(index)
    row_header, column_header = table.getRowHeader(at_row), table.getColumnHeader(at_column)
    return (cell.name, row_header.name if row_header else None,
            column_header.name if column_header else None)


def cell_description(table_node, row, column):
    """The description of the cell at (row, column): what a screen reader adds to its name."""
    return table_node.queryTable().getAccessibleAt(row, column).description


def matrix(table_node):
    """The names of the data cells (row 0 and column 0 are headers), rows joined by "/"."""
    table = table_node.queryTable()
    return "/".join("".join(table.getAccessibleAt(r, c).name for c in range(1, table.nColumns))
                    for r in range(1, table.nRows))


class Events:
    """Records the events of the given kinds ("window:activate", "object:state-changed:showing")
    as (kind, role, name) of their source, from the moment it is made; with `described`, as
    (kind, role, name, description), each read when the event arrived. `sources` holds the source
    objects in the same order, for what the tree does not list (a popup menu)."""

    def __init__(self, *kinds, described=False):
        self.seen = []
        self.sources = []
        self._kinds = kinds
        self._described = described
        pyatspi.Registry.registerEventListener(self._record, *kinds)
        pump(0.3)  # the program hears of the new listener over the bus

    def _record(self, event):
        self.sources.append(event.source)
        try:
            source = event.source
            seen = (event.type, source.getRoleName(), source.name)
            self.seen.append(seen + (source.description,) if self._described else seen)
        except Exception:  # noqa: BLE001 - a source gone before it was read
            self.seen.append((event.type, None, None) + ((None,) if self._described else ()))

    def close(self):
        pyatspi.Registry.deregisterEventListener(self._record, *self._kinds)


class Popups:
    """The popup menus that open from the moment it is made. A context menu is no child of its
    window in the tree: a screen reader learns of it from its showing event, as this does."""

    def __init__(self):
        self.shown = []
        pyatspi.Registry.registerEventListener(self._record, "object:state-changed:showing")
        pump(0.3)  # the program hears of the new listener over the bus

    def _record(self, event):
        try:
            if event.detail1 and event.source.getRoleName() == "popup menu":
                self.shown.append(event.source)
        except Exception:  # noqa: BLE001 - a source gone before it was read
            pass

    def item(self, name):
        """The item called `name` of the popup menus shown so far; None while there is none."""
        return next((item for popup in self.shown for item in find_all(popup, "menu item", name)),
                    None)

    def close(self):
        pyatspi.Registry.deregisterEventListener(self._record, "object:state-changed:showing")


def expect(condition, message):
    if not condition:
        raise CheckFailed(message)


def run(check):
    """Runs `check()`, printing its steps; exits 0 when it passed, 1 when it failed."""
    try:
        check()
    except CheckFailed as failure:
        print(f"FAILED: {failure}", file=sys.stderr)
        sys.exit(1)
    print("accessibility check passed")
