"""A whole graph entered as a screen reader user does it, read through the accessibility tree: the
grid's context menu, opened with the menu key and gone through with the arrow keys, offers
«Ввести граф…»; its dialog names its field
and buttons; a screen reader's "set text" on the field and a press of «Ввести» enter the graph
without a key pressed; a wrong text brings the error box, announced as an alert, and leaves the
dialog open with the text as it was set; «Отмена» closes it; an example from the same menu's
«Примеры» fills the grid; a count set by mistake is undone by the same menu's «Отменить»; the graph
copied out as text and pasted back by the same menu comes back whole; «Лист заданий…» from the
same menu opens its dialog with every control named, and its «Закрыть» closes it; the butterfly
solved and played back by the picture's buttons is heard stuck at 1 with the right wing spliced in
at 3, the open calls read as a line and the answer list's caret on the line just written, the list
whole.

Run by atspi_under_xvfb.sh with the program started.
"""

import pyatspi
from atspi_tree import (activate, application, expect, find, find_all, keys, matrix, press, pump,
                        run, wait_for)
from eulerpath_atspi import (DIALOG_CAPTION, InputWindow, choose_in_grid_menu, enter_typed,
                             open_dialog)

LOOP_ERROR = "Строка 1: петля 1-1: ребро не может соединять вершину с самой собой."


def check():
    app = application("eulerpath")
    window = InputWindow(app)
    form2, grid, count, events = window.form2, window.grid, window.count, window.events

    dialog, field = open_dialog(app, events, form2, grid)
    for caption in ("Ввести", "Отмена"):
        find(dialog, "push button", caption)
    print("named: the dialog, its field and its buttons")
    # A square with one diagonal, set as a screen reader sets a text: no key is pressed.
    enter_typed(app, dialog, field, "1-2, 2-3, 3-4, 4-1\n1-3")
    wait_for("the square with a diagonal in the grid",
             lambda: matrix(grid) == "0111/1010/1101/1010" and
             count.queryText().getText(0, -1) == "4")
    print("entered through the dialog:", matrix(grid))

    dialog, field = open_dialog(app, events, form2, grid)
    expect(field.queryText().getText(0, -1) == "1-2, 1-3, 1-4, 2-3, 3-4",
           f"the dialog opened with {field.queryText().getText(0, -1)!r}")
    expect(field.queryEditableText().setTextContents("1-1"), "the field took no text")
    press(find(dialog, "push button", "Ввести"))
    alert = wait_for("the error box",
                     lambda: next((a for a in find_all(app, "alert")
                                   if LOOP_ERROR in [label.name for label in find_all(a, "label")]),
                                  None))
    press(find(alert, "push button", "OK"))
    wait_for("the error box to close", lambda: not find_all(app, "alert"))
    dialog = find(app, "dialog", DIALOG_CAPTION)
    expect(field.queryText().getText(0, -1) == "1-1",
           f"after the error the field reads {field.queryText().getText(0, -1)!r}")
    expect(matrix(grid) == "0111/1010/1101/1010", f"after the error the grid reads {matrix(grid)}")
    press(find(dialog, "push button", "Отмена"))
    wait_for("the dialog to close", lambda: not find_all(app, "dialog", DIALOG_CAPTION))
    print("a wrong text: error box announced, the text kept, nothing changed")

    choose_in_grid_menu(events, form2, grid, "Примеры", "Бабочка")
    wait_for("the butterfly in the grid",
             lambda: matrix(grid) == "01100/10100/11011/00101/00110" and
             count.queryText().getText(0, -1) == "5")
    print("example from the grid's menu:", matrix(grid))

    def count_set(n):
        """The count set as a screen reader sets a text: the matrix is reset to n vertices."""
        expect(count.queryEditableText().setTextContents(str(n)), "the count took no text")
        zeros = "/".join(["0" * n] * n)
        wait_for(f"the matrix reset to {n} vertices", lambda: matrix(grid) == zeros)

    def butterfly_back(how):
        wait_for(f"the butterfly {how}",
                 lambda: matrix(grid) == "01100/10100/11011/00101/00110" and
                 count.queryText().getText(0, -1) == "5")

    # A count set by mistake, and «Отменить» from the same menu.
    count_set(3)
    choose_in_grid_menu(events, form2, grid, "Отменить")
    butterfly_back("back")
    print("a count change undone from the grid's menu:", matrix(grid))

    # Copied out as text, the matrix cleared, and pasted back, all from the same menu.
    choose_in_grid_menu(events, form2, grid, "Копировать граф как текст")
    count_set(2)
    choose_in_grid_menu(events, form2, grid, "Вставить граф")
    butterfly_back("pasted back")
    print("copied as text and pasted back from the grid's menu:", matrix(grid))

    # «Лист заданий…» from the same menu: every control of its dialog named, «Закрыть» pressed.
    choose_in_grid_menu(events, form2, grid, "Лист заданий…")
    sheet = find(app, "dialog", "Лист заданий")
    spins = [node.name for node in find_all(sheet, "spin button")]
    for start in ("Сколько графов", "Вершин от", "Вершин до", "Вариант", "Вариантов"):
        expect(any(name.startswith(start) for name in spins), f"no spin button {start}: {spins}")
    for kind in ("с эйлеровым циклом", "с эйлеровым путём", "без эйлерова цикла и пути",
                 "Первое задание — граф из окна ввода", "Печатать и ответы"):
        find(sheet, "check box", kind)
    for caption in ("Сохранить PDF…", "Печать…"):
        find(sheet, "push button", caption)
    press(find(sheet, "push button", "Закрыть"))
    wait_for("the worksheet dialog to close", lambda: not find_all(app, "dialog", "Лист заданий"))
    print("the worksheet dialog: every control named, closed by its button")

    # The butterfly solved and its search played back by the buttons' actions: the walk round the
    # left wing is stuck at 1, and the right wing is heard spliced in at 3.
    press(find(form2, "push button", "Проверка"))
    alert = wait_for("the verdict box", lambda: next(iter(find_all(app, "alert")), None))
    press(find(alert, "push button", "OK"))
    wait_for("the verdict box to close", lambda: not find_all(app, "alert"))
    press(find(form2, "push button", "Решить задачу"))
    answer = find(find(app, None, "Ответ"), "text", "Конечный список рёбер")
    activate(form2, 5, 5)
    keys("F2")
    form5 = find(app, None, "Рисунок графа")
    drawing = find(form5, None, "Граф является Эйлеровым по 1 теореме")

    def pressed_when_enabled(name):
        button = find(form5, "push button", name)
        wait_for(f"«{name}» enabled", lambda: button.getState().contains(pyatspi.STATE_ENABLED))
        press(button)

    pressed_when_enabled("В начало")
    wait_for("step 0 read", lambda: drawing.description.startswith("Шаг 0 из 13: "))
    heard = {}
    for step in range(1, 9):
        pressed_when_enabled("Шаг вперёд")
        heard[step] = wait_for(f"step {step} read", lambda: next(
            (line for line in drawing.description.split("\n")
             if line.startswith(f"Шаг {step} из 13: ")), None))
    expect("только пока" in heard[4] and "вклеен" in heard[4] and "вершине 3" in heard[4]
           and "вершина 1 закончена" in heard[4],
           f"stuck at 1 the drawing reads {heard[4]!r}")
    expect("вернулся" not in heard[5], f"after the way back the drawing reads {heard[5]!r}")
    expect(heard[8].startswith("Шаг 8 из 13: обход 3 → 4 → 5 → 3 вклеен в маршрут между 3 и 1.")
           and heard[8].endswith("в список добавлена строка 1-3"),
           f"at the splice the drawing reads {heard[8]!r}")
    calls = "Ещё не закончены: 1 → 2 → 3 → 4 → 5"
    find(form5, "label", calls)
    expect(calls in drawing.description.split("\n"),
           f"the drawing's description holds no {calls!r}: {drawing.description!r}")
    text = answer.queryText()
    line = text.getTextAtOffset(text.caretOffset, pyatspi.TEXT_BOUNDARY_LINE_START)[0].strip()
    expect(line == "1-3", f"at the splice the answer list's caret is on {line!r}")
    expect(text.getText(0, -1).split() == ["1-3", "3-5", "5-4", "4-3", "3-2", "2-1"],
           f"the answer list reads {text.getText(0, -1)!r} while played back")
    print("the butterfly played back:", heard[4], "/", heard[8], "/", calls)


if __name__ == "__main__":
    run(check)
