"""«Проверь себя» as a screen reader works it, through the accessibility tree (AT-SPI).

The grid's context menu, followed by its showing event, starts a round at size 2; the answer field
is found in the window by its name, which says the letters of the cell asked («Ответ: B × a»);
each answer is set as a screen reader sets a text, without a key (one of them inserted a digit at
a time, which is answered after a pause), and the live label and the count under the list say
what it got. One wrong answer is set first (asked again), then every product:
the table ends full, the summary names the time, the count and the mistake, and Escape ends the
round with the table rebuilt and the window at its designed size again.

Run by atspi_under_xvfb.sh with the program started.
"""

import pyatspi
from atspi_tree import (Events, Popups, activate, application, expect, find, find_all, keys, press,
                        pump, run, wait_for)


def table_text(grid):
    """The products the grid shows, rows joined by "/" ("." for an empty cell)."""
    table = grid.queryTable()
    return "/".join(" ".join(table.getAccessibleAt(r, c).name or "."
                             for c in range(1, table.nColumns)) for r in range(1, table.nRows))


def label_names(window):
    return [label.name for label in find_all(window, "label")]


def check():
    app = application("timestable")
    window = find(app, None, "Таблица умножения")
    grid = find(window, "table", "Таблица произведений")
    wait_for("the table of size 2", lambda: table_text(grid) == "1 2/2 4")
    activate(window, 293, 5)
    wait_for("focus on the grid", lambda: grid.getState().contains(pyatspi.STATE_FOCUSED))

    popups = Popups()
    keys("Menu")
    item = wait_for("«Проверь себя» in the grid's menu", lambda: popups.item("Проверь себя"))
    popups.close()
    focus = Events("focus:")
    press(item)
    field = wait_for("the answer field", lambda: next(
        (f for f in find_all(window) if f.name.startswith("Ответ: ")), None))
    wait_for("the answer field to take the focus",
             lambda: field.getState().contains(pyatspi.STATE_FOCUSED))
    wait_for("the focus heard on the answer field",
             lambda: any(seen[2].startswith("Ответ: ") for seen in focus.seen))
    focus.close()
    wait_for("the table blanked", lambda: table_text(grid) == ". ./. .")
    grown = window.queryComponent().getSize()
    expect(grown[0] == 297 and grown[1] > 323, f"during the round the window is {grown}")
    expect("Верно 0 из 3, осталось 3" in label_names(window),
           f"the labels say {label_names(window)}")
    print("round started from the menu:", field.name)

    answers = 0
    wrong_once = False
    while answers < 3:
        asked = wait_for("a question", lambda: field.name if field.name.startswith("Ответ: ")
                         and field.getState().contains(pyatspi.STATE_SHOWING) else None)
        column, row = asked[len("Ответ: "):].split(" × ")
        a, b = ord(column) - ord("A") + 1, ord(row) - ord("a") + 1
        # Each unanswered cell reads as its letters.
        cell = grid.queryTable().getAccessibleAt(b, a)
        expect(cell.description == f"{column} × {row}", f"the cell asked reads {cell.description!r}")
        if not wrong_once:
            wrong_once = True
            expect(field.queryEditableText().setTextContents(str(a * b + 1)),
                   "the field took no text")
            wait_for("the first wrong try said",
                     lambda: "Неверно, попробуйте ещё раз" in label_names(window))
            expect(field.name == asked, f"after a wrong try the field asks {field.name!r}")
        if answers == 1:
            # Inserted a character at a time, as some tools type: answered after a pause.
            for digit in str(a * b):
                expect(field.queryEditableText().insertText(
                    field.queryText().characterCount, digit, 1), "the field took no digit")
        else:
            expect(field.queryEditableText().setTextContents(str(a * b)),
                   "the field took no text")
        answers += 1
        if answers < 3:
            said = f"Верно: {column} × {row} = {a} × {b} = {a * b}"
            wait_for(f"«{said}»", lambda: said in label_names(window))
            wait_for("the count", lambda: f"Верно {answers} из 3, осталось {3 - answers}"
                     in label_names(window))
            print("answered:", said)

    wait_for("the table full", lambda: table_text(grid) == "1 2/2 4")
    summary = wait_for("the summary", lambda: [n for n in label_names(window)
                                               if n.startswith("Готово! Время ")])
    wait_for("the count of the round", lambda: "С первого раза верно 2 из 3" in label_names(window))
    mistakes = [n for n in label_names(window) if n.startswith("Ошибки: ")]
    expect(len(mistakes) == 1, f"the mistakes read {mistakes}")
    again = find(window, "push button", "Ещё раз — только ошибки")
    print("summary:", summary[0], "/", mistakes[0], "/", again.name)

    # The menu closed by its item's action leaves the keyboard with no window on this bare
    # display: a click on the window's background, as a user's, gives it back.
    left, top = window.queryComponent().getPosition(pyatspi.DESKTOP_COORDS)
    pyatspi.Registry.generateMouseEvent(left + 293, top + 5, pyatspi.MOUSE_B1C)
    pump(0.3)
    keys("Escape")
    # The round over, the window shrinks back to its designed size.
    wait_for("the round to end", lambda: window.queryComponent().getSize() == (297, 323))
    wait_for("the table rebuilt", lambda: table_text(grid) == "1 2/2 4")
    sentence = grid.queryTable().getAccessibleAt(1, 2).description
    expect(sentence == "B × a = 2 × 1 = 2", f"after the round the cell reads {sentence!r}")
    print("Escape ended the round; the table reads as before")


if __name__ == "__main__":
    run(check)
