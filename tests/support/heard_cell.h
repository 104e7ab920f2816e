// A table cell as a screen reader hears it, read through Qt's accessibility interfaces, and the
// events a screen reader is sent.
#pragma once

#include <QAccessible>
#include <QAccessibleTableInterface>
#include <QObject>
#include <QString>
#include <QStringList>

namespace testing_support {

// The cell at (row, column) of the table view `view`: its name, then the names of its row headers
// and of its column headers, each joined by ",". Empty when the view reports no such cell.
inline QStringList HeardCell(QObject& view, int row, int column) {
  QAccessibleInterface* table = QAccessible::queryAccessibleInterface(&view);
  if (!table || !table->tableInterface()) return {};
  QAccessibleInterface* cell = table->tableInterface()->cellAt(row, column);
  if (!cell || !cell->tableCellInterface()) return {};
  const auto names = [](const QList<QAccessibleInterface*>& headers) {
    QStringList texts;
    for (QAccessibleInterface* header : headers) {
      texts << header->text(QAccessible::Name);
      // Qt makes header interfaces for the caller; registered, they can be deleted.
      QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(header));
    }
    return texts.join(',');
  };
  return {cell->text(QAccessible::Name), names(cell->tableCellInterface()->rowHeaderCells()),
          names(cell->tableCellInterface()->columnHeaderCells())};
}

// The accessible description of the cell at (row, column) of the table view `view`; empty when the
// view reports no such cell.
inline QString HeardDescription(QObject& view, int row, int column) {
  QAccessibleInterface* table = QAccessible::queryAccessibleInterface(&view);
  if (!table || !table->tableInterface()) return {};
  QAccessibleInterface* cell = table->tableInterface()->cellAt(row, column);
  return cell ? cell->text(QAccessible::Description) : QString();
}

// While it lives, records the focus and description-change events that would go to a screen
// reader, each as "focus NAME: DESCRIPTION" or "description NAME: DESCRIPTION" of the object it is
// about, read when it was sent. Switches Qt's accessibility on, as a screen reader's arrival does,
// and back afterwards. One at a time.
class HeardEvents {
 public:
  HeardEvents();
  ~HeardEvents();
  HeardEvents(const HeardEvents&) = delete;
  HeardEvents& operator=(const HeardEvents&) = delete;

  QStringList heard;

 private:
  static void Record(QAccessibleEvent* event);

  bool wasActive_;
  QAccessible::UpdateHandler previous_;
};

}  // namespace testing_support
