#include "eulerpath/help.h"

#include <QKeySequence>
#include <QMessageBox>
#include <QShortcut>
#include <QTextBrowser>
#include <QVBoxLayout>

#include "platform/qt/dispatcher.h"
#include "platform/qt/window_setup.h"

#ifndef EULERPATH_VERSION
#define EULERPATH_VERSION "0"
#endif

namespace eulerpath {

namespace {

const char* const kHelpText = R"(
<h3>Как найти эйлеров путь</h3>
<p>В главном окне выберите в меню «Задача» пункт «Решить задачу». Откроется окно ввода,
в котором задача решается в четыре шага.</p>
<p><b>Шаг 1.</b> Выберите в списке количество вершин графа, от 1 до 10. Матрица смежности
принимает нужный размер и заполняется нулями.</p>
<p><b>Шаг 2.</b> Щёлкайте по клеткам матрицы смежности. Щелчок по клетке в столбце <i>i</i>
и строке <i>j</i> соединяет вершины <i>i</i> и <i>j</i> ребром: в этой клетке и в
симметричной ей появляется 1. Повторный щелчок убирает ребро. Клетки диагонали не меняются:
петель в графе нет.</p>
<p><b>Шаг 3.</b> Нажмите «Проверка». Программа сообщит, является ли граф эйлеровым и по какой
теореме.</p>
<p><b>Шаг 4.</b> Если граф эйлеров, станет доступна кнопка «Решить задачу». Она выводит в окне
«Ответ» список рёбер эйлерова цикла или пути, по одному ребру в строке: два номера вершин через
«-». После любого изменения матрицы проверку нужно пройти снова.</p>
<p>Кнопка «Выход» возвращает в главное окно.</p>
<h3>Условия проверки</h3>
<ul>
<li><b>Теорема 1.</b> Если степени всех вершин чётные, в графе есть эйлеров цикл: он проходит
каждое ребро ровно один раз и возвращается в начальную вершину. Поиск начинается с вершины 1.</li>
<li><b>Теорема 2.</b> Если ровно у двух вершин нечётная степень, в графе есть эйлеров путь из
одной из них в другую. Поиск начинается с той из них, у которой номер больше.</li>
<li>Вершин степени 0 быть не должно: граф с вершиной без рёбер не считается эйлеровым.</li>
<li>Граф должен быть связным, то есть одним целым: из любой вершины можно по рёбрам дойти до
любой другой. Граф из нескольких отдельных частей не считается эйлеровым.</li>
</ul>
)";

}  // namespace

HelpWindow::HelpWindow(platform::qt::Dispatcher& dispatcher) {
  setObjectName(QStringLiteral("HelpWindow"));
  setWindowTitle(QStringLiteral("Помощь"));
  Text = new QTextBrowser(this);
  Text->setObjectName(QStringLiteral("Text"));
  Text->setFont(HelpFont());
  Text->setHtml(QString::fromUtf8(kHelpText));
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(Text);
  dispatcher.Bind(new QShortcut(QKeySequence(Qt::Key_Escape), this), &QShortcut::activated, this,
                  [this] { close(); });
  resize(500, 600);
  platform::qt::CentreOnDesktop(*this);  // where the window system leaves it to the program
}

QFont HelpFont() {
  QFont font;
  font.setFamilies({QStringLiteral("DejaVu Sans"), QStringLiteral("Sans Serif")});
  font.setPixelSize(13);
  return font;
}

void ShowAbout(QWidget* parent) {
  QMessageBox box(QMessageBox::Information, QStringLiteral("О программе"),
                  QStringLiteral("<b>Программа нахождения эйлерова пути в графе</b><br>"
                                 "Версия %1")
                      .arg(QStringLiteral(EULERPATH_VERSION)),
                  QMessageBox::Ok, parent);
  box.setObjectName(QStringLiteral("AboutBox"));
  box.setFont(HelpFont());
  box.setEscapeButton(QMessageBox::Ok);
  box.setInformativeText(QStringLiteral(
      "Программа проверяет, является ли неориентированный граф до 10 вершин, заданный матрицей "
      "смежности, эйлеровым, и находит его эйлеров цикл или путь в виде списка рёбер."));
  platform::qt::ExecModal(box);
}

}  // namespace eulerpath
