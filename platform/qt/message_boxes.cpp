// The modal message and error boxes, centred on the screen the user works on, or over the modal
// dialog they come from.
#include "platform/qt/message_boxes.h"

#include <QApplication>
#include <QGridLayout>
#include <QLabel>
#include <QMessageBox>
#include <QScreen>
#include <QTextLayout>
#include <algorithm>
#include <optional>
#include <utility>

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

// Where the quoted part of `text` lies: between its first "''" and its last, or between its first
// "«" and its last "»"; empty where there is none.
struct Span {
  qsizetype start = 0;
  qsizetype length = 0;
};

std::optional<Span> Quoted(const QString& text) {
  const std::pair<QString, QString> marks[] = {{QStringLiteral("''"), QStringLiteral("''")},
                                               {QStringLiteral("«"), QStringLiteral("»")}};
  for (const auto& [open, close] : marks) {
    const qsizetype from = text.indexOf(open);
    const qsizetype to = text.lastIndexOf(close);
    if (from >= 0 && to >= from + open.size())
      return Span{from + open.size(), to - from - open.size()};
  }
  return std::nullopt;
}

// `text` with only `kept` characters of its quoted part `quoted`, the first and the last half of
// them, and "…" for what is left out; the whole text where `kept` covers it.
QString KeepingOfQuoted(const QString& text, Span quoted, qsizetype kept) {
  if (kept >= quoted.length) return text;
  qsizetype head = kept - kept / 2;
  qsizetype tail = quoted.start + quoted.length - kept / 2;
  // Never half a character.
  if (head > 0 && text[quoted.start + head - 1].isHighSurrogate()) --head;
  if (tail < quoted.start + quoted.length && text[tail].isLowSurrogate()) ++tail;
  return text.left(quoted.start + head) + QStringLiteral("…") + text.mid(tail);
}

// `text` shortened in the middle of its quoted part, as much of it kept as lets the whole wrap
// into at most `mostLines` lines of `width`, the lines joined; empty where even the rest of the
// text does not fit.
QString ShortenedInQuote(const QString& text, Span quoted, const QFont& font, int width,
                         int mostLines) {
  const auto fits = [&](qsizetype kept) {
    return !Wrap(KeepingOfQuoted(text, quoted, kept), font, width, mostLines,
                 QTextOption::WrapAtWordBoundaryOrAnywhere)
                .more;
  };
  if (!fits(0)) return {};
  // No line holds more characters than it is pixels wide.
  qsizetype low = 0;
  qsizetype high = std::min<qsizetype>(quoted.length, qsizetype(mostLines) * width);
  while (low < high) {
    const qsizetype middle = (low + high + 1) / 2;
    if (fits(middle)) {
      low = middle;
    } else {
      high = middle - 1;
    }
  }
  return Wrap(KeepingOfQuoted(text, quoted, low), font, width, mostLines,
              QTextOption::WrapAtWordBoundaryOrAnywhere)
      .lines.join(QLatin1Char('\n'));
}

// `text` as a box on `area` shows it: empty where the box can wrap it itself between words into
// at most `kMostLines` lines of at most half the area's width (500 pixels at most). Else shortened
// in its middle so that the start of the message and its end, the reason, stay in view: in its
// quoted part where it quotes something (a count typed or pasted, a file name), else anywhere.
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
  if (const std::optional<Span> quoted = Quoted(text)) {
    const QString shortened = ShortenedInQuote(text, *quoted, font, width, mostLines);
    if (!shortened.isEmpty()) return shortened;
  }
  return ShortenedInQuote(text, Span{0, text.size()}, font, width, mostLines);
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
  // A box raised while a modal dialog is open (an answer being checked, a graph typed) is that
  // dialog's: it stands over the dialog, where the user looks, and above it.
  QWidget* dialog = QApplication::activeModalWidget();
  QMessageBox box(icon, title, QString(), QMessageBox::Ok, dialog);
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
  if (dialog) {
    CentreOver(box, *dialog);
  } else {
    CentreOnScreen(box, screen);
  }
  ExecModal(box);
}

}  // namespace

void MessageBoxes::ShowMessage(const std::string& text) { Show(title_, QMessageBox::NoIcon, text); }

void MessageBoxes::ShowError(const std::string& text) { Show(title_, QMessageBox::Critical, text); }

}  // namespace platform::qt
