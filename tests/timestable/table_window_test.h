// What the widget tests of the table window share: the window as the program makes it, with every
// box it would show recorded, and a user's ways to a size and to an item of the grid's menu.
#pragma once

#include <QComboBox>
#include <QObject>
#include <QString>
#include <memory>

#include "platform/qt/dispatcher.h"
#include "platform/qt/string_grid_view.h"
#include "tests/support/recording_boxes.h"
#include "timestable/Unit1.h"

class TableWindowTest : public QObject {
 protected:
  // Makes the window; a test class's init() starts with it.
  void makeWindow();
  // Checks that no box was shown (no handler of this window may raise), then drops the window; a
  // test class's cleanup() ends with it.
  void dropWindow();
  void showAndActivate();
  // Picks `size` from the list, as a user does.
  void chooseSize(const QString& size);
  // Right-clicks the cell (col, row) and clicks `item` in the menu that opens; it must be enabled.
  // Returns once the menu has gone.
  void chooseInGridMenu(int col, int row, const QString& item);

  std::unique_ptr<testing_support::RecordingBoxes> boxes_;
  std::unique_ptr<platform::qt::Dispatcher> dispatcher_;
  std::unique_ptr<timestable::TForm1> form_;
  platform::qt::StringGridView* grid_ = nullptr;
  QComboBox* list_ = nullptr;
};
