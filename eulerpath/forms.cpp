#include "eulerpath/forms.h"

#include <QAction>
#include <QKeySequence>
#include <QPlainTextEdit>
#include <QPushButton>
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
#include "platform/qt/string_grid_view.h"
#include "platform/qt/window_placement.h"

namespace eulerpath {

Forms::Forms(platform::qt::Dispatcher& dispatcher)
    : dispatcher_(dispatcher),
      form1_(std::make_unique<TForm1>(*this, dispatcher)),
      form2_(std::make_unique<TForm2>(*this, dispatcher)),
      form3_(std::make_unique<TForm3>(*this, dispatcher)),
      form4_(std::make_unique<TForm4>(*this, dispatcher)) {
  // F1 shows the help from every window; in the main window it is the shortcut of "Помощь".
  QWidget* const others[] = {form2_.get(), form3_.get(), form4_.get()};
  for (QWidget* window : others) {
    dispatcher_.Bind(new QShortcut(QKeySequence(Qt::Key_F1), window), &QShortcut::activated, window,
                     [this] { ShowHelp(); });
  }
  inputShown(false);
}

Forms::~Forms() = default;

TForm5& Forms::Form5() {
  if (!form5_) {
    form5_ = std::make_unique<TForm5>(dispatcher_, *form2_->StringGrid1);
    form5_->SetWalk(answerFitsMatrix_ ? form4_->Lines() : QStringList());
    dispatcher_.Bind(new QShortcut(QKeySequence(Qt::Key_F1), form5_.get()), &QShortcut::activated,
                     form5_.get(), [this] { ShowHelp(); });
  }
  return *form5_;
}

void Forms::ShowMain() { platform::qt::ShowAndRaise(*form1_); }

void Forms::ShowInput() {
  // The picture first: the input window, shown after it, is the one the user comes back to.
  if (pictureWithInput_) platform::qt::ShowWithoutActivating(*form5_);
  pictureWithInput_ = false;
  platform::qt::ShowAndRaise(*form2_);
  form2_->activateWindow();
  inputShown(true);
}

void Forms::LeaveInput() {
  ShowMain();
  pictureWithInput_ = form5_ && form5_->isVisible();
  if (pictureWithInput_) form5_->hide();
  inputShown(false);
}

void Forms::inputShown(bool shown) {
  for (QAction* action : pictureActions_) action->setEnabled(shown);
}

void Forms::ShowConfirmation() { platform::qt::ShowAndRaise(*form3_); }

void Forms::ShowAnswer(const QStringList& lines) {
  form4_->SetLines(lines);
  // Coming from hidden, beside the input window; where the user has put it otherwise.
  if (!form4_->isVisible()) placeAnswer();
  platform::qt::ShowAndRaise(*form4_);
  answerFitsMatrix_ = true;
  if (form5_) form5_->SetWalk(lines);
}

void Forms::ShowHelp() {
  if (!help_) help_ = std::make_unique<HelpWindow>(dispatcher_);
  platform::qt::ShowAndRaise(*help_);
  help_->activateWindow();
}

void Forms::CloseMain() { form1_->close(); }

void Forms::ShowPicture() {
  // A drag in the picture edits the matrix, which only the input window on screen may show.
  if (!form2_->isVisible()) return;
  TForm5& picture = Form5();
  if (!picture.isVisible()) placePicture(form4_->isVisible());
  platform::qt::ShowAndRaise(picture);
  picture.activateWindow();
}

std::vector<const QWidget*> Forms::inputInView() const {
  return {form2_->StringGrid1, form2_->Button1, form2_->Button2, form2_->Button3};
}

void Forms::placeAnswer() {
  if (!form5_ || !form5_->isVisible()) {
    platform::qt::PlaceBeside(*form4_, *form2_);
    return;
  }
  // Clear of the picture where the screen has room; else the picture makes room for the list.
  if (!platform::qt::PlaceBeside(*form4_, *form2_, {form2_.get(), form5_.get()}, inputInView()))
    placePicture(true);
}

void Forms::placePicture(bool besideAnswer) {
  std::vector<const QWidget*> keepClear{form2_.get()};
  std::vector<const QWidget*> keepInView = inputInView();
  if (besideAnswer) {
    keepClear.push_back(form4_.get());
    keepInView.push_back(form4_->Memo1);
  }
  platform::qt::PlaceBeside(*form5_, *form2_, keepClear, keepInView);
}

QAction* Forms::AddPictureAction(QWidget& window) {
  auto* action = new QAction(QStringLiteral("Рисунок графа"), &window);
  action->setObjectName(QStringLiteral("PictureAction"));
  action->setShortcut(Qt::Key_F2);
  window.addAction(action);
  pictureActions_.push_back(action);
  dispatcher_.Bind(action, &QAction::triggered, &window, [this] { ShowPicture(); });
  return action;
}

void Forms::DropWalk() {
  if (!answerFitsMatrix_) return;
  answerFitsMatrix_ = false;
  if (form5_) form5_->SetWalk({});
}

}  // namespace eulerpath
