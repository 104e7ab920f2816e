"""The whole task of eulerpath as a screen reader user does it, read through the accessibility tree:
the main window's picture is described; the menu opens the input window; the count box, the grid
and the buttons are named from their labels; deleting the count text brings the error box,
announced as an alert with its text; the count is stepped to 3 with the arrow keys; every matrix
cell reports its row and column vertex numbers as headers; a triangle is entered with the arrow
keys; the verdict box is announced as an alert with its text; the answer list is named and holds
the edges; F2 opens the picture of the graph, whose drawing reads the verdict, its reason and the
walk, and holds each vertex as a child named with its degree and placed where it is drawn.

Run by atspi_under_xvfb.sh with the program started.
"""

import pyatspi
from atspi_tree import (Events, activate, application, cell_headers, children, expect, find,
                        find_all, keys, labelled_by, labels_of, matrix, press, run, wait_for)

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

    focus_count_box(form2, count)
    keys("Down", "Down")
    edit = find(count, "text")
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


if __name__ == "__main__":
    run(check)
