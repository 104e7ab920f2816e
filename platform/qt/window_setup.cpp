#include "platform/qt/window_setup.h"

#include <QGuiApplication>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QStyledItemDelegate>
#include <QWidget>
#include <algorithm>

#include "platform/qt/application.h"

namespace platform::qt {

void SetToolWindowHints(QWidget& window) {
  window.setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                        Qt::WindowCloseButtonHint);
}

void SetToolWindowBorder(QWidget& window, int width, int height) {
  SetToolWindowHints(window);
  window.setFixedSize(width, height);
}

void SetSingleBorder(QWidget& window, int width, int height) {
  window.setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                        Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                        Qt::WindowCloseButtonHint);
  window.setFixedSize(width, height);
}

void CentreOnDesktop(QWidget& window) {
  const QScreen* screen = QGuiApplication::primaryScreen();
  if (!screen) return;
  const QRect frame = window.frameGeometry();
  window.move(screen->geometry().center() - QPoint(frame.width() / 2, frame.height() / 2));
}

void PlaceBeside(QWidget& window, const QWidget& anchor) {
  const QScreen* screen = anchor.screen();
  if (!screen) return;
  constexpr int kGap = 8;  // also covers the window borders the window system adds
  const QRect area = screen->availableGeometry();
  const QRect by = anchor.frameGeometry();
  const QSize size = window.frameGeometry().size();
  const int roomRight = area.right() - by.right() - kGap;
  const int roomLeft = by.left() - area.left() - kGap;
  int left;
  if (roomRight >= size.width()) {
    left = by.right() + 1 + kGap;
  } else if (roomLeft >= size.width()) {
    left = by.left() - kGap - size.width();
  } else {
    left = roomRight >= roomLeft ? area.right() + 1 - size.width() : area.left();
  }
  const int top =
      std::clamp(by.top(), area.top(), std::max(area.top(), area.bottom() + 1 - size.height()));
  window.move(left, top);
}

void PlaceBeside(QWidget& window, const QWidget& anchor,
                 const std::vector<const QWidget*>& keepClear) {
  const QScreen* screen = anchor.screen();
  if (!screen) return;
  constexpr int kGap = 8;
  const QRect area = screen->availableGeometry();
  const QSize border = window.frameGeometry().size() - window.size();
  const QSize size = window.frameGeometry().size().boundedTo(area.size());
  const int narrowest = window.minimumWidth() + border.width();
  std::vector<QRect> clear;
  for (const QWidget* other : keepClear) clear.push_back(other->frameGeometry());
  std::vector<QRect> besides{anchor.frameGeometry()};
  besides.insert(besides.end(), clear.begin(), clear.end());
  const int top = std::clamp(anchor.frameGeometry().top(), area.top(),
                             std::max(area.top(), area.bottom() + 1 - size.height()));
  // First a side with room for the whole window, then one where it fits narrowed.
  for (const bool narrowed : {false, true}) {
    for (const QRect& by : besides) {
      for (const bool right : {true, false}) {
        const int room = right ? area.right() - by.right() - kGap : by.left() - area.left() - kGap;
        const int width = narrowed ? std::min(room, size.width()) : size.width();
        if (width < narrowest || width > room) continue;
        const int left = right ? by.right() + 1 + kGap : by.left() - kGap - width;
        const QRect spot(left, top, width, size.height());
        const bool free = std::none_of(clear.begin(), clear.end(),
                                       [&](const QRect& other) { return other.intersects(spot); });
        if (!area.contains(spot) || !free) continue;
        window.resize(spot.size() - border);
        window.move(spot.topLeft());
        return;
      }
    }
  }
  PlaceBeside(window, anchor);
}

void Place(QWidget& control, const char* name, int left, int top, int width, int height,
           int fontHeight) {
  control.setObjectName(QString::fromLatin1(name));
  control.setGeometry(left, top, width, height);
  control.setFont(ProgramFont(fontHeight));
}

QLabel* AddLabel(QWidget& parent, const char* name, const QString& text, int left, int top,
                 int width, int height, int fontHeight) {
  auto* label = new QLabel(text, &parent);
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
      : QStyledItemDelegate(parent), itemHeight_(itemHeight), textLeft_(textLeft) {}

  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    return {QStyledItemDelegate::sizeHint(option, index).width(), itemHeight_};
  }

  void paint(QPainter* painter, const QStyleOptionViewItem& option,
             const QModelIndex& index) const override {
    if (textLeft_ < 0) {
      QStyledItemDelegate::paint(painter, option, index);
      return;
    }
    const bool selected = option.state & QStyle::State_Selected;
    const QPalette& palette = option.palette;
    painter->save();
    painter->fillRect(option.rect, palette.brush(selected ? QPalette::Highlight : QPalette::Base));
    painter->setPen(palette.color(selected ? QPalette::HighlightedText : QPalette::Text));
    painter->setFont(option.font);
    painter->drawText(option.rect.adjusted(textLeft_, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter,
                      index.data(Qt::DisplayRole).toString());
    painter->restore();
  }

 private:
  int itemHeight_;
  int textLeft_;
};

}  // namespace

QAbstractItemDelegate* FixedHeightItems(int itemHeight, QObject* parent, int textLeft) {
  return new FixedHeightDelegate(itemHeight, textLeft, parent);
}

}  // namespace platform::qt
