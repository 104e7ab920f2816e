// «Ввести граф…»: the field where a whole graph is typed, and its button.
#include "eulerpath/graph_dialog.h"

#include <QPlainTextEdit>
#include <QPushButton>

#include "platform/qt/dispatcher.h"

namespace eulerpath {

namespace {

TextDialog::Words GraphWords() {
  return {
      .name = QStringLiteral("GraphDialog"),
      .title = QStringLiteral("Ввести граф"),
      .label =
          QStringLiteral("Рёбра через запятую, например 1-2, 2-3, 3-1,\nили матрица смежности: "
                         "строка нулей и единиц на каждую вершину."),
      .textName = QStringLiteral("GraphText"),
      .textAccessibleName = QStringLiteral("Граф"),
      .textDescription = QStringLiteral(
          "Список рёбер или матрица смежности. Ctrl+Enter вводит граф, Escape отменяет."),
      .actText = QStringLiteral("Ввести"),
      .actName = QStringLiteral("OkButton"),
      .actRole = QDialogButtonBox::AcceptRole,
      .closeText = QStringLiteral("Отмена"),
      .closeName = QStringLiteral("CancelButton"),
      .size = QSize(440, 300),
  };
}

}  // namespace

GraphDialog::GraphDialog(platform::qt::Dispatcher& dispatcher, const QString& text,
                         std::function<void(const std::string&)> enter, QWidget& parent)
    : TextDialog(GraphWords(), text, parent), enter_(std::move(enter)) {
  OkButton = actButton_;
  CancelButton = closeButton_;
  // Entered, the dialog closes; a text that is no graph raises before that, and it stays open.
  dispatcher.Bind(OkButton, &QPushButton::clicked, this, [this] {
    enter_(Text->toPlainText().toStdString());
    accept();
  });
}

}  // namespace eulerpath
