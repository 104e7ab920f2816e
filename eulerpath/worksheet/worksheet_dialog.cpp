// The worksheet dialog: its controls, and the sheet saved through the save dialog or printed
// through the system's print dialog.
#include "eulerpath/worksheet/worksheet_dialog.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFile>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>
#include <string_view>

#include "eulerpath/worksheet/worksheet_pages.h"
#include "platform/core/conversions.h"
#include "platform/core/file_writing.h"
#include "platform/qt/dispatcher.h"
#include "platform/qt/save_dialog.h"

namespace eulerpath {

namespace {

QSpinBox* SpinBox(const char* name, int lowest, int highest, int value) {
  // Made without a parent; the dialog's layout adopts the box later. The range must precede the
  // value: a new QSpinBox ends at 99 and would cut a larger number down to that.
  auto* box = new QSpinBox;
  box->setObjectName(QString::fromLatin1(name));
  box->setRange(lowest, highest);
  box->setValue(value);
  return box;
}

QCheckBox* CheckBox(const char* name, const QString& text, bool checked) {
  auto* box = new QCheckBox(text);
  box->setObjectName(QString::fromLatin1(name));
  box->setChecked(checked);
  return box;
}

}  // namespace

// The graph is copied, but the folder is kept by reference, so the caller's string must outlive
// the dialog. The dialog deletes itself on closing, which leaves pointers to it or its controls
// dangling.
WorksheetDialog::WorksheetDialog(platform::qt::Dispatcher& dispatcher, const Graph& first,
                                 std::uint32_t seed, QString& folder, QWidget& parent)
    : QDialog(&parent), dispatcher_(dispatcher), first_(first), folder_(folder) {
  setObjectName(QStringLiteral("WorksheetDialog"));
  setWindowTitle(QStringLiteral("Лист заданий"));
  setAttribute(Qt::WA_DeleteOnClose);
  const WorksheetChoices defaults;
  Tasks = SpinBox("Tasks", 1, kMostTasks, defaults.tasks);
  Circuit = CheckBox("Circuit", QStringLiteral("с эйлеровым циклом"), true);
  Path = CheckBox("Path", QStringLiteral("с эйлеровым путём"), true);
  Neither = CheckBox("Neither", QStringLiteral("без эйлерова цикла и пути"), true);
  Fewest = SpinBox("Fewest", kFewestTaskVertices, 10, defaults.fewest);
  Most = SpinBox("Most", kFewestTaskVertices, 10, defaults.most);
  // The spin box pulls the number into its range: a seed of 0 is shown, and used, as 1.
  Seed = SpinBox("Seed", 1, 999999, static_cast<int>(seed));
  VariantCount = SpinBox("VariantCount", 1, kMostVariants, 1);
  InputFirst = CheckBox("InputFirst", QStringLiteral("Первое задание — граф из окна ввода"), false);
  // An empty input graph cannot be a task, so the box is greyed out; Choices() checks that state
  // as well.
  InputFirst->setEnabled(first_.n >= 1);
  Fewest->setPrefix(QStringLiteral("от "));
  Most->setPrefix(QStringLiteral("до "));

  auto* kinds = new QVBoxLayout;
  for (QCheckBox* box : {Circuit, Path, Neither}) kinds->addWidget(box);
  auto* counts = new QHBoxLayout;
  counts->addWidget(Fewest);
  counts->addWidget(Most);
  auto* form = new QFormLayout;
  form->addRow(QStringLiteral("Сколько графов:"), Tasks);
  form->addRow(QStringLiteral("Графы:"), kinds);
  form->addRow(QStringLiteral("Вершин:"), counts);
  form->addRow(QStringLiteral("Вариант:"), Seed);
  form->addRow(QStringLiteral("Вариантов:"), VariantCount);
  form->addRow(InputFirst);
  // The labels name their controls for screen readers.
  for (QWidget* field : {static_cast<QWidget*>(Tasks), static_cast<QWidget*>(Seed),
                         static_cast<QWidget*>(VariantCount)}) {
    // Only rows with a single control get a buddy. The vertex row holds two boxes under one label,
    // so each of those is given its own accessible name below.
    if (auto* label = qobject_cast<QLabel*>(form->labelForField(field))) label->setBuddy(field);
  }
  Fewest->setAccessibleName(QStringLiteral("Вершин от"));
  Most->setAccessibleName(QStringLiteral("Вершин до"));
  Seed->setToolTip(QStringLiteral(
      "Тот же вариант с теми же настройками даёт тот же лист; следующие варианты идут по порядку"));
  VariantCount->setToolTip(
      QStringLiteral("Каждый вариант — с новой страницы, под своим кодом; ответы — в отдельном "
                     "файле «…-ответы.pdf»"));
  PrintKey = CheckBox("PrintKey", QStringLiteral("Печатать и ответы"), false);

  auto* buttons = new QDialogButtonBox;
  SaveButton = buttons->addButton(QStringLiteral("Сохранить PDF…"), QDialogButtonBox::AcceptRole);
  SaveButton->setObjectName(QStringLiteral("SaveButton"));
  PrintButton = buttons->addButton(QStringLiteral("Печать…"), QDialogButtonBox::ActionRole);
  PrintButton->setObjectName(QStringLiteral("PrintButton"));
  QPushButton* close = buttons->addButton(QStringLiteral("Закрыть"), QDialogButtonBox::RejectRole);
  close->setObjectName(QStringLiteral("CloseButton"));
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(form);
  layout->addWidget(PrintKey);
  layout->addWidget(buttons);

  // The button box's accepted signal is left unconnected, so pressing the save button does not
  // close the dialog; save() does that itself after the files are written.
  dispatcher_.Bind(SaveButton, &QPushButton::clicked, this, [this] { save(); });
  dispatcher_.Bind(PrintButton, &QPushButton::clicked, this, [this] { print(); });
  connect(close, &QPushButton::clicked, this, &QDialog::reject);
  for (QCheckBox* box : {Circuit, Path, Neither})
    connect(box, &QCheckBox::toggled, this, [this] { updateInterface(); });
  // The range stays in order whichever end the teacher moves.
  connect(Fewest, &QSpinBox::valueChanged, this, [this](int value) {
    // Moving one end past the other drags it along: with 5 to 7, setting the lower end to 9 makes
    // it 9 to 9. The other handler then finds the ends equal and changes nothing, so the two do
    // not call each other endlessly.
    if (Most->value() < value) Most->setValue(value);
  });
  connect(Most, &QSpinBox::valueChanged, this, [this](int value) {
    if (Fewest->value() > value) Fewest->setValue(value);
  });
  // The boxes were ticked before their signals were connected, so the buttons' first state is set
  // here.
  updateInterface();
}

void WorksheetDialog::updateInterface() {
  // With no kind ticked there is nothing to draw graphs from, so both saving and printing are
  // barred.
  const bool kind = Circuit->isChecked() || Path->isChecked() || Neither->isChecked();
  SaveButton->setEnabled(kind);
  PrintButton->setEnabled(kind);
}

WorksheetChoices WorksheetDialog::Choices() const {
  WorksheetChoices choices;
  choices.tasks = Tasks->value();
  choices.circuit = Circuit->isChecked();
  choices.path = Path->isChecked();
  choices.neither = Neither->isChecked();
  choices.fewest = Fewest->value();
  choices.most = Most->value();
  choices.seed = static_cast<std::uint32_t>(Seed->value());
  choices.inputFirst = InputFirst->isChecked() && InputFirst->isEnabled();
  // The controls already limit each number, but the result still passes through Sanitized, so
  // callers get its output and not the raw values.
  return Sanitized(choices);
}

std::vector<WorksheetVariant> WorksheetDialog::Variants() const {
  // Made afresh from the controls at each call; a caller needing sheets and key that match should
  // take the list once and use it for both.
  return MakeVariants(Choices(), VariantCount->value(), first_);
}

void WorksheetDialog::SaveTo(const QString& path) const {
  // One list feeds both files, so the key answers the very tasks on the sheets.
  const std::vector<WorksheetVariant> variants = Variants();
  const auto write = [](const QString& file, const QByteArray& bytes, const char* what) {
    // Zero means the file was written; any other value is turned into the reason shown in the
    // message. The path is encoded the way the file system expects, while the message stays in
    // UTF-8.
    const int error = platform::WriteFileReplacing(QFile::encodeName(file).toStdString(),
                                                   std::string_view(bytes.data(), bytes.size()));
    if (error == 0) return;
    throw platform::Error(std::string(what) + " не сохранены в «" +
                          QFileInfo(file).fileName().toStdString() +
                          "»: " + platform::WriteFailureReason(error));
  };
  // The sheets go first. If they fail, the exception leaves before the key is attempted; if only
  // the key fails, the new sheets stay on disk. For «a.pdf» the key is «a-ответы.pdf».
  write(path, SheetsPdf(variants), "Листы заданий");
  write(KeyPath(path), KeyPdf(variants), "Ответы");
}

void WorksheetDialog::save() {
  // The suggested file name carries the first variant's number, for example «лист заданий 42». The
  // writing itself waits for the Chosen signal, so the controls are read at that moment.
  auto* dialog =
      platform::qt::SaveDialog::Open(*this, QStringLiteral("Сохранить лист заданий"),
                                     {{QStringLiteral("Документ PDF"), QStringLiteral("pdf")}}, 0,
                                     folder_, QStringLiteral("лист заданий %1").arg(Seed->value()));
  dispatcher_.Bind(dialog, &platform::qt::SaveDialog::Chosen, this,
                   [this](const QString& path, int) {
                     // Assigning through the reference updates the caller's string, so the next
                     // dialog opens in this folder. It comes before the writing and therefore
                     // holds even if that fails.
                     folder_ = QFileInfo(path).absolutePath();
                     SaveTo(path);
                     // Reached only when SaveTo has not thrown; after a failure the dialog stays
                     // open with its settings intact.
                     accept();
                   });
}

void WorksheetDialog::print() {
  // Declared before the print dialog, which keeps a pointer to it and stores the user's printer
  // settings in it; those then apply to the pages painted below.
  QPrinter printer(QPrinter::HighResolution);
  QPrintDialog dialog(&printer, this);
  dialog.setWindowTitle(QStringLiteral("Печать листа заданий"));
  // Cancelling leaves before any variant is made. After printing, the worksheet dialog remains
  // open, unlike after saving.
  if (dialog.exec() != QDialog::Accepted) return;
  PrintWorksheets(printer, Variants(), PrintKey->isChecked());
}

}  // namespace eulerpath
