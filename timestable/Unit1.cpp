// TForm1: the multiplication table window, its controls, help and event bindings.
#include "timestable/Unit1.h"

#include <QAction>
#include <QComboBox>
#include <QEvent>
#include <QKeySequence>
#include <algorithm>

#include "platform/qt/application.h"
#include "platform/qt/desktop_habits.h"
#include "platform/qt/dispatcher.h"
#include "platform/qt/help_window.h"
#include "platform/qt/window_setup.h"
#include "platform/qt/zoom.h"
#include "timestable/core/cell_sentence.h"

#ifndef TIMESTABLE_VERSION
// Used when the build defines no version of its own, and the about box then shows "0". A value
// from the build must be a quoted string literal too, because it is passed to QStringLiteral.
#define TIMESTABLE_VERSION "0"
#endif

namespace timestable {

// The order of the steps matters. setupPractice takes the grid by reference and, through
// updateInterface, reads the size list, so both must exist before it. bindEvents comes last
// because it connects to the list, the practice view and the actions, which are null until their
// own step has run. No products are written here: the first activation of the window fills the
// table.
TForm1::TForm1(platform::qt::Dispatcher& dispatcher, QWidget* parent)
    : QWidget(parent), dispatcher_(dispatcher) {
  setupWindow();
  setupGrid();
  setupSizeList();
  setupTabOrder();
  setupPractice();
  setupHelp();
  bindEvents();
}

// Defined here, not in the header, because help_ is a unique_ptr to HelpWindow, which the header
// only declares. Deleting it needs the complete type included above.
TForm1::~TForm1() = default;

std::string TForm1::Controls::ComboBox1Text() const {
  return form_.ComboBox1->currentText().toStdString();
}

bool TForm1::event(QEvent* event) {
  // FormActivate ignores activations after the first, so it is harmless to call it each time the
  // window comes to the front. The event still goes on to QWidget afterwards.
  if (event->type() == QEvent::WindowActivate) {
    dispatcher_.Run([this] { operations_.FormActivate(); });
  }
  return QWidget::event(event);
}

void TForm1::setupWindow() {
  setObjectName(QStringLiteral("Form1"));
  setWindowTitle(QStringLiteral("Таблица умножения"));
  platform::qt::SetSingleBorder(*this, 297, 323);
  setFont(platform::qt::ProgramFont(11));
}

void TForm1::setupGrid() {
  // Three columns and rows are the headers plus a table of size 2, matching the first entry of the
  // size list.
  StringGrid1 = new platform::qt::StringGridView(dispatcher_, 3, 3, this);
  StringGrid1->setObjectName(QStringLiteral("StringGrid1"));
  StringGrid1->setGeometry(0, 0, 289, 289);
  StringGrid1->setDefaultColWidth(25);
  StringGrid1->setDefaultRowHeight(24);
  StringGrid1->setRangeSelect(true);
  StringGrid1->setAccessibleName(QStringLiteral("Таблица произведений"));
  // Each product in words, as the tooltip and for screen readers; the cell pointed at, or else
  // the current one, is highlighted with its two letters.
  StringGrid1->setCellDescription([this](int ACol, int ARow) {
    // Practice is still null while the grid is being set up, hence the check before asking it.
    // While a round is shown the description comes from it, since CellSentence would spell out the
    // product being asked for.
    if (Practice && Practice->Running()) return Practice->Description(ACol, ARow);
    return QString::fromStdString(CellSentence(StringGrid1->grid(), ACol, ARow));
  });
  StringGrid1->setHighlightPointedCell(true);
}

void TForm1::setupSizeList() {
  ComboBox1 = new QComboBox(this);
  ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
  ComboBox1->setGeometry(0, 295, 289, 22);
  ComboBox1->setEditable(false);
  ComboBox1->setItemDelegate(platform::qt::FixedHeightItems(16, ComboBox1, 2));
  // The entries must stay plain numbers: ComboBox1Change and updateInterface both parse the
  // current text as the size.
  for (int size = 2; size <= 10; ++size) ComboBox1->addItem(QString::number(size));
  ComboBox1->setCurrentIndex(0);
  ComboBox1->setAccessibleName(QStringLiteral("Размер таблицы"));
  platform::qt::WheelOnlyWhenFocused(*ComboBox1);
}

void TForm1::setupTabOrder() {
  setTabOrder(StringGrid1, ComboBox1);
  StringGrid1->setFocus();  // holds the focus when the window is first shown
}

void TForm1::setupPractice() {
  Practice = new PracticeView(*this, *StringGrid1, operations_, dispatcher_);
  // Unlike the description above, this callback does not check Practice for null, so it has to be
  // installed after the view is made.
  StringGrid1->setCellBackground(
      [this](int ACol, int ARow) { return Practice->Background(ACol, ARow); });
  PracticeAction = new QAction(QStringLiteral("Проверь себя"), this);
  PracticeAction->setObjectName(QStringLiteral("PracticeAction"));
  PracticeAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_T));
  HardPracticeAction = new QAction(QStringLiteral("Проверь себя: только трудные"), this);
  HardPracticeAction->setObjectName(QStringLiteral("HardPracticeAction"));
  EndPracticeAction = new QAction(QStringLiteral("Закончить проверку"), this);
  EndPracticeAction->setObjectName(QStringLiteral("EndPracticeAction"));
  EndPracticeAction->setShortcut(QKeySequence(Qt::Key_Escape));
  // Qt flips the check of a checkable action by itself when it is triggered. updateInterface
  // afterwards sets it from the state of the round.
  for (QAction* action : {PracticeAction, HardPracticeAction}) action->setCheckable(true);
  addActions({PracticeAction, HardPracticeAction, EndPracticeAction});  // anywhere in the window
  auto* line = new QAction(this);
  line->setSeparator(true);
  StringGrid1->addActions({PracticeAction, HardPracticeAction, line});
  // Needs the practice view, the size list and the three actions, all of which exist by now.
  updateInterface();
}

// During a round `set` is ignored: either item ends the round, even if the other one started it.
// Asking() is tested rather than Running(), because Running() also holds while a summary is shown,
// and a new round may start from there.
void TForm1::togglePractice(PracticeSet set) {
  // A finished round's summary gives way to the new round at once.
  if (Practice->Asking()) {
    Practice->End(true);
  } else {
    Practice->Start(set);
  }
  updateInterface();
}

void TForm1::updateInterface() {
  const bool running = Practice->Asking();
  // Set() is consulted only while a round asks, so that the kind of a finished round leaves no
  // check mark behind.
  const bool hard = running && Practice->Set() == PracticeSet::HardOnly;
  PracticeAction->setChecked(running && !hard);
  HardPracticeAction->setChecked(running && hard);
  // Below size 6 no pair is hard, and PracticeRound throws on an empty list; size 6 gives just 6 ×
  // 6. During a round the item stays enabled, because it can also end it.
  HardPracticeAction->setEnabled(running || ComboBox1->currentText().toInt() >= kHardFrom);
  EndPracticeAction->setEnabled(Practice->Running());  // Escape takes a summary away too
}

void TForm1::setupHelp() {
  HelpAction = new QAction(QStringLiteral("Помощь"), this);
  HelpAction->setObjectName(QStringLiteral("HelpAction"));
  HelpAction->setShortcut(QKeySequence(Qt::Key_F1));
  AboutAction = new QAction(QStringLiteral("О программе"), this);
  AboutAction->setObjectName(QStringLiteral("AboutAction"));
  addActions({HelpAction, AboutAction});  // F1 anywhere in the window
  // Added a second time, to the grid, for its context menu. They follow the practice items and the
  // separator because setupPractice has already run.
  StringGrid1->addActions({HelpAction, AboutAction});
  platform::qt::AddZoomActions(dispatcher_, *this, StringGrid1);
  platform::qt::ContextMenuOfActions(*StringGrid1, "GridMenu");
}

void TForm1::showHelp() {
  if (!help_) {
    help_ = std::make_unique<platform::qt::HelpWindow>(
        dispatcher_, QStringLiteral("Помощь"), QStringLiteral(":/timestable/help.html"), 420, 420);
  }
  help_->ShowBeside(*this);
}

void TForm1::bindEvents() {
  // Only the user's choices count as changes (the same size chosen again included), not the
  // list being filled.
  dispatcher_.Bind(ComboBox1, &QComboBox::activated, this, [this] {
    // The round must end before the size changes. Shrinking the grid may move the current cell and
    // raise OnSelectCell, which would still answer by the round's rules. False is passed since
    // ComboBox1Change rewrites all the cells next.
    if (Practice->Running()) Practice->End(false);  // a size chosen ends the round
    operations_.ComboBox1Change();
    // The new size may enable or disable the hard round.
    updateInterface();
  });
  // triggered comes from the user's choice or shortcut, not from setChecked, so updateInterface
  // can set the checks without starting or ending a round.
  dispatcher_.Bind(PracticeAction, &QAction::triggered, this,
                   [this] { togglePractice(PracticeSet::Every); });
  dispatcher_.Bind(HardPracticeAction, &QAction::triggered, this,
                   [this] { togglePractice(PracticeSet::HardOnly); });
  dispatcher_.Bind(EndPracticeAction, &QAction::triggered, this, [this] {
    // No check for a round is needed: updateInterface keeps this action disabled unless Practice
    // is running.
    Practice->End(true);
    updateInterface();
  });
  // Also keeps the actions right when the view changes state by itself, not through a handler
  // here.
  dispatcher_.Bind(Practice, &PracticeView::RunningChanged, this, [this] { updateInterface(); });
  dispatcher_.Bind(HelpAction, &QAction::triggered, this, [this] { showHelp(); });
  dispatcher_.Bind(AboutAction, &QAction::triggered, this, [this] {
    platform::qt::ShowAbout(
        this, {QStringLiteral("Таблица умножения"), QStringLiteral(TIMESTABLE_VERSION),
               QStringLiteral("Программа показывает таблицу умножения размером от 2 до 10; "
                              "выбранное произведение скрывается вместе с симметричным.")});
  });
  StringGrid1->grid().OnSelectCell = [this](int ACol, int ARow, bool& CanSelect) {
    // While a round asks, a cell blanks nothing, and only the cell asked becomes current; once it
    // is finished, the table is the table again.
    if (Practice->Asking()) {
      // Returning right after this keeps the operations from writing "0" into the cell and its
      // mirror during a round.
      CanSelect = Practice->MayBecomeCurrent(ACol, ARow);
      return;
    }
    // Selecting column 3, row 2 writes "0" there and in column 2, row 3. CanSelect is left as the
    // grid passed it.
    operations_.StringGrid1SelectCell(ACol, ARow, CanSelect);
  };
}

}  // namespace timestable
