// TForm2, the matrix input window: its controls from the layout table, bound to the operations.
#include "eulerpath/Unit2.h"

#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShowEvent>

#include "eulerpath/core/graph_text.h"
#include "eulerpath/forms.h"
#include "eulerpath/input_actions.h"
#include "platform/qt/application.h"
#include "platform/qt/combo_change.h"
#include "platform/qt/deferred_setup.h"
#include "platform/qt/desktop_habits.h"
#include "platform/qt/dispatcher.h"
#include "platform/qt/key_press.h"
#include "platform/qt/string_grid_view.h"
#include "platform/qt/window_placement.h"
#include "platform/qt/window_setup.h"
#include "platform/qt/zoom.h"

namespace eulerpath {

using platform::qt::AddButton;
using platform::qt::AddLabel;
using platform::qt::Place;

TForm2::TForm2(Forms& forms, platform::qt::Dispatcher& dispatcher, InputState& state)
    : forms_(forms), dispatcher_(dispatcher), state_(state) {
  setupWindow();
  state_.Matrix().OnSelectCell = [this](int ACol, int ARow, bool& CanSelect) {
    operations_.StringGrid1SelectCell(ACol, ARow, CanSelect);
  };
  // The controls are made just before the window is first shown, not at program start, so that
  // the main window comes up sooner.
  platform::qt::FinishBeforeFirstShow(*this, [this] { setupControls(); });
}

void TForm2::setupControls() {
  Label4 = AddLabel(*this, "Label4", QStringLiteral("Шаг 1"), 24, 8, 58, 25, 21);
  Label3 =
      AddLabel(*this, "Label3", QStringLiteral("Введите количество вершин"), 24, 32, 208, 19, 16);
  setupCountBox();
  Label5 = AddLabel(*this, "Label5", QStringLiteral("Шаг 2"), 24, 80, 58, 25, 21);
  Label1 = AddLabel(*this, "Label1", QStringLiteral("Введите элементы в матрицу смежности"), 16,
                    108, 298, 19, 16);
  setupGrid();
  setupButtons();
  setupTabOrder();
  bindEvents();
  platform::qt::EnterPressesFocusedButton(*this);
  state_.AddObserver(this);
}

TForm2::~TForm2() {
  state_.RemoveObserver(this);
  state_.Matrix().OnSelectCell = nullptr;
}

void TForm2::setupWindow() {
  setObjectName(QStringLiteral("Form2"));
  setWindowTitle(QStringLiteral("Нахождение эйлерова пути в графе"));
  setFont(platform::qt::ProgramFont(11));
  platform::qt::SetToolWindowBorder(*this, 345, 568);
  platform::qt::CentreOnDesktop(*this);
  platform::qt::FollowZoom(*this);  // its controls, made later, follow at its first show
}

void TForm2::setupCountBox() {
  ComboBox1 = new QComboBox(this);
  Place(*ComboBox1, "ComboBox1", 24, 58, 209, 21, 11);
  ComboBox1->setEditable(true);
  ComboBox1->setInsertPolicy(QComboBox::NoInsert);
  ComboBox1->setCompleter(nullptr);
  ComboBox1->setItemDelegate(platform::qt::FixedHeightItems(13, ComboBox1));
  for (int count = 1; count <= InputOperations::kMaxVertices; ++count) {
    ComboBox1->addItem(QString::number(count));
  }
  ComboBox1->setCurrentIndex(0);
  ComboBox1->setAccessibleName(QStringLiteral("Количество вершин"));
  Label3->setBuddy(ComboBox1);
  platform::qt::WheelOnlyWhenFocused(*ComboBox1);
  // The box takes no typing: these keys mean what they mean everywhere in the window, the graph's
  // undo, redo and copy, also right after a pick left the focus here.
  platform::qt::WindowKeysOverEditField(
      *ComboBox1, {QKeySequence::Undo, QKeySequence::Redo, QKeySequence::Copy});
}

void TForm2::setupGrid() {
  StringGrid1 = new platform::qt::StringGridView(dispatcher_, state_.Matrix(), this);
  Place(*StringGrid1, "StringGrid1", 17, 136, 312, 241, 11);
  StringGrid1->setDefaultColWidth(20);
  StringGrid1->setDefaultRowHeight(20);
  StringGrid1->setRangeSelect(false);
  StringGrid1->setToolTip(
      QStringLiteral("Щелчок по клетке соединяет ребром вершины её строки и столбца, повторный "
                     "щелчок убирает ребро.\nРисунок графа: правая кнопка мыши или F2."));
  PictureAction = forms_.Actions().AddPictureAction(*this);
  StringGrid1->addAction(PictureAction);
  forms_.Actions().AddTo(*this, *StringGrid1, QKeySequence::Copy);
  platform::qt::ContextMenuOfActions(*StringGrid1, "GridMenu");
  // The same menu from the buttons, the labels and the window's background.
  platform::qt::WindowContextMenuFrom(*this, *StringGrid1, "GridMenu");
  StringGrid1->setAccessibleName(QStringLiteral("Матрица смежности"));
  Label1->setBuddy(StringGrid1);
}

void TForm2::setupButtons() {
  Label7 = AddLabel(*this, "Label7", QStringLiteral("Шаг 3"), 144, 384, 58, 25, 21);
  Button2 = AddButton(*this, "Button2", QStringLiteral("Проверка"), 112, 416, 129, 33, 16);
  Label2 = AddLabel(*this, "Label2", QStringLiteral("Шаг 4"), 144, 451, 58, 25, 21);
  Button3 = AddButton(*this, "Button3", QStringLiteral("Решить задачу"), 112, 480, 129, 33, 16);
  Button3->setEnabled(state_.Solve());
  Button1 = AddButton(*this, "Button1", QStringLiteral("Выход"), 112, 524, 129, 33, 16);
}

void TForm2::setupTabOrder() {
  setTabOrder(Button1, StringGrid1);
  setTabOrder(StringGrid1, Button2);
  setTabOrder(Button2, Button3);
  setTabOrder(Button3, ComboBox1);
  Button1->setFocus();  // holds the focus when the window is first shown
}

void TForm2::bindEvents() {
  // The change event: once for every change of the count text, whoever makes it, and once for a
  // pick of the count already shown.
  platform::qt::BindChange(dispatcher_, *ComboBox1, [this] { operations_.ComboBox1Change(); });
  platform::qt::BindKeyPress(dispatcher_, *ComboBox1,
                             [this](char32_t& Key) { operations_.ComboBox1KeyPress(Key); });
  // A paste key pastes a count here, and a graph where the clipboard holds one. Bound after the
  // key press, which refuses every character typed: Ctrl+V carries one (SYN), and the filter
  // bound last sees the key first.
  platform::qt::PasteKeysOverEditField(*ComboBox1,
                                       [this] { dispatcher_.Run([this] { pasteAtCountBox(); }); });
  dispatcher_.Bind(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
  // The picture can hold its verdict back until the check ran: the state hears of every check
  // that ran to its end.
  dispatcher_.Bind(Button2, &QPushButton::clicked, this, [this] {
    operations_.Button2Click();
    state_.SetChecked();
  });
  dispatcher_.Bind(Button3, &QPushButton::clicked, this, [this] { operations_.Button3Click(); });
}

void TForm2::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  // A window restored by the window system is not shown anew.
  if (!event->spontaneous()) dispatcher_.Run([this] { operations_.FormShow(); });
}

void TForm2::closeEvent(QCloseEvent* event) {
  dispatcher_.Run([this] { FormClose(); });
  event->accept();
}

void TForm2::Button1Click() {
  forms_.LeaveInput();
  hide();
}

void TForm2::FormClose() { forms_.LeaveInput(); }

void TForm2::PickCount(int count) {
  platform::qt::FinishSetUp(*this);
  const QString text = QString::number(count);
  if (ComboBox1->currentText() == text) {
    operations_.ComboBox1Change();  // a pick of the count shown changes no text
  } else {
    ComboBox1->setCurrentIndex(ComboBox1->findText(text));  // raises the change event once
  }
}

void TForm2::pasteAtCountBox() {
  const std::string clipboard = QApplication::clipboard()->text().toStdString();
  if (const std::optional<std::string> word = CountWord(clipboard)) {
    // As the edit field's own paste: over the selected text, else at the cursor. The change of
    // the text raises the change event.
    ComboBox1->lineEdit()->insert(QString::fromStdString(*word));
  } else {
    forms_.Actions().Paste();
  }
}

void TForm2::InputChanged(InputState::Changes changes) {
  if (changes & InputState::kSolve) Button3->setEnabled(state_.Solve());
}

InputState& TForm2::Controls::State() { return form_.state_; }

std::string TForm2::Controls::ComboBox1Text() const {
  return form_.ComboBox1->currentText().toStdString();
}

void TForm2::Controls::ShowAnswerWindow() { form_.forms_.ShowAnswer(); }

platform::Boxes& TForm2::Controls::Boxes() { return form_.dispatcher_.boxes(); }

}  // namespace eulerpath
