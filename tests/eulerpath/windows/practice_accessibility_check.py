"""The student's own walk and a riddle as a screen reader user meets them, through the
accessibility tree: the house entered through «Ввести граф…», «Пройти самому» chosen from the grid's
context menu, the walk traced to «Верно» by numbers typed in the drawing alone, each step's
sentence read first in the drawing's description; then a riddle from the same menu, its vertices
named without degrees until it is answered, answered by setting texts and pressing buttons, and
graded with reasons and the run's count; the next riddle given away by «Проверка», not counted.

Run by atspi_under_xvfb.sh with the program started.
"""

from atspi_tree import application, children, expect, find, find_all, keys, press, pump, run, wait_for
from eulerpath_atspi import InputWindow, choose_in_grid_menu, enter_typed, open_dialog

PICTURE_CAPTION = "Рисунок графа"


def check():
    app = application("eulerpath")
    window = InputWindow(app)
    form2, grid, events = window.form2, window.grid, window.events

    dialog, field = open_dialog(app, events, form2, grid)
    enter_typed(app, dialog, field, "1-2, 1-5, 2-3, 3-4, 4-5, 2-5")

    choose_in_grid_menu(events, form2, grid, "Пройти самому")
    picture = find(app, None, PICTURE_CAPTION)
    drawing = find(picture, None, "Граф является Эйлеровым по 2 теореме")

    def told(sentence):
        return wait_for(f"the drawing to tell {sentence!r}",
                        lambda: drawing.description.startswith(sentence + "\n"))

    told("Выберите начало: эйлеров путь начинается в вершине с нечётной степенью")
    keys("1")
    told("Вершина 1 не подходит для начала: её степень 2 чётная, а эйлеров путь начинается в "
         "вершине с нечётной степенью")
    for v in "2153":
        keys(v)
        pump(0.1)
    wait_for("a refusal of 5-3",
             lambda: drawing.description.startswith("Вершины 5 и 3 не соединены ребром\n"))
    for v in "2345":
        keys(v)
        pump(0.1)
    told("Верно: эйлеров путь из 6 рёбер: 2 → 1 → 5 → 2 → 3 → 4 → 5")
    print("traced by typed numbers:", drawing.description.split("\n")[0])
    keys("Escape")
    wait_for("the walk to end", lambda: not drawing.description.startswith("Верно"))

    choose_in_grid_menu(events, form2, grid, "Случайный граф", "Загадка")
    panel_field = find(picture, "text", "Нечётные вершины")
    vertices = wait_for("the riddle's vertices", lambda: children(drawing) or None)
    names = [vertex.name for vertex in vertices]
    expect(all(name.startswith("Вершина ") and "степень" not in name for name in names),
           f"the vertices are named {names} before the riddle is answered")
    expect(panel_field.queryEditableText().setTextContents("1"), "the field took no text")
    press(find(picture, "radio button", "ни того, ни другого"))
    press(find(picture, "push button", "Проверить"))
    score = wait_for("the count", lambda: next(
        (label for label in find_all(picture, "label")
         if label.name.startswith("Загадок решено верно: ") and label.name.endswith(" из 1")), None))
    result = next(label for label in find_all(picture, "label") if "у графа" in label.name)
    names = [vertex.name for vertex in children(drawing)]
    expect(all("степень" in name for name in names),
           f"after the answer the vertices are named {names}")
    print("riddle graded:", result.name.replace("\n", " / "), "|", score.name)

    # The next riddle given away by the input window's «Проверка»: the verdict as always, the
    # riddle not counted, and the picture saying so.
    press(find(picture, "push button", "Следующая загадка"))
    press(find(form2, "push button", "Проверка"))
    alert = wait_for("the verdict box", lambda: next(iter(find_all(app, "alert")), None))
    press(find(alert, "push button", "OK"))
    wait_for("the verdict box to close", lambda: not find_all(app, "alert"))
    forfeited = "Загадка не засчитана: нажата «Проверка»."
    wait_for("the drawing to tell the riddle void",
             lambda: drawing.description.startswith(forfeited + "\n"))
    score = wait_for("the count of a void riddle", lambda: next(
        (label for label in find_all(picture, "label")
         if label.name.endswith(" из 2, не засчитано: 1")), None))
    print("riddle given away:", score.name)


if __name__ == "__main__":
    run(check)
