// «Лист заданий»: the dialog where a teacher chooses a worksheet (how many graphs, of which kinds,
// on how many vertices, the number of the first variant and how many variants, whether the input
// window's graph comes first) and saves the sheets and the key as two PDFs or prints them.
#pragma once

#include <QDialog>
#include <QString>
#include <cstdint>
#include <vector>

#include "eulerpath/core/worksheet.h"

class QCheckBox;
class QLabel;
class QPushButton;
class QSpinBox;

namespace platform::qt {
class Dispatcher;
}

namespace eulerpath {

class WorksheetDialog : public QDialog {
  Q_OBJECT

 public:
  // Over `parent`, with the variant `seed` shown; `first` is the input window's graph, `folder`
  // the folder the save dialog opens in, remembered for the run by the caller.
  WorksheetDialog(platform::qt::Dispatcher& dispatcher, const Graph& first, std::uint32_t seed,
                  QString& folder, QWidget& parent);

  // What the controls say now.
  WorksheetChoices Choices() const;
  // The variants they make.
  std::vector<WorksheetVariant> Variants() const;
  // Writes the sheets to `path` and the key beside it (KeyPath), each whole or not at all; raises
  // platform::Error saying which was not written and why.
  void SaveTo(const QString& path) const;

  QSpinBox* Tasks = nullptr;         // «Сколько графов»: 1..12
  QCheckBox* Circuit = nullptr;      // «с эйлеровым циклом»
  QCheckBox* Path = nullptr;         // «с эйлеровым путём»
  QCheckBox* Neither = nullptr;      // «без эйлерова цикла и пути»
  QSpinBox* Fewest = nullptr;        // vertices «от» 3..10
  QSpinBox* Most = nullptr;          // «до» 3..10
  QSpinBox* Seed = nullptr;          // «Вариант»: the first variant's number
  QSpinBox* VariantCount = nullptr;  // «Вариантов»: 1..kMostVariants
  QCheckBox* InputFirst = nullptr;  // «Первое задание — граф из окна ввода»
  QPushButton* SaveButton = nullptr;   // «Сохранить PDF…»
  QPushButton* PrintButton = nullptr;  // «Печать…»
  QCheckBox* PrintKey = nullptr;       // «Печатать и ответы»

 private:
  void updateInterface();
  void save();
  void print();

  platform::qt::Dispatcher& dispatcher_;
  Graph first_;
  QString& folder_;
};

}  // namespace eulerpath
