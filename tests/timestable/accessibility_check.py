"""timestable as a screen reader meets it, read through the accessibility tree: the grid and the
size list are named; every product cell reports its letters as row and column headers; a step down
the size list rebuilds the table, and its new cells report theirs.

Run by atspi_under_xvfb.sh with the program started.
"""

import pyatspi
from atspi_tree import activate, application, cell_headers, expect, find, keys, run, wait_for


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


if __name__ == "__main__":
    run(check)
