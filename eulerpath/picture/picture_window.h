// PictureWindow, "Рисунок графа": the graph of the input window's matrix, drawn live, with the
// check's verdict and its reason, and the walk of the last solve as numbered arrows.
//
// Everything it shows is derived (eulerpath/core/graph_picture.h) from the input state it watches;
// its only state of its own is where the user dragged the
// vertices, and where the last save went. A drag from one vertex that ends on another is a
// select-cell on that matrix cell, exactly as a click on the cell would be; a drag from a vertex
// that ends anywhere else only moves the vertex. The picture is copied as an image and saved as a
// PNG or a PDF page (picture_file.h). Below the drawing, the search of the last solve is played
// back step by step (playback_bar.h).
#pragma once

#include <QSizeF>
#include <QStringList>
#include <QWidget>

#include "eulerpath/picture/graph_canvas.h"
#include "eulerpath/picture/picture_file.h"
#include "eulerpath/picture/playback_bar.h"

class QAction;

namespace eulerpath {

class PictureWindow : public QWidget {
  Q_OBJECT

 public:
  // Shows `state` (what the input window holds) from now on.
  PictureWindow(platform::qt::Dispatcher& dispatcher, InputState& state);

  // Whether the answer window is on screen with a list of an earlier graph: the picture says so.
  void SetEarlierAnswerShown(bool shown);

  // What the window states now: the check's message, the reason, the walk ("" when none).
  QString VerdictText() const;
  QString ReasonText() const;
  QString WalkLine() const;

  // Draws the picture as the window shows it, into `size` pixels (or points) of `painter`.
  void Render(QPainter& painter, QSizeF size) const;

  // Writes the picture to `path` as a file of `type` (PictureFile), whole or not at all. A file
  // that cannot be written raises an error that names it and the reason; a file that was there
  // stays as it was, and nothing else changes.
  void SaveTo(const QString& path, PictureType type) const;

  GraphCanvas* Canvas = nullptr;
  PlaybackBar* Playback = nullptr;  // hidden while there is no walk to play
  QAction* CopyAction = nullptr;    // Ctrl+C: the picture to the clipboard as an image
  QAction* SaveAction = nullptr;  // Ctrl+S: "Сохранить рисунок…", the save dialog
  // "Скрывать ответ до проверки", checkable, off at first: the canvas holds the verdict back
  // until the matrix as it stands was checked.
  QAction* HideAnswerAction = nullptr;

 private:
  void setupWindow();
  void setupActions();
  // The playback bar came, went or changed its height: the window grows or shrinks by as much, so
  // that the drawing keeps its size, as far as the screen has room.
  void fitPlayback();
  void copyPicture();
  void savePicture();

  platform::qt::Dispatcher& dispatcher_;
  // Where the next save dialog opens, and with which type: the last choice, for this run only.
  QString saveFolder_;
  PictureType saveType_ = PictureType::kPng;
  int playbackRoom_ = 0;  // what the window grew by for the playback bar
};

}  // namespace eulerpath
