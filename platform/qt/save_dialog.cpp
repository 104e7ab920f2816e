// The save dialog: Qt's own file dialog, keeping nothing on disk, naming the file by its type.
#include "platform/qt/save_dialog.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCompleter>
#include <QFileSystemModel>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QSettings>
#include <algorithm>
#include <string>
#include <vector>

#include "platform/core/file_names.h"

namespace platform::qt {

namespace {

// Qt's settings of the user, from now on in this process, in a place where nothing can be
// created: a folder inside the null device. Nothing is read from them or written to them; what a
// file dialog would keep there lives in memory until it closes.
void KeepQtSettingsOffTheDisk() {
  for (QSettings::Format format : {QSettings::NativeFormat, QSettings::IniFormat}) {
    QSettings::setPath(format, QSettings::UserScope, QStringLiteral("/dev/null"));
  }
}

QString Filter(const FileFormat& type) {
  return QStringLiteral("%1 (*.%2)").arg(type.caption, type.suffix);
}

std::string Local(const QString& path) { return QFile::encodeName(path).toStdString(); }

// What a dialog hidden rather than deleted must not leave behind: the completion list of its name
// field, which stays open when the name came without keys (typed by a screen reader, say) and
// would take the program's shortcuts as an open popup does; and, where the window system counts
// the window under it as focused already and says nothing more (a bare display, the offscreen
// platform), a program without an active window: the window it was opened over takes it back.
void CloseBehind(QFileDialog& dialog) {
  if (auto* name = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))) {
    if (QCompleter* completer = name->completer(); completer && completer->popup())
      completer->popup()->hide();
  }
  QWidget* under = dialog.parentWidget() ? dialog.parentWidget()->window() : nullptr;
  if (under && under->isVisible() && !QApplication::activeWindow())
    QApplication::setActiveWindow(under);
}

// The dialog of `parent` captioned `caption` made before, or null: made ready to be shown again,
// its answer and its listeners of the time before dropped.
template <typename Dialog>
Dialog* Reused(QWidget& parent, const QString& caption) {
  for (Dialog* dialog : parent.findChildren<Dialog*>(Qt::FindDirectChildrenOnly)) {
    if (dialog->windowTitle() != caption) continue;
    QObject::disconnect(dialog, &Dialog::Chosen, nullptr, nullptr);
    dialog->setResult(0);
    return dialog;
  }
  return nullptr;
}

}  // namespace

SaveDialog* SaveDialog::Open(QWidget& parent, const QString& caption,
                             const QList<FileFormat>& types, int type, const QString& folder,
                             const QString& name) {
  // Before the dialog exists: it reads the settings as it is made.
  KeepQtSettingsOffTheDisk();
  auto* dialog = Reused<SaveDialog>(parent, caption);
  if (!dialog) dialog = new SaveDialog(parent, caption, types);
  const FileFormat& picked = types.at(type);
  dialog->setDirectory(folder);
  dialog->selectNameFilter(Filter(picked));
  dialog->selectFile(name + QLatin1Char('.') + picked.suffix);
  dialog->show();
  return dialog;
}

SaveDialog::SaveDialog(QWidget& parent, const QString& caption, const QList<FileFormat>& types)
    : QFileDialog(&parent, caption), types_(types) {
  setObjectName(QStringLiteral("SaveDialog"));
  setOption(QFileDialog::DontUseNativeDialog);
  setAcceptMode(QFileDialog::AcceptSave);
  setFileMode(QFileDialog::AnyFile);
  QStringList filters;
  for (const FileFormat& type : types_) filters << Filter(type);
  setNameFilters(filters);
  setWindowModality(Qt::ApplicationModal);
}

void SaveDialog::done(int result) {
  QFileDialog::done(result);
  CloseBehind(*this);
}

int SaveDialog::pickedType() const {
  return std::max(0, static_cast<int>(nameFilters().indexOf(selectedNameFilter())));
}

void SaveDialog::accept() {
  auto* edit = findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
  // The name field says what file is saved. Qt's dialog puts a file picked in the list into the
  // field, but lets the list's selection win over a name set later while the field has no focus
  // (by a screen reader, say), and would save over the file picked. A folder picked is still gone
  // into.
  auto* files = findChild<QAbstractItemView*>(QStringLiteral("listView"));
  if (edit && !edit->text().isEmpty() && files && files->selectionModel()) {
    const QModelIndexList picked = files->selectionModel()->selectedRows();
    if (std::none_of(picked.begin(), picked.end(), [](const QModelIndex& index) {
          return QFileInfo(index.data(QFileSystemModel::FilePathRole).toString()).isDir();
        })) {
      files->selectionModel()->clearSelection();  // shared with the detailed view
    }
  }
  const QStringList typed = selectedFiles();
  // A folder typed or picked: the dialog goes into it.
  if (!edit || typed.isEmpty() || QFileInfo(typed.first()).isDir()) return QFileDialog::accept();

  std::vector<std::string> suffixes;
  for (const FileFormat& offered : types_) suffixes.push_back(offered.suffix.toStdString());
  const NamedFile named = NameAndType(edit->text().toStdString(), pickedType(), suffixes);
  const int type = named.type;
  // Renamed where the user sees it, so that the question about replacing a file asks about this
  // name.
  edit->setText(QString::fromStdString(named.name));
  const QString path = selectedFiles().value(0);
  const QFileInfo file(path);
  if (!file.exists() && static_cast<long>(QFile::encodeName(file.fileName()).size()) >
                            LongestFileName(Local(file.path()))) {
    // Qt's dialog would stay open without a word; the write says why the name cannot be.
    QDialog::accept();
    emit Chosen(path, type);
    return;
  }
  QFileDialog::accept();
  if (result() == QDialog::Accepted && !isVisible()) emit Chosen(path, type);
}

OpenDialog* OpenDialog::Open(QWidget& parent, const QString& caption, const QString& all,
                             const QList<FileFormat>& types, const QString& folder) {
  KeepQtSettingsOffTheDisk();
  auto* dialog = Reused<OpenDialog>(parent, caption);
  if (!dialog) dialog = new OpenDialog(parent, caption);
  QStringList patterns;
  QStringList filters;
  for (const FileFormat& type : types) {
    patterns << QStringLiteral("*.") + type.suffix;
    filters << Filter(type);
  }
  filters.prepend(QStringLiteral("%1 (%2)").arg(all, patterns.join(QLatin1Char(' '))));
  filters << QStringLiteral("Все файлы (*)");
  dialog->setNameFilters(filters);
  dialog->setDirectory(folder);
  if (auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))) name->clear();
  dialog->show();
  return dialog;
}

OpenDialog::OpenDialog(QWidget& parent, const QString& caption) : QFileDialog(&parent, caption) {
  setObjectName(QStringLiteral("OpenDialog"));
  setOption(QFileDialog::DontUseNativeDialog);
  setAcceptMode(QFileDialog::AcceptOpen);
  setFileMode(QFileDialog::ExistingFile);
  setWindowModality(Qt::ApplicationModal);
  connect(this, &QFileDialog::fileSelected, this, &OpenDialog::Chosen);
}

void OpenDialog::done(int result) {
  QFileDialog::done(result);
  CloseBehind(*this);
}

}  // namespace platform::qt
