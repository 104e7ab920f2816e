"""Homework for a whole class as a screen reader user makes and grades it, through the
accessibility tree: «Лист заданий…» from the grid's context menu asked for 3 variants of 4 tasks and
saved as «7А.pdf» through the save dialog; the sheets and the key come as two files, the sheets
with three different codes and no answer, the key with every code; then «Проверить домашнее
задание…» from the same menu, one variant's code and the key's answers set in its fields, reads
«Верно 4 из 4», one answer changed reads «Верно 3 из 4» with that task named, and a code with two
neighbours swapped brings the error box.

Run by atspi_under_xvfb.sh with the program started.
"""

import os
import re
import shutil
import subprocess
import tempfile

import pyatspi
from atspi_tree import Events, application, expect, find, find_all, press, run, wait_for
from graph_entry_accessibility_check import choose_in_grid_menu

MAIN_CAPTION = "Программа нахождения эйлерова пути в графе"
INPUT_CAPTION = "Нахождение эйлерова пути в графе"
CODE = re.compile(r"Код варианта: ([0-9A-Z]{4}-[0-9A-Z]{4})")


def text_of(path):
    return subprocess.run(["pdftotext", path, "-"], check=True, capture_output=True,
                          text=True).stdout


def named(node, role, start):
    """The object of `role` whose name begins with `start`: a field is named by its label."""
    return wait_for(f"a {role} named {start!r}…", lambda: next(
        (n for n in find_all(node, role) if n.name.startswith(start)), None))


def key_answers(key, code):
    """The answers the key gives under `code`, a line a task, as a pupil writes them: «1: 1 2 3 1»
    for a walk, «2: нет» for a graph without one."""
    flat = " ".join(key.split())
    part = flat.split(f"Код варианта: {code}", 1)[1].split("Вариант ", 1)[0]
    answers = []
    for number, body in re.findall(r"Задание (\d+)\. (.*?)(?=Задание \d+\.|$)", part):
        walk = re.search(r"Эйлеров (?:цикл|путь): ([\d →]+)\.", body)
        answers.append(f"{number}: " + (" ".join(walk.group(1).split(" → ")) if walk else "нет"))
    return answers


def check():
    app = application("eulerpath")
    main = find(app, "frame", MAIN_CAPTION)
    press(find(main, "menu item", "Решить задачу"))
    form2 = find(app, None, INPUT_CAPTION)
    grid = find(form2, "table", "Матрица смежности")
    events = Events("focus:")
    folder = tempfile.mkdtemp()
    try:
        # Three variants of four tasks, saved as the class's name.
        choose_in_grid_menu(events, form2, grid, "Лист заданий…")
        sheet = find(app, "dialog", "Лист заданий")
        named(sheet, "spin button", "Сколько графов").queryValue().currentValue = 4
        named(sheet, "spin button", "Вариантов").queryValue().currentValue = 3
        press(find(sheet, "push button", "Сохранить PDF…"))
        dialog = find(app, "dialog", "Сохранить лист заданий")
        name = wait_for("the name field", lambda: next(
            (t for t in find_all(dialog, "text")
             if t.queryText().getText(0, -1).startswith("лист заданий")), None))
        name.queryEditableText().setTextContents(os.path.join(folder, "7А.pdf"))
        press(find(dialog, "push button", "Сохранить"))
        wait_for("the sheets and the key",
                 lambda: sorted(os.listdir(folder)) == ["7А-ответы.pdf", "7А.pdf"])
        wait_for("the dialogs to close", lambda: not find_all(app, "dialog"))
        sheets = text_of(os.path.join(folder, "7А.pdf"))
        key = text_of(os.path.join(folder, "7А-ответы.pdf"))
    finally:
        shutil.rmtree(folder)
    codes = CODE.findall(sheets)
    expect(len(codes) == 3 and len(set(codes)) == 3, f"the sheets carry the codes {codes}")
    for answer in ("Эйлеровым", "Эйлеров цикл:", "Эйлеров путь:", "Ответ программы"):
        expect(answer not in sheets, f"the sheets say {answer!r}")
    expect(CODE.findall(" ".join(key.split())) == codes, f"the key's codes differ from {codes}")
    print("sheets and key:", ", ".join(codes))

    # The first paper graded with the key's own answers.
    code = codes[0]
    answers = key_answers(key, code)
    expect(len(answers) == 4, f"the key's answers under {code}: {answers}")
    choose_in_grid_menu(events, form2, grid, "Проверить домашнее задание…")
    homework = find(app, "dialog", "Проверить домашнее задание")
    code_field = named(homework, "text", "Код варианта")
    answers_field = named(homework, "text", "Ответы")

    def graded(code_text, lines, start):
        expect(code_field.queryEditableText().setTextContents(code_text), "no code was set")
        expect(answers_field.queryEditableText().setTextContents("\n".join(lines)),
               "no answers were set")
        press(find(homework, "push button", "Проверить"))
        return wait_for(f"the grade {start!r}", lambda: next(
            (label.name for label in find_all(homework, "label") if label.name.startswith(start)),
            None))

    print("graded:", graded(code, answers, "Верно 4 из 4.").split("\n")[0])
    wrong = list(answers)
    wrong[1] = "2: 1 2" if wrong[1].endswith("нет") else "2: нет"
    grade = graded(code, wrong, "Верно 3 из 4.")
    expect("\nЗадание 2. Неверно" in grade, f"task 2 is not named wrong: {grade!r}")
    print("one wrong:", " / ".join(line for line in grade.split("\n") if "Неверно" in line))

    # Two neighbours swapped: the error box, nothing graded.
    at = next(i for i in range(len(code) - 1)
              if code[i] != code[i + 1] and "-" not in code[i:i + 2])
    swapped = code[:at] + code[at + 1] + code[at] + code[at + 2:]
    code_field.queryEditableText().setTextContents(swapped)
    press(find(homework, "push button", "Проверить"))
    alert = wait_for("the error box", lambda: next(iter(find_all(app, "alert")), None))
    message = next((label.name for label in find_all(alert, "label")
                    if label.name.startswith("Код варианта набран с ошибкой")), None)
    expect(message, "the error box does not say the code is mistyped")
    press(find(alert, "push button", "OK"))
    wait_for("the error box to close", lambda: not find_all(app, "alert"))
    expect(not any(label.name.startswith("Верно") for label in find_all(homework, "label")),
           "a grade stays under a mistyped code")
    print(f"{swapped} refused:", message)


if __name__ == "__main__":
    run(check)
