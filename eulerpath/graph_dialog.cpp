// «Ввести граф…»: the field where a whole graph is typed, and its button.
#include "eulerpath/graph_dialog.h"

#include <QDialogButtonBox>
#include <QFontDatabase>
#include <QKeySequence>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShortcut>
#include <QVBoxLayout>

#include "platform/qt/dispatcher.h"

namespace eulerpath {

GraphDialog::GraphDialog(platform::qt::Dispatcher& dispatcher, const QString& text,
                         std::function<void(const std::string&)> enter, QWidget& parent)
    : QDialog(&parent), enter_(std::move(enter)) {
  setObjectName(QStringLiteral("GraphDialog"));
  setWindowTitle(QStringLiteral("Ввести граф"));
  setWindowModality(Qt::ApplicationModal);
  setAttribute(Qt::WA_DeleteOnClose);

  Label = new QLabel(QStringLiteral("Рёбра через запятую, например 1-2, 2-3, 3-1,\nили матрица "
                                    "смежности: строка нулей и единиц на каждую вершину."),
                     this);
  Label->setObjectName(QStringLiteral("Label"));
  Text = new QPlainTextEdit(text, this);
  Text->setObjectName(QStringLiteral("GraphText"));
  Text->setAccessibleName(QStringLiteral("Граф"));
  Text->setAccessibleDescription(QStringLiteral(
      "Список рёбер или матрица смежности. Ctrl+Enter вводит граф, Escape отменяет."));
  Text->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
  Text->setTabChangesFocus(true);  // Tab leads on to the buttons, as in any other field
  Text->setLineWrapMode(QPlainTextEdit::NoWrap);
  Text->selectAll();
  Label->setBuddy(Text);

  auto* buttons = new QDialogButtonBox(this);
  OkButton = buttons->addButton(QStringLiteral("Ввести"), QDialogButtonBox::AcceptRole);
  OkButton->setObjectName(QStringLiteral("OkButton"));
  OkButton->setDefault(true);
  CancelButton = buttons->addButton(QStringLiteral("Отмена"), QDialogButtonBox::RejectRole);
  CancelButton->setObjectName(QStringLiteral("CancelButton"));

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(Label);
  layout->addWidget(Text);
  layout->addWidget(buttons);
  resize(440, 300);

  // Entered, the dialog closes; a text that is no graph raises before that, and it stays open.
  dispatcher.Bind(OkButton, &QPushButton::clicked, this, [this] {
    enter_(Text->toPlainText().toStdString());
    accept();
  });
  connect(CancelButton, &QPushButton::clicked, this, &QDialog::reject);
  // Return in the field starts a new line; Ctrl+Enter enters, from anywhere in the dialog.
  for (const QKeySequence& key :
       {QKeySequence(Qt::CTRL | Qt::Key_Return), QKeySequence(Qt::CTRL | Qt::Key_Enter)}) {
    connect(new QShortcut(key, this), &QShortcut::activated, OkButton, &QPushButton::click);
  }
  Text->setFocus();
}

}  // namespace eulerpath
