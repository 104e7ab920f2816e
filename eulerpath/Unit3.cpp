// TForm3, the exit confirmation: its caption, question and two buttons, and what each does.
#include "eulerpath/Unit3.h"

#include <QCloseEvent>
#include <QLabel>
#include <QPushButton>

#include "eulerpath/forms.h"
#include "platform/qt/application.h"
#include "platform/qt/desktop_habits.h"
#include "platform/qt/dispatcher.h"
#include "platform/qt/window_placement.h"
#include "platform/qt/window_setup.h"
#include "platform/qt/zoom.h"

namespace eulerpath {

TForm3::TForm3(Forms& forms, platform::qt::Dispatcher& dispatcher)
    : forms_(forms), dispatcher_(dispatcher) {
  // The controls come before bindEvents(), which binds to Button1 and Button2: both pointers are
  // null until AddButton has made them.
  setupWindow();
  Label1 = platform::qt::AddLabel(*this, "Label1",
                                  QStringLiteral("Вы действительно хотите выйти из программы?"), 12,
                                  32, 425, 23, 19);
  Button1 = platform::qt::AddButton(*this, "Button1", QStringLiteral("Да"), 123, 88, 75, 25, 11);
  Button2 = platform::qt::AddButton(*this, "Button2", QStringLiteral("Нет"), 267, 88, 75, 25, 11);
  setAccessibleDescription(Label1->text());  // read out with the window's title
  bindEvents();
  platform::qt::EnterPressesFocusedButton(*this);
  platform::qt::AddZoomActions(dispatcher_, *this);
}

void TForm3::setupWindow() {
  setObjectName(QStringLiteral("Form3"));
  setWindowTitle(QStringLiteral("Программа нахождения эйлерова пути в графе"));
  setFont(platform::qt::ProgramFont(11));
  resize(445, 144);  // an ordinary border: the user may resize it
  platform::qt::PlaceFrameAt(*this, 413, 364);
}

void TForm3::bindEvents() {
  // Both clicks run through the dispatcher, as FormClose() does from closeEvent().
  dispatcher_.Bind(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
  dispatcher_.Bind(Button2, &QPushButton::clicked, this, [this] { Button2Click(); });
}

void TForm3::closeEvent(QCloseEvent* event) {
  // FormClose() brings the main window back first; only then does accepting the event let Qt hide
  // this one, so the two windows change places without a moment when neither is shown.
  dispatcher_.Run([this] { FormClose(); });
  event->accept();
}

// Leaves this window as it is and only asks Forms to close the main one.
void TForm3::Button1Click() { forms_.CloseMain(); }

void TForm3::Button2Click() {
  // Same order as for the title-bar button. hide() raises no close event, so FormClose() does not
  // run as well and ShowMain() is called once.
  forms_.ShowMain();
  hide();
}

void TForm3::FormClose() { forms_.ShowMain(); }

}  // namespace eulerpath
