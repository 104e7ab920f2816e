#include "timestable/Unit1.h"

#include <QEvent>
#include <QPainter>
#include <QStyledItemDelegate>

#include "qt/application.h"

namespace {

// Draws the size list's items as the list is designed: each 16 pixels high, filled with the
// selection or base colour, the text 2 pixels from the left edge.
class SizeItemDelegate : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;

  static constexpr int kItemHeight = 16;
  static constexpr int kTextLeft = 2;

  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    return {QStyledItemDelegate::sizeHint(option, index).width(), kItemHeight};
  }

  void paint(QPainter* painter, const QStyleOptionViewItem& option,
             const QModelIndex& index) const override {
    const bool selected = option.state & QStyle::State_Selected;
    const QPalette& palette = option.palette;
    painter->save();
    painter->fillRect(option.rect, palette.brush(selected ? QPalette::Highlight : QPalette::Base));
    painter->setPen(palette.color(selected ? QPalette::HighlightedText : QPalette::Text));
    painter->setFont(option.font);
    painter->drawText(option.rect.adjusted(kTextLeft, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter,
                      index.data(Qt::DisplayRole).toString());
    painter->restore();
  }
};

}  // namespace

TForm1::TForm1(platform::qt::Dispatcher& dispatcher, QWidget* parent)
    : QWidget(parent), dispatcher_(dispatcher) {
  setupWindow();
  setupGrid();
  setupSizeList();
  setTabOrder(StringGrid1, ComboBox1);
  StringGrid1->setFocus();
  bindEvents();
}

std::string TForm1::Controls::ComboBox1Text() const {
  return form_.ComboBox1->currentText().toStdString();
}

bool TForm1::event(QEvent* event) {
  if (event->type() == QEvent::WindowActivate) {
    dispatcher_.Run([this] { operations_.FormActivate(); });
  }
  return QWidget::event(event);
}

void TForm1::setupWindow() {
  setObjectName(QStringLiteral("Form1"));
  setWindowTitle(QStringLiteral("Таблица умножения"));
  // A fixed border with the system menu and the minimise button, no maximise button.
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                 Qt::WindowCloseButtonHint);
  setFixedSize(297, 323);
  setFont(platform::qt::ProgramFont(11));
}

void TForm1::setupGrid() {
  StringGrid1 = new platform::qt::StringGridView(dispatcher_, 3, 3, this);
  StringGrid1->setObjectName(QStringLiteral("StringGrid1"));
  StringGrid1->setGeometry(0, 0, 289, 289);
  StringGrid1->setDefaultColWidth(25);
  StringGrid1->setDefaultRowHeight(24);
  StringGrid1->setRangeSelect(true);
}

void TForm1::setupSizeList() {
  ComboBox1 = new QComboBox(this);
  ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
  ComboBox1->setGeometry(0, 295, 289, 22);
  ComboBox1->setEditable(false);
  ComboBox1->setItemDelegate(new SizeItemDelegate(ComboBox1));
  for (int size = 2; size <= 10; ++size) ComboBox1->addItem(QString::number(size));
  ComboBox1->setCurrentIndex(0);
}

void TForm1::bindEvents() {
  // Only the user's choices count as changes (the same size chosen again included), not the
  // list being filled.
  dispatcher_.Bind(ComboBox1, &QComboBox::activated, this,
                   [this] { operations_.ComboBox1Change(); });
  StringGrid1->grid().OnSelectCell = [this](int ACol, int ARow, bool& CanSelect) {
    operations_.StringGrid1SelectCell(ACol, ARow, CanSelect);
  };
}
