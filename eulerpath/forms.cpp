#include "eulerpath/forms.h"

#include <QAction>
#include <QKeySequence>
#include <QShortcut>
#include <vector>

#include "eulerpath/Unit1.h"
#include "eulerpath/Unit2.h"
#include "eulerpath/Unit3.h"
#include "eulerpath/Unit4.h"
#include "eulerpath/Unit5.h"
#include "eulerpath/help.h"
#include "platform/qt/desktop_habits.h"
#include "platform/qt/dispatcher.h"
#include "platform/qt/window_setup.h"

namespace eulerpath {

Forms::Forms(platform::qt::Dispatcher& dispatcher)
    : dispatcher_(dispatcher),
      graphs_(dispatcher, state_,
              [this](const MatrixSnapshot& graph) { form2_->EnterGraph(graph); }),
      form1_(std::make_unique<TForm1>(*this, dispatcher)),
      form2_(std::make_unique<TForm2>(*this, dispatcher, state_)),
      form3_(std::make_unique<TForm3>(*this, dispatcher)),
      form4_(std::make_unique<TForm4>(*this, dispatcher, state_)) {
  // F1 shows the help from every window; in the main window it is the shortcut of "Помощь".
  QWidget* const others[] = {form2_.get(), form3_.get(), form4_.get()};
  for (QWidget* window : others) {
    dispatcher_.Bind(new QShortcut(QKeySequence(Qt::Key_F1), window), &QShortcut::activated, window,
                     [this] { ShowHelp(); });
  }
  state_.AddObserver(this);
}

Forms::~Forms() { state_.RemoveObserver(this); }

TForm5& Forms::Form5() {
  if (!form5_) {
    form5_ = std::make_unique<TForm5>(dispatcher_, state_);
    AddHistoryActions(*form5_, *form5_->Canvas);
    // Ctrl+C copies the picture there.
    AddGraphActions(*form5_, *form5_->Canvas, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C));
    dispatcher_.Bind(new QShortcut(QKeySequence(Qt::Key_F1), form5_.get()), &QShortcut::activated,
                     form5_.get(), [this] { ShowHelp(); });
  }
  return *form5_;
}

void Forms::ShowMain() { platform::qt::ShowAndRaise(*form1_); }

void Forms::ShowInput() {
  platform::qt::ShowAndRaise(*form2_);
  if (pictureWithInput_) form5_->show();
  pictureWithInput_ = false;
}

void Forms::LeaveInput() {
  ShowMain();
  pictureWithInput_ = form5_ && form5_->isVisible();
  if (pictureWithInput_) form5_->hide();
}

void Forms::ShowConfirmation() { platform::qt::ShowAndRaise(*form3_); }

void Forms::ShowAnswer() { form4_->ShowBeside(*form2_); }

void Forms::ShowHelp() {
  if (!help_) help_ = std::make_unique<HelpWindow>(dispatcher_);
  platform::qt::ShowAndRaise(*help_);
  help_->activateWindow();
}

void Forms::CloseMain() { form1_->close(); }

void Forms::ShowPicture() {
  TForm5& picture = Form5();
  if (!picture.isVisible()) {
    // Beside the input window, clear of it and of the answer window where the screen has room.
    std::vector<const QWidget*> keepClear{form2_.get()};
    if (form4_->isVisible()) keepClear.push_back(form4_.get());
    platform::qt::PlaceBeside(picture, *form2_, keepClear);
  }
  platform::qt::ShowAndRaise(picture);
  picture.activateWindow();
}

void Forms::AddHistoryActions(QWidget& window, QWidget& menuOwner) {
  auto* undo = new QAction(QStringLiteral("Отменить"), &window);
  undo->setObjectName(QStringLiteral("UndoAction"));
  undo->setShortcut(QKeySequence::Undo);
  auto* redo = new QAction(QStringLiteral("Повторить"), &window);
  redo->setObjectName(QStringLiteral("RedoAction"));
  redo->setShortcuts(
      {QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)});
  for (QAction* action : {undo, redo}) {
    action->setShortcutContext(Qt::WindowShortcut);
    window.addAction(action);
    menuOwner.addAction(action);
  }
  undo->setEnabled(state_.CanUndo());
  redo->setEnabled(state_.CanRedo());
  undoActions_.push_back(undo);
  redoActions_.push_back(redo);
  dispatcher_.Bind(undo, &QAction::triggered, &window, [this] { form2_->Undo(); });
  dispatcher_.Bind(redo, &QAction::triggered, &window, [this] { form2_->Redo(); });
}

void Forms::AddGraphActions(QWidget& window, QWidget& menuOwner, const QKeySequence& copyShortcut) {
  graphs_.AddTo(window, menuOwner, copyShortcut);
}

void Forms::InputChanged(InputState::Changes changes) {
  if (!(changes & InputState::kHistory)) return;
  for (const QPointer<QAction>& action : undoActions_)
    if (action) action->setEnabled(state_.CanUndo());
  for (const QPointer<QAction>& action : redoActions_)
    if (action) action->setEnabled(state_.CanRedo());
}

QAction* Forms::AddPictureAction(QWidget& window) {
  auto* action = new QAction(QStringLiteral("Рисунок графа"), &window);
  action->setObjectName(QStringLiteral("PictureAction"));
  action->setShortcut(Qt::Key_F2);
  window.addAction(action);
  dispatcher_.Bind(action, &QAction::triggered, &window, [this] { ShowPicture(); });
  return action;
}

}  // namespace eulerpath
