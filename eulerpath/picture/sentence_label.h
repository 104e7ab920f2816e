// SentenceLabel: a label of wrapped sentences below the drawing that asks its layout for every
// line it takes at its width, so that no line is cut where the zoom makes the letters larger or
// the window narrower: the drawing above gives up the room.
#pragma once

#include <QLabel>
#include <QResizeEvent>
#include <algorithm>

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

}  // namespace eulerpath
