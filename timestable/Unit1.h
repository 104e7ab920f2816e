// TForm1: the multiplication table window, built in code from its layout table.
//
// The grid StringGrid1 shows the table; the size list ComboBox1 under it picks its size. The window
// owns both controls and the table operations, and binds through the dispatcher: the list's change
// to ComboBox1Change, the grid's select-cell to StringGrid1SelectCell, and every activation of the
// window to FormActivate (which builds the table on the first one only). The wheel turns the list
// only while it has the focus. Each product cell reads as a sentence ("C × b = 3 × 2 = 6") in its
// tooltip and to screen readers, and the cell pointed at (or else the current one) is highlighted
// with its headers; neither changes a cell. F1 shows the help window beside this one; the grid's
// context menu offers the help and the about box. Neither changes the table: coming back from
// them is an activation like any other.
//
// «Проверь себя» (Ctrl+T, or the grid's context menu, also «только трудные») starts a practice
// round on the table, shown by PracticeView; Escape, a size chosen or the item again end it and
// rebuild the table. While no round runs, the window is exactly as above.
#pragma once

#include <QWidget>
#include <memory>
#include <string>

#include "platform/qt/string_grid_view.h"
#include "timestable/core/table_operations.h"
#include "timestable/practice_view.h"

class QAction;
class QComboBox;

namespace platform::qt {
class Dispatcher;
class HelpWindow;
}  // namespace platform::qt

namespace timestable {

class TForm1 : public QWidget {
  Q_OBJECT

 public:
  // The window is not shown yet; the grid has the focus once it is.
  explicit TForm1(platform::qt::Dispatcher& dispatcher, QWidget* parent = nullptr);
  ~TForm1() override;

  // The controls, owned by the window; their object names are these names.
  platform::qt::StringGridView* StringGrid1 = nullptr;
  QComboBox* ComboBox1 = nullptr;
  // "Помощь" (F1 in the window) and "О программе", the grid's context menu.
  QAction* HelpAction = nullptr;
  QAction* AboutAction = nullptr;
  // «Проверь себя» (Ctrl+T) and «Проверь себя: только трудные», checked while their round runs;
  // either ends a round under way. Escape ends it too.
  QAction* PracticeAction = nullptr;
  QAction* HardPracticeAction = nullptr;
  QAction* EndPracticeAction = nullptr;
  // The practice, made with the window.
  PracticeView* Practice = nullptr;

 protected:
  bool event(QEvent* event) override;

 private:
  void setupWindow();
  void setupGrid();
  void setupSizeList();
  void setupTabOrder();
  void setupPractice();
  void setupHelp();
  void bindEvents();
  // The help window, made when first asked for and kept; beside this window when it opens.
  void showHelp();
  // A round of `set` started, or the one under way ended and the table rebuilt.
  void togglePractice(PracticeSet set);
  // Every flag of the practice's actions, from whether a round runs and the size shown.
  void updateInterface();

  // The controls as the operations see them.
  class Controls : public TableControls {
   public:
    explicit Controls(TForm1& form) : form_(form) {}
    platform::TStringGrid& StringGrid1() override { return form_.StringGrid1->grid(); }
    std::string ComboBox1Text() const override;

   private:
    TForm1& form_;
  };

  platform::qt::Dispatcher& dispatcher_;
  Controls controls_{*this};
  TableOperations operations_{controls_};
  std::unique_ptr<platform::qt::HelpWindow> help_;
};

}  // namespace timestable
