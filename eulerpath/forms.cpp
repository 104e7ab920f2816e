#include "eulerpath/forms.h"

#include <QAction>
#include <QEvent>
#include <QKeySequence>
#include <QShortcut>
#include <functional>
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

namespace {

// Calls `shown` with true when `window` is shown and false when it is hidden (not when minimised
// or restored).
class VisibilityWatch : public QObject {
 public:
  VisibilityWatch(QWidget& window, std::function<void(bool)> shown) : shown_(std::move(shown)) {
    window.installEventFilter(this);
  }

  bool eventFilter(QObject*, QEvent* event) override {
    if (!event->spontaneous() && (event->type() == QEvent::Show || event->type() == QEvent::Hide))
      shown_(event->type() == QEvent::Show);
    return false;
  }

 private:
  std::function<void(bool)> shown_;
};

}  // namespace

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
  answerWatch_ = std::make_unique<VisibilityWatch>(
      *form4_, [this](bool shown) { tellPictureOfAnswer(shown); });
}

Forms::~Forms() = default;

TForm5& Forms::Form5() {
  if (!form5_) {
    form5_ = std::make_unique<TForm5>(dispatcher_, *form2_->StringGrid1);
    form5_->SetWalk(answerFitsMatrix_ ? form4_->Lines() : QStringList());
    tellPictureOfAnswer(form4_->isVisible());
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

void Forms::ShowAnswer(const QStringList& lines) {
  form4_->SetLines(lines);
  form4_->ShowBeside(*form2_);
  answerFitsMatrix_ = true;
  if (form5_) form5_->SetWalk(lines);
  tellPictureOfAnswer(form4_->isVisible());
}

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

QAction* Forms::AddPictureAction(QWidget& window) {
  auto* action = new QAction(QStringLiteral("Рисунок графа"), &window);
  action->setObjectName(QStringLiteral("PictureAction"));
  action->setShortcut(Qt::Key_F2);
  window.addAction(action);
  dispatcher_.Bind(action, &QAction::triggered, &window, [this] { ShowPicture(); });
  return action;
}

void Forms::DropWalk() {
  if (!answerFitsMatrix_) return;
  answerFitsMatrix_ = false;
  if (form5_) form5_->SetWalk({});
  tellPictureOfAnswer(form4_->isVisible());
}

void Forms::tellPictureOfAnswer(bool answerShown) {
  if (form5_) form5_->SetEarlierAnswerShown(answerShown && !answerFitsMatrix_);
}

}  // namespace eulerpath
