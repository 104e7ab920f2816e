// SentenceLabel: a label of wrapped sentences below the drawing that asks its layout for every
// line it takes at its width, so that no line is cut where the zoom makes the letters larger or
// the window narrower: the drawing above gives up the room. Beside it, the letter sizes of a
// panel's sentence and buttons, which the window sets for the drawing's size and the zoom.
#pragma once

#include <QLabel>
#include <QPushButton>
#include <QResizeEvent>
#include <algorithm>
#include <initializer_list>

namespace eulerpath {

class SentenceLabel : public QLabel {
 public:
  // At least `lines` lines high.
  SentenceLabel(int lines, QWidget* parent) : QLabel(parent), lines_(lines) {
    setWordWrap(true);
    setTextFormat(Qt::PlainText);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    fit();
  }

  // Shows `text`, as high as its lines.
  void SetSentence(const QString& text) {
    setText(text);
    fit();
  }

 protected:
  void resizeEvent(QResizeEvent* event) override {
    QLabel::resizeEvent(event);
    fit();
  }
  void changeEvent(QEvent* event) override {
    QLabel::changeEvent(event);
    if (event->type() == QEvent::FontChange) fit();
  }

 private:
  void fit() {
    const int height =
        std::max(lines_ * fontMetrics().lineSpacing(), width() > 0 ? heightForWidth(width()) : 0);
    if (minimumHeight() != height) setMinimumHeight(height);
  }

  int lines_;
};

// The buttons of a panel below the drawing with characters `pixels` high; 0: the window's font
// again, as the zoom sets it.
inline void SizeButtonTexts(std::initializer_list<QPushButton*> buttons, int pixels) {
  for (QPushButton* b : buttons) {
    if (pixels <= 0) {
      b->setFont(QFont());  // nothing of its own
      continue;
    }
    QFont font = b->font();
    font.setPixelSize(pixels);
    b->setFont(font);
  }
}

// A label's characters `pixels` high.
inline void SizeText(QLabel& label, int pixels) {
  QFont font = label.font();
  font.setPixelSize(std::max(1, pixels));
  label.setFont(font);
}

}  // namespace eulerpath
