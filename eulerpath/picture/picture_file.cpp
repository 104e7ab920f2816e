// The picture of the graph written as a PNG of the drawing or as an A4 PDF page.
#include "eulerpath/picture/picture_file.h"

#include <QBuffer>
#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <algorithm>

#include "eulerpath/picture/graph_canvas.h"
#include "platform/core/conversions.h"

namespace eulerpath {

namespace {

// Room around the drawing that every printer leaves white anyway.
constexpr double kMarginMm = 15;

QByteArray Png(const GraphCanvas& canvas) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  if (!canvas.Image(2).save(&buffer, "PNG")) throw platform::Error("рисунок не удалось сжать");
  return bytes;
}

QByteArray Pdf(const GraphCanvas& canvas) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  const QSizeF drawing = canvas.size();
  {
    QPdfWriter pdf(&buffer);
    pdf.setCreator(QStringLiteral("eulerpath"));
    pdf.setTitle(canvas.window()->windowTitle());
    pdf.setResolution(72);  // the painter's units are points
    pdf.setPageLayout(QPageLayout(
        QPageSize(QPageSize::A4),
        drawing.width() > drawing.height() ? QPageLayout::Landscape : QPageLayout::Portrait,
        QMarginsF(kMarginMm, kMarginMm, kMarginMm, kMarginMm), QPageLayout::Millimeter));
    QPainter painter(&pdf);
    // The painter starts at the margins' corner.
    DrawOnPage(painter, QRectF(QPointF(), pdf.pageLayout().paintRectPoints().size()), canvas);
  }
  return bytes;
}

}  // namespace

QByteArray PictureFile(const GraphCanvas& canvas, PictureType type) {
  return type == PictureType::kPdf ? Pdf(canvas) : Png(canvas);
}

void DrawOnPage(QPainter& painter, QRectF area, const GraphCanvas& canvas) {
  const QSizeF drawing = canvas.size();
  if (drawing.isEmpty()) return;
  const double scale = std::min(area.width() / drawing.width(), area.height() / drawing.height());
  painter.save();
  painter.translate(area.center() - QPointF(drawing.width(), drawing.height()) * scale / 2);
  painter.scale(scale, scale);
  canvas.Render(painter, drawing, GraphCanvas::Backdrop::kNone);
  painter.restore();
}

}  // namespace eulerpath
