// TForm4, the answer window: the edge list of the last solve. Hiding it keeps its lines. The
// list's context menu and F2 open the picture of the graph.
#pragma once

#include <QStringList>
#include <QWidget>

class QAction;
class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace platform::qt {
class Dispatcher;
}

namespace eulerpath {

class Forms;

class TForm4 : public QWidget {
  Q_OBJECT

 public:
  TForm4(Forms& forms, platform::qt::Dispatcher& dispatcher);

  // Replaces the answer list with `lines`, one edge a line, shown from the first line.
  void SetLines(const QStringList& lines);
  // The answer list, one edge a line.
  QStringList Lines() const;

  // "Закрыть": hides the window.
  void Button1Click();

  QLabel* Label6 = nullptr;
  QPlainTextEdit* Memo1 = nullptr;  // the answer list, one edge a line
  QPushButton* Button1 = nullptr;
  QAction* PictureAction = nullptr;  // "Рисунок графа" (F2)

 private:
  void setupWindow();
  void setupMemo();
  void bindEvents();

  Forms& forms_;
  platform::qt::Dispatcher& dispatcher_;
};

}  // namespace eulerpath
