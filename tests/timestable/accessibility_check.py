"""timestable as a screen reader meets it, read through the accessibility tree.

The grid and the size list are named; every product cell reports its letters as row and column
headers; a step down the size list rebuilds the table, and its new cells report theirs; every
product cell is described by its sentence ("C × b = 3 × 2 = 6"), and a keyboard move is heard as
the new current cell with its sentence, which says that the move blanked it. A step in the grid
blanks a product with its mirror; F1 opens the help window, which reads as text, and Escape closes
it with the table as it was; the grid's context menu opens the about box, an alert that names the
program and its version, closed with its OK button.

Run by atspi_under_xvfb.sh with the program started.
"""

import pyatspi
from atspi_tree import (Events, activate, application, cell_description, cell_headers, expect, find,
                        find_all, keys, press, run, wait_for)

HIDDEN = " (скрыто, выберите другой размер, чтобы вернуть)"


def table_text(grid):
    """The products the grid shows (row 0 and column 0 are the letters), rows joined by "/"."""
    table = grid.queryTable()
    return "/".join(" ".join(table.getAccessibleAt(r, c).name for c in range(1, table.nColumns))
                    for r in range(1, table.nRows))


def texts(node):
    """The texts of the objects under `node` that have a text interface."""
    found = []
    for each in find_all(node):
        try:
            found.append(each.queryText().getText(0, -1))
        except NotImplementedError:
            pass
    return found


def heard_table(grid, size):
    """The cells of a size-`size` table that do not read as they should: (name, row header,
    column header) of each, with what they should read."""
    wrong = []
    for row in range(1, size + 1):
        for column in range(1, size + 1):
            heard = cell_headers(grid, row, column)
            wanted = (str(row * column), chr(96 + row), chr(64 + column))
            if heard != wanted:
                wrong.append(f"row {row}, column {column}: {heard}, not {wanted}")
    return wrong


def sentences(grid, size):
    """The cells of a size-`size` table whose description is not their sentence."""
    wrong = []
    for row in range(1, size + 1):
        for column in range(1, size + 1):
            heard = cell_description(grid, row, column)
            wanted = f"{chr(64 + column)} × {chr(96 + row)} = {column} × {row} = {column * row}"
            if heard != wanted:
                wrong.append(f"row {row}, column {column}: {heard!r}, not {wanted!r}")
    return wrong


def expect_table(grid, size):
    """Waits for the size-`size` table and checks that every product cell reports its letters."""
    wait_for(f"the table of size {size}", lambda: grid.queryTable().nRows == size + 1
             and cell_headers(grid, 1, 1)[0] == "1")
    wrong = heard_table(grid, size)
    expect(not wrong, "cells read (name, row header, column header) " + "; ".join(wrong))


def check():
    app = application("timestable")
    window = find(app, None, "Таблица умножения")
    grid = find(window, "table", "Таблица произведений")
    sizes = find(window, "combo box", "Размер таблицы")
    expect_table(grid, 2)
    print("named: grid, size list; cell headers of size 2")

    activate(window, 293, 5)  # right of the grid, above the list
    expect(sizes.queryComponent().grabFocus(), "the size list took no focus")
    wait_for("focus on the size list", lambda: sizes.getState().contains(pyatspi.STATE_FOCUSED))
    keys("Down")
    expect_table(grid, 3)
    print("cell headers of size 3")
    wrong = sentences(grid, 3)
    expect(not wrong, "cells described " + "; ".join(wrong))
    print("sentence of column 3, row 2:", cell_description(grid, 2, 3))

    events = Events("focus:", described=True)
    keys("Tab")  # from the size list to the grid, its current cell column 1, row 1
    wait_for("focus on the grid", lambda: grid.getState().contains(pyatspi.STATE_FOCUSED))
    keys("Right")
    heard = ("focus:", "table cell", "0", "B × a = 2 × 1 = 2" + HIDDEN)
    wait_for(f"the new current cell heard as {heard}", lambda: heard in events.seen)
    events.close()
    mirror = cell_description(grid, 2, 1)
    expect(mirror == "A × b = 1 × 2 = 2" + HIDDEN, f"the blanked mirror cell is described {mirror!r}")
    print("keyboard move heard:", heard[3])

    # That step right from the first product blanked it and its mirror.
    blanked = "1 0 3/0 4 6/3 6 9"
    wait_for("the step to blank 1 × 2 and 2 × 1", lambda: table_text(grid) == blanked)

    keys("F1")
    help_window = find(app, None, "Помощь")
    wait_for("the help window to become active",
             lambda: help_window.getState().contains(pyatspi.STATE_ACTIVE))
    text = wait_for("the help text", lambda: next(
        (t for t in texts(help_window) if "3\u00a0×\u00a04\u00a0=\u00a04\u00a0×\u00a03" in t),
        None))
    print("help:", text.split("\n")[0])
    keys("Escape")
    wait_for("the help window to close",
             lambda: not help_window.getState().contains(pyatspi.STATE_SHOWING))
    activate(window, 293, 5)
    expect(table_text(grid) == blanked, f"after the help the table reads {table_text(grid)}")
    print("help opened with F1 and closed with Escape; the table kept its blanks")

    # The grid kept the focus through the help; the menu key opens its context menu, which the
    # tree lists nowhere (a popup): a screen reader learns of it from its event.
    wait_for("focus on the grid", lambda: grid.getState().contains(pyatspi.STATE_FOCUSED))
    events = Events("object:state-changed:showing")
    keys("Menu")
    menu = wait_for("the grid's context menu", lambda: next(
        (source for seen, source in zip(events.seen, events.sources) if seen[1] == "popup menu"),
        None))
    events.close()
    items = [item.name for item in find_all(menu, "menu item")]
    expect(items == ["Проверь себя", "Проверь себя: только трудные", "Помощь", "О программе",
                     "Крупнее", "Мельче", "Обычный размер"],
           f"the grid's context menu holds {items}")
    press(find(menu, "menu item", "О программе"))
    about = find(app, "alert", "О программе")
    said = [label.name for label in find_all(about, "label")]
    expect(any("Таблица умножения" in name and "Версия 1.0.0" in name for name in said),
           f"the about box says {said}")
    press(find(about, "push button", "OK"))
    wait_for("the about box to close", lambda: not find_all(app, "alert"))
    expect(table_text(grid) == blanked, f"after the about box the table reads {table_text(grid)}")
    print("about box:", said[0].replace("\n", " / ") if said else "")


if __name__ == "__main__":
    run(check)
