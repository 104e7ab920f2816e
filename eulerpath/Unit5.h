// TForm5, "Рисунок графа": the graph of the input window's matrix, drawn live, with the check's
// verdict and its reason, and the walk of the last solve as numbered arrows.
//
// Everything it shows is derived (eulerpath/core/graph_picture.h) from the matrix grid it watches
// and the answer lines Forms hands it; its only state of its own is where the user dragged the
// vertices. A drag from one vertex onto another is a select-cell on that matrix cell, exactly as a
// click on the cell would be; a drag onto empty space moves the vertex.
#pragma once

#include <QSizeF>
#include <QStringList>
#include <QWidget>

#include "eulerpath/graph_canvas.h"

class QAction;

namespace eulerpath {

class TForm5 : public QWidget {
  Q_OBJECT

 public:
  // Shows `state` (what the input window holds) from now on.
  TForm5(platform::qt::Dispatcher& dispatcher, InputState& state);

  // What the window states now: the check's message, the reason, the walk ("" when none).
  QString VerdictText() const;
  QString ReasonText() const;
  QString WalkLine() const;

  // Draws the picture as the window shows it, into `size` pixels (or points) of `painter`.
  void Render(QPainter& painter, QSizeF size) const;

  // Writes the picture to `path`: a PDF (vector) when the name ends in ".pdf", else a PNG. A file
  // that cannot be written raises an error that names it and the reason; nothing else changes.
  void SaveTo(const QString& path) const;

  GraphCanvas* Canvas = nullptr;
  QAction* CopyAction = nullptr;  // Ctrl+C: the picture to the clipboard as an image
  QAction* SaveAction = nullptr;  // Ctrl+S: "Сохранить рисунок…"
  // "Скрывать ответ до проверки", checkable, off at first: the canvas holds the verdict back
  // until the matrix as it stands was checked.
  QAction* HideAnswerAction = nullptr;

 private:
  void setupWindow();
  void setupActions();
  void copyPicture();
  void savePicture();

  platform::qt::Dispatcher& dispatcher_;
};

}  // namespace eulerpath
