#include "eulerpath/forms.h"

#include "eulerpath/Unit1.h"
#include "eulerpath/Unit2.h"
#include "eulerpath/Unit3.h"
#include "eulerpath/Unit4.h"

namespace eulerpath {

Forms::Forms(platform::qt::Dispatcher& dispatcher)
    : form1_(std::make_unique<TForm1>(*this, dispatcher)),
      form2_(std::make_unique<TForm2>(*this, dispatcher)),
      form3_(std::make_unique<TForm3>(*this, dispatcher)),
      form4_(std::make_unique<TForm4>(dispatcher)) {}

Forms::~Forms() = default;

void Forms::ShowMain() { form1_->show(); }

void Forms::ShowInput() { form2_->show(); }

void Forms::ShowConfirmation() { form3_->show(); }

void Forms::ShowAnswer(const QStringList& lines) {
  form4_->SetLines(lines);
  form4_->ShowBeside(*form2_);
}

void Forms::CloseMain() { form1_->close(); }

}  // namespace eulerpath
