#include "eulerpath/forms.h"

#include <QKeySequence>
#include <QShortcut>

#include "eulerpath/Unit1.h"
#include "eulerpath/Unit2.h"
#include "eulerpath/Unit3.h"
#include "eulerpath/Unit4.h"
#include "eulerpath/help.h"
#include "platform/qt/desktop_habits.h"
#include "platform/qt/dispatcher.h"

namespace eulerpath {

Forms::Forms(platform::qt::Dispatcher& dispatcher)
    : dispatcher_(dispatcher),
      form1_(std::make_unique<TForm1>(*this, dispatcher)),
      form2_(std::make_unique<TForm2>(*this, dispatcher)),
      form3_(std::make_unique<TForm3>(*this, dispatcher)),
      form4_(std::make_unique<TForm4>(dispatcher)) {
  // F1 shows the help from every window; in the main window it is the shortcut of "Помощь".
  QWidget* const others[] = {form2_.get(), form3_.get(), form4_.get()};
  for (QWidget* window : others) {
    dispatcher_.Bind(new QShortcut(QKeySequence(Qt::Key_F1), window), &QShortcut::activated, window,
                     [this] { ShowHelp(); });
  }
}

Forms::~Forms() = default;

void Forms::ShowMain() { platform::qt::ShowAndRaise(*form1_); }

void Forms::ShowInput() { platform::qt::ShowAndRaise(*form2_); }

void Forms::ShowConfirmation() { platform::qt::ShowAndRaise(*form3_); }

void Forms::ShowAnswer(const QStringList& lines) {
  form4_->SetLines(lines);
  form4_->ShowBeside(*form2_);
}

void Forms::ShowHelp() {
  if (!help_) help_ = std::make_unique<HelpWindow>(dispatcher_);
  platform::qt::ShowAndRaise(*help_);
  help_->activateWindow();
}

void Forms::CloseMain() { form1_->close(); }

}  // namespace eulerpath
