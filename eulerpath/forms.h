// The program's four windows, created in the order main window, input window, exit confirmation,
// answer window, all hidden, and kept until the program ends. Navigation only shows and hides them;
// each window reaches the others through this.
#pragma once

#include <memory>

namespace platform::qt {
class Dispatcher;
}

namespace eulerpath {

class TForm1;
class TForm2;
class TForm3;
class TForm4;

class Forms {
 public:
  // Every event of the windows is run through `dispatcher`, and every box they show goes to its
  // boxes.
  explicit Forms(platform::qt::Dispatcher& dispatcher);
  ~Forms();
  Forms(const Forms&) = delete;
  Forms& operator=(const Forms&) = delete;

  TForm1* Form1 = nullptr;  // the main window
  TForm2* Form2 = nullptr;
  TForm3* Form3 = nullptr;
  TForm4* Form4 = nullptr;

 private:
  std::unique_ptr<TForm1> form1_;
  std::unique_ptr<TForm2> form2_;
  std::unique_ptr<TForm3> form3_;
  std::unique_ptr<TForm4> form4_;
};

}  // namespace eulerpath
