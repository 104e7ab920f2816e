// The layout tables of eulerpath's four windows, as the windows are designed (at 100 %): the
// layout test checks the windows against them, the zoom test against them times the zoom.
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

namespace eulerpath::testing {

struct WindowRow {
  const char* row;
  const char* form;
  const char* caption;
  QSize client;     // of a main window, below its menu bar
  QPoint position;  // (-1, -1): centred on the desktop
  bool toolWindow;
};

inline const WindowRow kWindowTable[] = {
    {"main window",
     "Form1",
     "Программа нахождения эйлерова пути в графе",
     {585, 342},
     {333, 269},
     true},
    {"input window", "Form2", "Нахождение эйлерова пути в графе", {345, 568}, {-1, -1}, true},
    {"exit confirmation",
     "Form3",
     "Программа нахождения эйлерова пути в графе",
     {445, 144},
     {413, 364},
     false},
    {"answer window", "Form4", "Ответ", {287, 321}, {520, 296}, true},
};

struct ControlRow {
  const char* form;
  const char* control;
  const char* kind;
  QRect geometry;
  const char* text;
  int fontHeight;
};

inline const ControlRow kControlTable[] = {
    {"Form2", "Label4", "QLabel", {24, 8, 58, 25}, "Шаг 1", 21},
    {"Form2", "Label3", "QLabel", {24, 32, 208, 19}, "Введите количество вершин", 16},
    {"Form2", "ComboBox1", "QComboBox", {24, 58, 209, 21}, "1", 11},
    {"Form2", "Label5", "QLabel", {24, 80, 58, 25}, "Шаг 2", 21},
    {"Form2", "Label1", "QLabel", {16, 108, 298, 19}, "Введите элементы в матрицу смежности", 16},
    {"Form2", "StringGrid1", "platform::qt::StringGridView", {17, 136, 312, 241}, "", 11},
    {"Form2", "Label7", "QLabel", {144, 384, 58, 25}, "Шаг 3", 21},
    {"Form2", "Button2", "QPushButton", {112, 416, 129, 33}, "Проверка", 16},
    {"Form2", "Label2", "QLabel", {144, 451, 58, 25}, "Шаг 4", 21},
    {"Form2", "Button3", "QPushButton", {112, 480, 129, 33}, "Решить задачу", 16},
    {"Form2", "Button1", "QPushButton", {112, 524, 129, 33}, "Выход", 16},
    {"Form3",
     "Label1",
     "QLabel",
     {12, 32, 425, 23},
     "Вы действительно хотите выйти из программы?",
     19},
    {"Form3", "Button1", "QPushButton", {123, 88, 75, 25}, "Да", 11},
    {"Form3", "Button2", "QPushButton", {267, 88, 75, 25}, "Нет", 11},
    {"Form4", "Label6", "QLabel", {26, 8, 234, 25}, "Конечный список рёбер", 21},
    {"Form4", "Memo1", "QPlainTextEdit", {24, 32, 233, 233}, "", 11},
    {"Form4", "Button1", "QPushButton", {96, 276, 97, 37}, "Закрыть", 11},
};

// The main window's picture, 8 pixels above its client area; the grid's cells; the count list's
// items; the window's own font.
inline constexpr QRect kPictureGeometry{0, -8, 577, 337};
inline constexpr int kGridCell = 20;
inline constexpr int kCountItemHeight = 13;
inline constexpr int kWindowFontHeight = 11;

}  // namespace eulerpath::testing
