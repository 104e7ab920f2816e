"""The eulerpath input window as a screen reader user reaches it, for the accessibility runs: the
window opened from the main menu, the grid's context menu gone through by keys, and a graph typed
in «Ввести граф…».
"""

import pyatspi
from atspi_tree import (Events, activate, expect, find, find_all, keys, labels_of, press, pump,
                        wait_for)

MAIN_CAPTION = "Программа нахождения эйлерова пути в графе"
INPUT_CAPTION = "Нахождение эйлерова пути в графе"
DIALOG_CAPTION = "Ввести граф"


class InputWindow:
    """«Решить задачу» taken in the main window: the input window, its grid and its count's field,
    and the focus events a screen reader hears from then on."""

    def __init__(self, app):
        self.app = app
        self.main = find(app, "frame", MAIN_CAPTION)
        press(find(self.main, "menu item", "Решить задачу"))
        self.form2 = find(app, None, INPUT_CAPTION)
        self.grid = find(self.form2, "table", "Матрица смежности")
        self.count = find(find(self.form2, "combo box", "Количество вершин"), "text")
        self.events = Events("focus:")


def open_grid_menu(events, form2, grid):
    """Puts the focus on the grid, as Tab goes round the window's controls, and opens its context
    menu with the menu key; what was heard before is forgotten."""
    activate(form2, 5, 5)
    for _ in range(5):
        if grid.getState().contains(pyatspi.STATE_FOCUSED):
            break
        keys("Tab")
        pump(0.2)
    wait_for("focus on the grid", lambda: grid.getState().contains(pyatspi.STATE_FOCUSED))
    events.seen.clear()
    keys("Menu")


def choose_in_grid_menu(events, form2, grid, *names):
    """Opens the grid's context menu with the menu key and goes down it to the item `names[0]`,
    into its submenu and down to `names[1]`, and so on, then takes the last one with Return, as a
    keyboard user does, hearing each item as it is focused."""
    open_grid_menu(events, form2, grid)
    for depth, name in enumerate(names):
        def focused():
            return events.seen and events.seen[-1][1:] == ("menu item", name)
        for _ in range(16):
            if focused():
                break
            keys("Down")
            pump(0.1)
        wait_for(f"focus on the menu item {name!r}", focused, 3)
        keys("Right" if depth + 1 < len(names) else "Return")


def open_dialog(app, events, form2, grid):
    choose_in_grid_menu(events, form2, grid, "Ввести граф…")
    dialog = find(app, "dialog", DIALOG_CAPTION)
    field = find(dialog, "text", "Граф")
    expect(labels_of(field) and "матрица" in labels_of(field)[0],
           f"the dialog's field is labelled by {labels_of(field)}")
    return dialog, field


def enter_typed(app, dialog, field, text):
    """`text` set in the dialog's field as a screen reader sets it (no key pressed), «Ввести»
    pressed, and the dialog closed by it."""
    expect(field.queryEditableText().setTextContents(text), "the field took no text")
    press(find(dialog, "push button", "Ввести"))
    wait_for("the dialog to close", lambda: not find_all(app, "dialog", DIALOG_CAPTION))
