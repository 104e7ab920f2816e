"""The whole task of eulerpath as a screen reader user does it, read through the accessibility tree:
the main window's picture is described; the menu opens the input window; the count box, the grid
and the buttons are named from their labels; deleting the count text brings the error box,
announced as an alert with its text; a screen reader's "set text" on the count's edit field
resizes the grid, with no key pressed; the count is stepped to 3 with the arrow keys; every matrix
cell reports its row and column vertex numbers as headers; a triangle is entered with the arrow
keys; the verdict box is announced as an alert with its text; the answer list is named and holds
the edges; every window is a frame to a screen reader; F2 opens the picture of the graph, whose drawing reads the verdict, its reason and the
walk, and holds each vertex as a child named with its degree and placed where it is drawn; Ctrl+S
opens the save dialog, where a name set in the name field and "Сохранить" pressed save the picture
as the type picked says; the picture leaves with the input window, is offered unavailable in the
answer list's menu meanwhile, and comes back with the input window, which is the active one;
the playback's buttons, pressed through their actions, step the search to its end, the drawing
reading each step and the answer list's caret on each line as it is added; «Крупнее» in the grid's menu makes the input window a step larger, and Ctrl+0 gives back
its size.

Run by atspi_under_xvfb.sh with the program started.
"""

import os
import shutil
import tempfile

import pyatspi
from atspi_tree import (Events, Popups, activate, application, cell_headers, children, control_key,
                        expect, find, find_all, keys, labelled_by, labels_of, matrix, press, run,
                        wait_for)

MAIN_CAPTION = "Программа нахождения эйлерова пути в графе"
INPUT_CAPTION = "Нахождение эйлерова пути в графе"
BAD_COUNT_ERROR = "'''' is not a valid integer value."


def announced_box(app, events, text):
    """Waits for the box showing `text`: an alert, activated as a window, its text a label in it,
    the focus on its OK button. Closes it with OK and waits until it is gone."""
    alert = wait_for(f"alert box saying {text!r}",
                     lambda: next((a for a in find_all(app, "alert")
                                   if text in [label.name for label in find_all(a, "label")]),
                                  None))
    wait_for("window:activate of the alert",
             lambda: any(e[:2] == ("window:activate", "alert") for e in events.seen))
    wait_for("focus on the box's OK button",
             lambda: ("focus:", "push button", "OK") in events.seen)
    press(find(alert, "push button", "OK"))
    wait_for("the box to close", lambda: not find_all(app, "alert"))


def focus_count_box(form2, count):
    activate(form2, 5, 5)  # left of "Шаг 1"; a closed box may leave no window active
    expect(count.queryComponent().grabFocus(), "the count box took no focus")
    wait_for("focus on the count box", lambda: count.getState().contains(pyatspi.STATE_FOCUSED))


def check():
    app = application("eulerpath")
    main = find(app, "frame", MAIN_CAPTION)
    picture = find(main, "image")
    expect(picture.name == "Эйлеров путь в графе", f"the picture is named {picture.name!r}")
    expect("эйлеров" in picture.description,
           f"the picture's description is {picture.description!r}")
    events = Events("window:activate", "focus:")

    press(find(main, "menu item", "Решить задачу"))
    form2 = find(app, None, INPUT_CAPTION)
    count = find(form2, "combo box", "Количество вершин")
    expect(labels_of(count) == ["Введите количество вершин"],
           f"the count box is labelled by {labels_of(count)}")
    grid = find(form2, "table", "Матрица смежности")
    # Qt's tables report no label relation of their own; their label reports it.
    grid_label = find(form2, "label", "Введите элементы в матрицу смежности")
    expect(labelled_by(grid_label) == ["Матрица смежности"],
           f"the grid's label labels {labelled_by(grid_label)}")
    for caption in ("Проверка", "Решить задачу", "Выход"):
        find(form2, "push button", caption)
    print("named: picture, count box, grid, buttons")

    focus_count_box(form2, count)
    keys("Home", "Delete")
    announced_box(app, events, BAD_COUNT_ERROR)
    print("error box announced")

    # Set as a screen reader or voice control sets a text: the grid follows the count at once.
    edit = find(count, "text")
    for text in ("5", "1"):
        expect(edit.queryEditableText().setTextContents(text), f"the count took no text {text!r}")
        wait_for(f"a grid of {text} vertices after the count was set to {text}",
                 lambda: edit.queryText().getText(0, -1) == text
                 and grid.queryTable().nRows == int(text) + 1)
    print("count set through the edit field's text: 5 vertices, then 1")

    focus_count_box(form2, count)
    keys("Down", "Down")
    wait_for("count 3",
             lambda: edit.queryText().getText(0, -1) == "3" and grid.queryTable().nRows == 4)
    expect(count.name == "Количество вершин", f"the count box is now named {count.name!r}")
    for row in range(1, 4):
        for column in range(1, 4):
            heard = cell_headers(grid, row, column)
            expect(heard == ("0", str(row), str(column)),
                   f"the cell at row {row}, column {column} reads (name, row header, column "
                   f"header) {heard}")
    print("cell headers: every cell of 3 vertices")

    # From the count box to the grid (through "Выход"), then a triangle: 1-2, 1-3, 2-3.
    events.seen.clear()
    keys("Tab", "Tab")
    wait_for("focus on the grid", lambda: ("focus:", "table", "Матрица смежности") in events.seen)
    keys("Right", "Right", "Down")
    wait_for("the triangle", lambda: matrix(grid) == "011/101/110")
    wait_for("focus on the last cell entered, now reading 1",
             lambda: events.seen and events.seen[-1][1:] == ("table cell", "1"))
    events.seen.clear()

    press(find(form2, "push button", "Проверка"))
    announced_box(app, events, "Граф является Эйлеровым по 1 теореме")
    print("verdict box announced")

    press(find(form2, "push button", "Решить задачу"))
    form4 = find(app, None, "Ответ")
    answer = find(form4, "text", "Конечный список рёбер")
    expect(labels_of(answer) == ["Конечный список рёбер"],
           f"the answer list is labelled by {labels_of(answer)}")
    lines = wait_for("the edges", lambda: [
        line for line in answer.queryText().getText(0, -1).split("\n") if line])
    expect(len(lines) == 3 and all("-" in line for line in lines), f"the answer reads {lines}")
    print("answer list:", lines)

    activate(form4, 5, 5)
    keys("F2")
    form5 = find(app, None, "Рисунок графа")
    drawing = find(form5, None, "Граф является Эйлеровым по 1 теореме")
    expect("теореме" in drawing.description and "Эйлеров цикл: 1 → 2 → 3 → 1" in drawing.description,
           f"the picture's drawing is described as {drawing.description!r}")
    print("picture of the graph:", drawing.description.replace("\n", " / "))

    # Every window is announced as one: a frame (or a dialog), none a filler.
    for window, caption in ((main, MAIN_CAPTION), (form2, INPUT_CAPTION), (form4, "Ответ"),
                            (form5, "Рисунок графа")):
        expect(window.getRoleName() == "frame",
               f"the window {caption!r} has the role {window.getRoleName()!r}")
    roles = sorted({window.getRoleName() for window in children(app)})
    expect(set(roles) <= {"frame", "dialog", "alert"}, f"the windows have the roles {roles}")
    print("window roles:", roles)

    vertices = wait_for("the three vertices in the drawing",
                        lambda: children(drawing) if drawing.childCount == 3 else None)
    names = [vertex.name for vertex in vertices]
    expect(names == [f"Вершина {v}, степень 2, чётная" for v in (1, 2, 3)],
           f"the drawing's children are named {names}")
    roles = {vertex.getRoleName() for vertex in vertices}
    expect(roles == {"image"}, f"the vertices have the roles {roles}")
    area = drawing.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    centres = []
    for vertex in vertices:
        box = vertex.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        expect(box.width > 0 and box.height > 0 and area.x <= box.x and area.y <= box.y and
               box.x + box.width <= area.x + area.width and
               box.y + box.height <= area.y + area.height,
               f"{vertex.name} stands at {box.x},{box.y} {box.width}x{box.height}, not inside the "
               f"drawing at {area.x},{area.y} {area.width}x{area.height}")
        centres.append((box.x + box.width // 2, box.y + box.height // 2))
    # Vertex 1 on top, the others clockwise: 2 lower right, 3 lower left.
    (x1, y1), (x2, y2), (x3, y3) = centres
    expect(y1 < y2 and y1 < y3 and x3 < x1 < x2, f"the vertices stand at {centres}")
    print("vertices of the drawing:", "; ".join(names), "at", centres)

    # The search played back by the buttons' actions: the drawing reads the step it shows.
    def pressed_when_enabled(name):
        button = find(form5, "push button", name)
        wait_for(f"«{name}» enabled", lambda: button.getState().contains(pyatspi.STATE_ENABLED))
        press(button)

    pressed_when_enabled("В начало")
    steps = []
    while True:
        pressed_when_enabled("Шаг вперёд")
        prefix = f"Шаг {len(steps) + 1} из "

        def shown_step():
            # The drawing reads the step; at the last one it stands finished, as after the solve,
            # and the bar's line reads it.
            texts = drawing.description.split("\n") + [
                label.name for label in find_all(form5, "label")]
            return next((text for text in texts if text.startswith(prefix)), None)

        step = wait_for(f"step {len(steps) + 1} read", shown_step)
        steps.append(step)
        # A finished vertex's line is the one the answer list's caret stands on.
        if "добавлена строка " in step:
            added = step.rsplit(" ", 1)[1]
            text = answer.queryText()
            caret = text.caretOffset
            line = text.getTextAtOffset(caret, pyatspi.TEXT_BOUNDARY_LINE_START)[0].strip()
            expect(line == added, f"at {step!r} the answer list's caret is on {line!r}")
        total = int(step.split(" из ", 1)[1].split(":", 1)[0])
        if len(steps) == total:
            break
    expect("из вершины 1 по ребру 1-" in steps[0], f"the first step reads {steps[0]!r}")
    expect(sum("добавлена строка" in step for step in steps) == len(lines),
           f"the steps add {len(lines)} lines: {steps}")
    wait_for("the last step to leave the buttons at the end", lambda: not find(
        form5, "push button", "В конец").getState().contains(pyatspi.STATE_ENABLED))
    print("playback:", " / ".join(steps))

    # Saved as a PDF: a typed suffix of an offered type wins over the type the dialog opens with.
    folder = tempfile.mkdtemp()
    try:
        control_key("s", shift=True)  # Ctrl+S saves the graph, as in every window
        dialog = find(app, "dialog", "Сохранить рисунок")
        name = wait_for("the name field", lambda: next(
            (t for t in find_all(dialog, "text") if t.queryText().getText(0, -1) == "граф.png"),
            None))
        name.queryEditableText().setTextContents(os.path.join(folder, "граф.pdf"))
        press(find(dialog, "push button", "Сохранить"))
        saved = os.path.join(folder, "граф.pdf")
        wait_for("the file saved", lambda: os.listdir(folder) == ["граф.pdf"])
        with open(saved, "rb") as file:
            expect(file.read(4) == b"%PDF", f"{saved} is no PDF")
        wait_for("the dialog to close", lambda: not find_all(app, "dialog"))
        print("picture saved:", os.path.basename(saved))
    finally:
        shutil.rmtree(folder)
    def picture_showing():
        return form5.getState().contains(pyatspi.STATE_SHOWING)

    press(find(form2, "push button", "Выход"))
    wait_for("the picture to leave with the input window", lambda: not picture_showing())
    popups = Popups()
    x, y = answer.queryComponent().getPosition(pyatspi.DESKTOP_COORDS)
    width, height = answer.queryComponent().getSize()
    pyatspi.Registry.generateMouseEvent(x + width // 2, y + height // 2, "b3c")
    item = wait_for("the answer list's menu", lambda: popups.item("Рисунок графа"))
    popups.close()
    expect(not item.getState().contains(pyatspi.STATE_ENABLED),
           "the picture is offered while the input window is hidden")
    keys("Escape")
    wait_for("the menu to close", lambda: not item.getState().contains(pyatspi.STATE_SHOWING))
    expect(not picture_showing(), "the picture opened while the input window is hidden")
    print("picture: hidden with the input window, unavailable in the answer list's menu")

    events.seen.clear()
    press(find(main, "menu item", "Решить задачу"))
    wait_for("the picture back with the input window", picture_showing)
    wait_for("the input window active", lambda: form2.getState().contains(pyatspi.STATE_ACTIVE))
    expect(not [e for e in events.seen if e[0] == "window:activate" and e[2] == "Рисунок графа"],
           f"the picture took the activation: {events.seen}")
    print("picture: back with the input window, which is active")

    # «Крупнее» in the grid's menu, pressed as a screen reader presses it: the window grows by a
    # step; Ctrl+0 gives back its designed size.
    def input_size():
        return tuple(form2.queryComponent().getSize())

    designed = input_size()
    popups = Popups()
    x, y = grid.queryComponent().getPosition(pyatspi.DESKTOP_COORDS)
    pyatspi.Registry.generateMouseEvent(x + 5, y + 5, "b3c")
    item = wait_for("«Крупнее» in the grid's menu", lambda: popups.item("Крупнее"))
    popups.close()
    press(item)
    wait_for("the input window a step larger",
             lambda: input_size() == (round(designed[0] * 1.25), round(designed[1] * 1.25)))
    keys("Escape")  # pressing an item leaves its menu open
    wait_for("the menu to close", lambda: not item.getState().contains(pyatspi.STATE_SHOWING))
    control_key("0")
    wait_for("the input window back at its size", lambda: input_size() == designed)
    print("zoom: «Крупнее» in the grid's menu,", designed, "to 125 %, Ctrl+0 back")


if __name__ == "__main__":
    run(check)
