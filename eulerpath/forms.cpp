// Forms: the navigation between eulerpath's windows, and F1 for the help from each of them.
#include "eulerpath/forms.h"

#include <QAction>
#include <QEvent>
#include <QKeySequence>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShortcut>
#include <functional>
#include <vector>

#include "eulerpath/Unit1.h"
#include "eulerpath/Unit2.h"
#include "eulerpath/Unit3.h"
#include "eulerpath/Unit4.h"
#include "eulerpath/files/graph_files.h"
#include "eulerpath/help.h"
#include "eulerpath/picture/picture_window.h"
#include "platform/core/command_line.h"
#include "platform/core/conversions.h"
#include "platform/qt/deferred_setup.h"
#include "platform/qt/desktop_habits.h"
#include "platform/qt/dispatcher.h"
#include "platform/qt/help_window.h"
#include "platform/qt/string_grid_view.h"
#include "platform/qt/window_placement.h"
#include "platform/qt/window_setup.h"
#include "platform/qt/zoom.h"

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
      form2_(std::make_unique<TForm2>(*this, dispatcher, state_)),
      entry_(state_, *form2_),
      actions_(dispatcher, state_, entry_, [this] { ShowPicture(); }),
      form3_(std::make_unique<TForm3>(*this, dispatcher)),
      form4_(std::make_unique<TForm4>(*this, dispatcher, state_)) {
  actions_.SetModeChooser([this](int mode) { ChooseMode(mode); });
  // F1 shows the help from every window; in the main window it is the shortcut of "Помощь".
  QWidget* const others[] = {form2_.get(), form3_.get(), form4_.get()};
  for (QWidget* window : others) {
    dispatcher_.Bind(new QShortcut(QKeySequence(Qt::Key_F1), window), &QShortcut::activated, window,
                     [this] { ShowHelp(); });
  }
  state_.AddObserver(this);
  inputShown(false);
  answerWatch_ = std::make_unique<VisibilityWatch>(
      *form4_, [this](bool shown) { tellPictureOfAnswer(shown); });
  QObject::connect(&platform::qt::Zoom::Program(), &platform::qt::Zoom::Changed, form2_.get(),
                   [this] { placeAfterZoom(); });
}

Forms::~Forms() { state_.RemoveObserver(this); }

PictureWindow& Forms::Picture() {
  if (!picture_) {
    picture_ = std::make_unique<PictureWindow>(dispatcher_, state_);
    // The answer list as far as the step of the search played back has written it.
    dispatcher_.Bind(
        picture_.get(), &PictureWindow::AnswerLinesShown, form4_.get(),
        [this](int written, int appended) { form4_->ShowPlayedLines(written, appended); });
    tellPictureOfAnswer(form4_->isVisible());
    // An exercise in the picture keeps the answer list out of sight; it comes back where it was.
    dispatcher_.Bind(picture_.get(), &PictureWindow::AnswerWindowHeld, form4_.get(),
                     [this](bool held) {
                       if (held && form4_->isVisible()) {
                         answerHeldBack_ = true;
                         form4_->hide();
                       } else if (!held && answerHeldBack_) {
                         answerHeldBack_ = false;
                         if (form2_->isVisible()) platform::qt::ShowWithoutActivating(*form4_);
                       }
                     });
    // Ctrl+C copies the picture there.
    picture_->SetGraphEntry([this](const Graph& graph) { entry_.Enter(graph); });
    actions_.AddTo(*picture_, *picture_->Canvas, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C));
    dispatcher_.Bind(new QShortcut(QKeySequence(Qt::Key_F1), picture_.get()), &QShortcut::activated,
                     picture_.get(), [this] { ShowHelp(); });
  }
  return *picture_;
}

void Forms::ShowMain() { platform::qt::ShowAndRaise(*form1_); }

void Forms::ShowInput() {
  // The picture first: the input window, shown after it, is the one the user comes back to.
  if (pictureWithInput_) platform::qt::ShowWithoutActivating(*picture_);
  pictureWithInput_ = false;
  platform::qt::ShowAndRaise(*form2_);
  form2_->activateWindow();
  inputShown(true);
}

void Forms::LeaveInput() {
  ShowMain();
  pictureWithInput_ = picture_ && picture_->isVisible();
  if (pictureWithInput_) picture_->hide();
  inputShown(false);
}

void Forms::inputShown(bool shown) { actions_.SetInputShown(shown); }

void Forms::ShowConfirmation() { platform::qt::ShowAndRaise(*form3_); }

void Forms::ShowAnswer() {
  // Coming from hidden, beside the input window; where the user has put it otherwise.
  if (!form4_->isVisible()) placeAnswer();
  platform::qt::ShowAndRaise(*form4_);
}

void Forms::ShowHelp() {
  if (!help_) {
    help_ = MakeHelp(dispatcher_);
    platform::qt::CentreOnDesktop(*help_);  // where the window system leaves it to the program
  }
  help_->ShowInFront();
}

void Forms::CloseMain() { form1_->close(); }

void Forms::OpenAtStart(const std::string& path) {
  dispatcher_.Run([this, &path] {
    const ParsedGraph opened = OpenGraphFile(path);
    if (!opened.ok()) throw platform::Error(opened.error);
    form1_->N4Click();
    entry_.Enter(opened.graph);
  });
}

void Forms::StartWith(const platform::CommandLine& line) {
  if (!line.unknown.empty()) {
    dispatcher_.Run(
        [&line] { throw platform::Error(platform::UnknownOptionMessage(line.unknown)); });
    return;
  }
  if (!line.file.empty()) OpenAtStart(line.file);
}

void Forms::ShowPicture() {
  // A drag in the picture edits the matrix, which only the input window on screen may show.
  if (!form2_->isVisible()) return;
  PictureWindow& picture = Picture();
  if (!picture.isVisible()) placePicture(form4_->isVisible());
  platform::qt::ShowAndRaise(picture);
  picture.activateWindow();
}

void Forms::ChooseMode(int mode) {
  ShowPicture();
  if (picture_ && picture_->isVisible()) picture_->ChooseMode(mode);
}

void Forms::InputChanged(InputState::Changes changes) {
  if (changes & InputState::kFit) tellPictureOfAnswer(form4_->isVisible());
}

std::vector<const QWidget*> Forms::inputInView() const {
  return {form2_->StringGrid1, form2_->Button1, form2_->Button2, form2_->Button3};
}

void Forms::placeAnswer() {
  if (!picture_ || !picture_->isVisible()) {
    platform::qt::PlaceBeside(*form4_, *form2_);
    return;
  }
  // Clear of the picture where the screen has room; else the picture makes room for the list.
  if (!platform::qt::PlaceBeside(*form4_, *form2_, {form2_.get(), picture_.get()}, inputInView()))
    placePicture(true);
}

void Forms::placeAfterZoom() {
  if (!form2_->isVisible()) return;
  // Back at 100 %, the windows stand where they stood before the zoom.
  const platform::qt::Zoom& zoom = platform::qt::Zoom::Program();
  const bool answer = form4_->isVisible();
  if (answer && !zoom.GaveBackPlace(*form4_))
    platform::qt::PlaceBeside(*form4_, *form2_, {form2_.get()}, inputInView());
  if (picture_ && picture_->isVisible() && !picture_->isFullScreen() &&
      !zoom.GaveBackPlace(*picture_))
    placePicture(answer);
}

void Forms::placePicture(bool besideAnswer) {
  std::vector<const QWidget*> keepClear{form2_.get()};
  std::vector<const QWidget*> keepInView = inputInView();
  if (besideAnswer) {
    keepClear.push_back(form4_.get());
    keepInView.push_back(form4_->Memo1);
  }
  platform::qt::PlaceBeside(*picture_, *form2_, keepClear, keepInView);
}

void Forms::tellPictureOfAnswer(bool answerShown) {
  if (picture_) picture_->SetEarlierAnswerShown(answerShown && !state_.AnswerFitsMatrix());
}

}  // namespace eulerpath
