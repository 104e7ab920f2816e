// A table cell as a screen reader hears it, read through Qt's accessibility interfaces.
#pragma once

#include <QAccessible>
#include <QAccessibleTableInterface>
#include <QObject>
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

}  // namespace testing_support
