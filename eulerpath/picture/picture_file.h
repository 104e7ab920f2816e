// The picture of the graph as the files it is saved in: a PNG of the drawing as the window shows
// it, and a PDF page for paper.
#pragma once

#include <QByteArray>
#include <QRectF>

class QPainter;

namespace eulerpath {

class GraphCanvas;

enum class PictureType { kPng, kPdf };

// The bytes of the file. PNG: the drawing as the window shows it, at twice its pixels. PDF: one A4
// page, landscape when the drawing is wider than tall, with the drawing and its texts in vector
// form on white, as large as the margins allow and centred (DrawOnPage).
QByteArray PictureFile(const GraphCanvas& canvas, PictureType type);

// Draws the drawing of `canvas`, laid out for the canvas's size and scaled in proportion, as large
// as fits in `area` and centred in it, with nothing under it.
void DrawOnPage(QPainter& painter, QRectF area, const GraphCanvas& canvas);

}  // namespace eulerpath
