// «Ввести граф»: one multi-line field where the whole graph is typed, as an edge list or as an
// adjacency matrix, for whoever would rather type than click the grid (a keyboard or screen-reader
// user moving through the grid toggles every cell it passes).
//
// «Ввести» (or Ctrl+Enter) hands the text to the function given; when that raises, the dispatcher
// shows the error box and the dialog stays open with the text as typed. Escape or «Отмена» close it
// and change nothing. The field, the keys and the closing are TextDialog's.
#pragma once

#include <functional>
#include <string>

#include "eulerpath/text_dialog.h"

namespace platform::qt {
class Dispatcher;
}

namespace eulerpath {

class GraphDialog : public TextDialog {
  Q_OBJECT

 public:
  // Opens over `parent`, the field holding `text`, all of it selected.
  GraphDialog(platform::qt::Dispatcher& dispatcher, const QString& text,
              std::function<void(const std::string&)> enter, QWidget& parent);

  QPushButton* OkButton = nullptr;  // «Ввести»
  QPushButton* CancelButton = nullptr;

 private:
  std::function<void(const std::string&)> enter_;
};

}  // namespace eulerpath
