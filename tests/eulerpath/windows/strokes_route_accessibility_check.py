"""The fewest strokes and the postman's route as a screen reader user meets them, through the
accessibility tree: each graph set as text in «Ввести граф…», «Росчерки» and «Маршрут почтальона»
chosen from the grid's context menu with the keyboard, the strokes and the route read from the
drawing's description, which they lead, and judged here: K4 in 2 strokes that take every edge once
and a closed route of 8 edges from vertex 1 through every edge, stepped back by the bar's button; a
graph whose odd vertices are 1 and 5 in one stroke and a route of 8; two triangles in one stroke
each.

Run by atspi_under_xvfb.sh with the program started.
"""

import re

import pyatspi
from atspi_tree import (KEYS, Events, activate, application, expect, find, find_all, keys, press,
                        pump, run, wait_for)
from eulerpath_atspi import open_grid_menu
from graph_entry_accessibility_check import open_dialog

MAIN_CAPTION = "Программа нахождения эйлерова пути в графе"
INPUT_CAPTION = "Нахождение эйлерова пути в графе"
PICTURE_CAPTION = "Рисунок графа"
KEYS.setdefault("Up", 0xFF52)


def choose_near_menu_end(events, form2, grid, name):
    """Opens the grid's context menu with the menu key and goes up it, round from its end, to the
    item `name`, taken with Return, hearing each item as it is focused."""
    open_grid_menu(events, form2, grid)

    def focused():
        return events.seen and events.seen[-1][1:] == ("menu item", name)
    for _ in range(8):
        if focused():
            break
        keys("Up")
        pump(0.1)
    wait_for(f"focus on the menu item {name!r}", focused, 3)
    keys("Return")


def enter(app, events, form2, grid, edges):
    dialog, field = open_dialog(app, events, form2, grid)
    expect(field.queryEditableText().setTextContents(edges), "the field took no text")
    press(find(dialog, "push button", "Ввести"))
    wait_for("the dialog to close", lambda: not find_all(app, "dialog", "Ввести граф"))


def edges_of(text):
    """The edges named by "a-b" pairs in `text`, each as (low, high)."""
    return sorted(tuple(sorted(map(int, pair))) for pair in re.findall(r"(\d+)-(\d+)", text))


def walked(walk):
    """The edges a walk "1 → 2 → 3" passes, each as (low, high), as often as passed."""
    vertices = [int(v) for v in walk.split(" → ")]
    return [tuple(sorted(pair)) for pair in zip(vertices, vertices[1:])]


def shown(node, role, name):
    """The control `name` on screen: other modes' panels hold controls of the same names, hidden."""
    return wait_for(f"{role} {name!r} on screen", lambda: next(
        (found for found in find_all(node, role, name)
         if found.getState().contains(pyatspi.STATE_SHOWING)), None))


def drawing_of(app):
    """The picture and its drawing, named by the check's verdict."""
    picture = find(app, None, PICTURE_CAPTION)
    drawing = wait_for("the drawing", lambda: next(
        (node for node in find_all(picture) if (node.name or "").startswith("Граф ")), None))
    return picture, drawing


def strokes(app, events, form2, grid, edges, count):
    """«Росчерки» for the graph `edges`: `count` strokes that take every edge once."""
    choose_near_menu_end(events, form2, grid, "Росчерки")
    _, drawing = drawing_of(app)
    lead = wait_for("the strokes told", lambda: drawing.description.startswith("Нуж") and
                    drawing.description)
    found = re.findall(r"Росчерк (\d+): ([\d →]+?)(?=;|$|\n)", lead)
    expect(len(found) == count, f"{count} strokes in {lead!r}")
    passed = sorted(edge for _, walk in found for edge in walked(walk.strip()))
    expect(passed == edges_of(edges), f"the strokes {found} take every edge of {edges} once")
    print("strokes:", lead.split("\n")[0], "|", [walk for _, walk in found])
    keys("Escape")


def route(app, events, form2, grid, edges, length):
    """«Маршрут почтальона» for the graph `edges`: a closed route of `length` from 1 through every
    edge; a step back heard."""
    choose_near_menu_end(events, form2, grid, "Маршрут почтальона")
    picture, drawing = drawing_of(app)
    lead = wait_for("the route told",
                    lambda: drawing.description.startswith("Маршрут: ") and drawing.description)
    walk = lead.split("\n")[0][len("Маршрут: "):]
    steps = walked(walk)
    expect(walk.startswith("1 → ") and walk.endswith(" → 1"), f"{walk!r} from 1 back to 1")
    expect(len(steps) == length, f"{walk!r} is {length} edges long")
    expect(sorted(set(steps)) == edges_of(edges), f"{walk!r} passes every edge of {edges}")
    press(shown(picture, "push button", "Шаг назад"))
    wait_for("the step before the last told",
             lambda: f"Шаг {length - 1} из {length}: " in drawing.description)
    print("route:", walk, "|", lead.split("\n")[1])
    press(shown(picture, "push button", "Закончить"))


def check():
    app = application("eulerpath")
    main = find(app, "frame", MAIN_CAPTION)
    press(find(main, "menu item", "Решить задачу"))
    form2 = find(app, None, INPUT_CAPTION)
    grid = find(form2, "table", "Матрица смежности")
    events = Events("focus:")

    k4 = "1-2, 1-3, 1-4, 2-3, 2-4, 3-4"
    enter(app, events, form2, grid, k4)
    strokes(app, events, form2, grid, k4, 2)
    route(app, events, form2, grid, k4, 8)

    odd_1_and_5 = "1-2, 2-3, 1-3, 3-4, 4-5, 3-5, 1-5"
    enter(app, events, form2, grid, odd_1_and_5)
    strokes(app, events, form2, grid, odd_1_and_5, 1)
    route(app, events, form2, grid, odd_1_and_5, 8)

    two_triangles = "1-2, 2-3, 1-3, 4-5, 5-6, 4-6"
    enter(app, events, form2, grid, two_triangles)
    strokes(app, events, form2, grid, two_triangles, 2)


if __name__ == "__main__":
    run(check)
