// The border kinds, the controls at their designed pixels with their fonts, and list items.
#include "platform/qt/window_setup.h"

#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QWidget>

#include "platform/qt/application.h"
#include "platform/qt/zoom.h"

namespace platform::qt {

// Setting the flags replaces the whole set and hides a window already on screen, so this belongs
// before the first show. CustomizeWindowHint drops the default hints, leaving the title and close
// button named here.
void SetToolWindowHints(QWidget& window) {
  window.setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                        Qt::WindowCloseButtonHint);
}

void SetToolWindowBorder(QWidget& window, int width, int height) {
  SetToolWindowHints(window);
  // Equal minimum and maximum sizes are how ZoomFollower and FramePlacer recognise a window that
  // may not be resized; ZoomFollower reads them once, when it is created, so this must come before
  // FollowZoom.
  window.setFixedSize(width, height);
}

void SetSingleBorder(QWidget& window, int width, int height) {
  window.setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                        Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                        Qt::WindowCloseButtonHint);
  window.setFixedSize(width, height);
}

void Place(QWidget& control, const char* name, int left, int top, int width, int height,
           int fontHeight) {
  control.setObjectName(QString::fromLatin1(name));
  // Unscaled pixels: ZoomFollower takes this geometry as the designed one and scales from it.
  control.setGeometry(left, top, width, height);
  // An explicit font sets WA_SetFont, by which ZoomFollower finds the fonts it must scale; without
  // it the control would inherit its font.
  control.setFont(ProgramFont(fontHeight));
}

QLabel* AddLabel(QWidget& parent, const char* name, const QString& text, int left, int top,
                 int width, int height, int fontHeight) {
  auto* label = new QLabel(text, &parent);
  // QLabel centres its text vertically by default.
  label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  Place(*label, name, left, top, width, height, fontHeight);
  return label;
}

QPushButton* AddButton(QWidget& parent, const char* name, const QString& text, int left, int top,
                       int width, int height, int fontHeight) {
  auto* button = new QPushButton(text, &parent);
  Place(*button, name, left, top, width, height, fontHeight);
  return button;
}

namespace {

class FixedHeightDelegate : public QStyledItemDelegate {
 public:
  FixedHeightDelegate(int itemHeight, int textLeft, QObject* parent)
      : QStyledItemDelegate(parent), itemHeight_(itemHeight), textLeft_(textLeft) {
    // The list lays its items out again at every step of the zoom.
    connect(&Zoom::Program(), &Zoom::Changed, this, [this] { emit sizeHintChanged({}); });
  }

  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    // The style still decides the width; only the height is overridden, scaled anew at each call.
    return {QStyledItemDelegate::sizeHint(option, index).width(),
            Zoom::Program().Scaled(itemHeight_)};
  }

  void paint(QPainter* painter, const QStyleOptionViewItem& option,
             const QModelIndex& index) const override {
    // Below this branch only the background and the display text are drawn: icons, check boxes,
    // the focus frame and the model's own font or colours appear only when the style paints.
    if (textLeft_ < 0) {
      QStyledItemDelegate::paint(painter, option, index);
      return;
    }
    const bool selected = option.state & QStyle::State_Selected;
    const QPalette& palette = option.palette;
    // The view paints its other items with the same painter, so pen and font must be put back.
    painter->save();
    painter->fillRect(option.rect, palette.brush(selected ? QPalette::Highlight : QPalette::Base));
    painter->setPen(palette.color(selected ? QPalette::HighlightedText : QPalette::Text));
    painter->setFont(option.font);
    // Only the left edge moves in; at 200 % a textLeft of 4 starts the text 8 pixels in.
    painter->drawText(option.rect.adjusted(Zoom::Program().Scaled(textLeft_), 0, 0, 0),
                      Qt::AlignLeft | Qt::AlignVCenter, index.data(Qt::DisplayRole).toString());
    painter->restore();
  }

 private:
  // Both are kept in designed pixels and scaled at use, so zoom steps never add up rounding.
  int itemHeight_;
  int textLeft_;
};

}  // namespace

QAbstractItemDelegate* FixedHeightItems(int itemHeight, QObject* parent, int textLeft) {
  // The delegate belongs to `parent`, as an item view does not take ownership of its delegate.
  return new FixedHeightDelegate(itemHeight, textLeft, parent);
}

}  // namespace platform::qt
