#include "forms.h"

#include "Unit1.h"
#include "Unit2.h"
#include "Unit3.h"
#include "Unit4.h"

namespace eulerpath {

Forms::Forms(platform::qt::Dispatcher& dispatcher)
    : form1_(std::make_unique<TForm1>(*this, dispatcher)),
      form2_(std::make_unique<TForm2>(*this, dispatcher)),
      form3_(std::make_unique<TForm3>(*this, dispatcher)),
      form4_(std::make_unique<TForm4>(*this, dispatcher)) {
  Form1 = form1_.get();
  Form2 = form2_.get();
  Form3 = form3_.get();
  Form4 = form4_.get();
}

// The windows go in the reverse order of their creation.
Forms::~Forms() = default;

}  // namespace eulerpath
