#include "platform/qt/message_boxes.h"

#include <QGridLayout>
#include <QLabel>
#include <QMessageBox>
#include <QScreen>
#include <QTextLayout>
#include <algorithm>

#include "platform/qt/dispatcher.h"
#include "platform/qt/window_placement.h"

namespace platform::qt {

namespace {

constexpr int kMostLines = 10;

struct Wrapped {
  QStringList lines;        // at most the lines asked for
  bool more = false;        // text was left over
  bool wordBroken = false;  // a word wider than a line stuck out of it (wrapping between words)
};

Wrapped Wrap(const QString& text, const QFont& font, int width, int mostLines,
             QTextOption::WrapMode mode) {
  QString flowing = text;
  flowing.replace(QLatin1Char('\n'), QChar::LineSeparator);
  QTextLayout layout(flowing, font);
  QTextOption option;
  option.setWrapMode(mode);
  layout.setTextOption(option);
  Wrapped wrapped;
  layout.beginLayout();
  for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
    if (wrapped.lines.size() == mostLines) {
      wrapped.more = true;
      break;
    }
    line.setLineWidth(width);
    if (line.naturalTextWidth() > width) wrapped.wordBroken = true;
    wrapped.lines << flowing.mid(line.textStart(), line.textLength()).trimmed();
  }
  layout.endLayout();
  return wrapped;
}

// `text` as a box on `area` shows it: empty where the box can wrap it itself between words into
// at most `kMostLines` lines of at most half the area's width (500 pixels at most); else its first
// lines, broken at that width between words or, inside a word too long for a line, anywhere, the
// last one ending in an ellipsis.
QString ShortenedForDisplay(const QString& text, const QFont& font, const QRect& area) {
  const QFontMetrics metrics(font);
  const int width = std::max(100, std::min(area.width() / 2, 500));
  const int mostLines =
      std::clamp(area.height() / 2 / std::max(1, metrics.lineSpacing()), 1, kMostLines);
  // No line holds more characters than it is pixels wide, so this much text is plenty.
  const QString start = text.left((mostLines + 1) * width);
  const bool cut = start.size() < text.size();
  if (!cut) {
    const Wrapped byWords = Wrap(start, font, width, mostLines, QTextOption::WordWrap);
    if (!byWords.more && !byWords.wordBroken) return {};
  }
  Wrapped shown = Wrap(start, font, width, mostLines, QTextOption::WrapAtWordBoundaryOrAnywhere);
  if (shown.more || cut) {
    QString& last = shown.lines.last();
    last = metrics.elidedText(last + QStringLiteral("…"), Qt::ElideRight, width);
  }
  return shown.lines.join(QLatin1Char('\n'));
}

// Shows `shown` in place of the box's text, which stays the box's text as a property.
void ShowTextAs(QMessageBox& box, const QString& shown) {
  auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
  auto* grid = qobject_cast<QGridLayout*>(box.layout());
  if (!label || !grid) return;
  int row, column, rowSpan, columnSpan;
  grid->getItemPosition(grid->indexOf(label), &row, &column, &rowSpan, &columnSpan);
  auto* display = new QLabel(shown, &box);
  display->setObjectName(QStringLiteral("ShortenedText"));
  display->setTextFormat(Qt::PlainText);
  display->setAlignment(label->alignment());
  grid->addWidget(display, row, column, rowSpan, columnSpan);
  label->hide();
}

void Show(const QString& title, QMessageBox::Icon icon, const std::string& text) {
  QMessageBox box(icon, title, QString(), QMessageBox::Ok);
  // The text as it is, also where it looks like markup (a pasted "<b>").
  box.setTextFormat(Qt::PlainText);
  box.setText(QString::fromStdString(text));
  box.setWindowModality(Qt::ApplicationModal);
  // The box belongs to the window the user works in: it opens in the middle of that one's screen.
  QScreen* screen = WorkingScreen();
  if (screen) {
    const QString shown = ShortenedForDisplay(box.text(), box.font(), screen->availableGeometry());
    if (!shown.isEmpty()) ShowTextAs(box, shown);
  }
  CentreOnScreen(box, screen);
  ExecModal(box);
}

}  // namespace

void MessageBoxes::ShowMessage(const std::string& text) { Show(title_, QMessageBox::NoIcon, text); }

void MessageBoxes::ShowError(const std::string& text) { Show(title_, QMessageBox::Critical, text); }

}  // namespace platform::qt
