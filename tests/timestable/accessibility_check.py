"""timestable as a screen reader meets it, read through the accessibility tree: the grid and the
size list are named; every product cell reports its letters as row and column headers; a step down
the size list rebuilds the table, and its new cells report theirs; every product cell is described
by its sentence ("C × b = 3 × 2 = 6"), and a keyboard move is heard as the new current cell with
its sentence, which says that the move blanked it.

Run by atspi_under_xvfb.sh with the program started.
"""

import pyatspi
from atspi_tree import (Events, activate, application, cell_description, cell_headers, expect, find,
                        keys, run, wait_for)

HIDDEN = " (скрыто, выберите другой размер, чтобы вернуть)"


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


if __name__ == "__main__":
    run(check)
