// The dialog that asks where to save a file: Qt's own file dialog, as users know it, that keeps
// nothing between runs and names the file as the type the user picks says.
//
// Qt's file dialog stores its folder, history and column widths in the user's Qt settings
// (QtProject.conf) whenever one closes; the desktop's dialog keeps a list of recent files. Here
// the dialog is always Qt's, and Qt's user settings are kept off the disk for the rest of the run
// from the first dialog on: the folder to open in is the caller's to remember, in memory.
//
// It does not block: it is shown modal to the whole program, returns at once, and reports the
// user's choice through Chosen, once it is closed. A window has one dialog of a caption, hidden
// when closed and shown again the next time, so that nothing piles up (an accessibility bridge
// keeps what it learnt of every dialog made): each Open drops the listeners of the time before. A
// name typed with the suffix of a type offered is saved as that type, whatever type is picked; any
// other gets the picked type's suffix (NameAndType), before the dialog asks whether to replace a
// file of that name.
#pragma once

#include <QFileDialog>
#include <QList>
#include <QString>

namespace platform::qt {

struct FileFormat {
  QString caption;  // "Документ PDF"
  QString suffix;   // "pdf"
};

class SaveDialog : public QFileDialog {
  Q_OBJECT

 public:
  // Shows the dialog over `parent`, captioned `caption`, open in `folder` with the name `name` of
  // `types[type]` typed in, and returns it at once: the one `parent` has of that caption, made
  // the first time; `types` must be the same each time.
  static SaveDialog* Open(QWidget& parent, const QString& caption, const QList<FileFormat>& types,
                          int type, const QString& folder, const QString& name);

 signals:
  // The user chose to save in `path` (which ends in the type's suffix) as `types[type]`: the type
  // its suffix names.
  void Chosen(const QString& path, int type);

 protected:
  void accept() override;
  void done(int result) override;

 private:
  SaveDialog(QWidget& parent, const QString& caption, const QList<FileFormat>& types);

  // The type of the filter picked now, an index into types_.
  int pickedType() const;

  QList<FileFormat> types_;
};

// The dialog that asks which file to open: Qt's own, keeping nothing between runs like SaveDialog,
// shown modal and reporting the file through Chosen once closed.
class OpenDialog : public QFileDialog {
  Q_OBJECT

 public:
  // Shows the dialog over `parent`, captioned `caption`, open in `folder`, offering first all the
  // `types` together under `all`, then each of them, then every file; returns it at once: the one
  // `parent` has of that caption, made the first time.
  static OpenDialog* Open(QWidget& parent, const QString& caption, const QString& all,
                          const QList<FileFormat>& types, const QString& folder);

 signals:
  // The user chose the existing file `path`.
  void Chosen(const QString& path);

 protected:
  void done(int result) override;

 private:
  OpenDialog(QWidget& parent, const QString& caption);
};

}  // namespace platform::qt
