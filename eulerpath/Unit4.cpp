// TForm4, the answer window: the read-only list of the last solve's edges and its bindings.
#include "eulerpath/Unit4.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTextBlock>

#include "eulerpath/forms.h"
#include "eulerpath/picture/palette.h"
#include "platform/qt/application.h"
#include "platform/qt/desktop_habits.h"
#include "platform/qt/dispatcher.h"
#include "platform/qt/window_placement.h"
#include "platform/qt/window_setup.h"
#include "platform/qt/zoom.h"

namespace eulerpath {

TForm4::TForm4(Forms& forms, platform::qt::Dispatcher& dispatcher, InputState& state)
    : forms_(forms), dispatcher_(dispatcher), state_(state) {
  setupWindow();
  Label6 = platform::qt::AddLabel(*this, "Label6", QStringLiteral("Конечный список рёбер"), 26, 8,
                                  234, 25, 21);
  setupMemo();
  Button1 =
      platform::qt::AddButton(*this, "Button1", QStringLiteral("Закрыть"), 96, 276, 97, 37, 11);
  bindEvents();
  platform::qt::EnterPressesFocusedButton(*this);
  platform::qt::AddZoomActions(dispatcher_, *this, Memo1);
  state_.AddObserver(this);
}

TForm4::~TForm4() { state_.RemoveObserver(this); }

void TForm4::setupWindow() {
  setObjectName(QStringLiteral("Form4"));
  setWindowTitle(QStringLiteral("Ответ"));
  setFont(platform::qt::ProgramFont(11));
  platform::qt::SetToolWindowBorder(*this, 287, 321);
  platform::qt::PlaceFrameAt(*this, 520, 296);
}

void TForm4::setupMemo() {
  Memo1 = new QPlainTextEdit(this);
  platform::qt::Place(*Memo1, "Memo1", 24, 32, 233, 233, 11);
  Memo1->setReadOnly(true);
  Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  Memo1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  PictureAction = forms_.Actions().AddPictureAction(*this);
  // The list's own menu (copy, select all) with the picture below.
  Memo1->addAction(PictureAction);
  platform::qt::ContextMenuOfActions(
      *Memo1, "AnswerMenu", [this](QPoint at) { return Memo1->createStandardContextMenu(at); });
  Memo1->setAccessibleName(QStringLiteral("Конечный список рёбер"));
  Label6->setBuddy(Memo1);
}

void TForm4::bindEvents() {
  dispatcher_.Bind(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
}

void TForm4::InputChanged(InputState::Changes changes) {
  if (!(changes & InputState::kAnswer)) return;
  QStringList lines;
  for (const std::string& line : state_.AnswerLines()) lines.append(QString::fromStdString(line));
  Memo1->setExtraSelections({});
  Memo1->clear();
  // All lines at once: the list lays itself out once instead of once a line.
  if (!lines.isEmpty()) Memo1->appendPlainText(lines.join(QLatin1Char('\n')));
  // Appending leaves the list scrolled to its end; it is read from the first line.
  Memo1->moveCursor(QTextCursor::Start);
  Memo1->verticalScrollBar()->setValue(0);
}

void TForm4::Button1Click() { hide(); }

void TForm4::ShowPlayedLines(int written, int appended) {
  if (written < 0) {
    Memo1->setExtraSelections({});
    return;
  }
  QList<QTextEdit::ExtraSelection> marks;
  // The lines the search has not written yet, as far as the list goes.
  const QTextBlock unwritten = Memo1->document()->findBlockByNumber(written);
  if (unwritten.isValid()) {
    QTextEdit::ExtraSelection greyed;
    greyed.cursor = QTextCursor(unwritten);
    greyed.cursor.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
    greyed.format.setForeground(palette::kUnwritten);
    marks.append(greyed);
  }
  const QTextBlock block = Memo1->document()->findBlockByNumber(appended);
  if (appended >= 0 && block.isValid()) {
    QTextEdit::ExtraSelection played;
    played.cursor = QTextCursor(block);
    played.format.setBackground(palette::kWritten);  // as the edge in the picture
    played.format.setProperty(QTextFormat::FullWidthSelection, true);
    marks.append(played);
    // The caret on the line: the list shows it, and a screen reader reads it.
    Memo1->setTextCursor(QTextCursor(block));
    Memo1->ensureCursorVisible();
  }
  Memo1->setExtraSelections(marks);
}

}  // namespace eulerpath
