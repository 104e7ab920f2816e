// The pages of a class's worksheets, drawn for PDF files or a printer: A4, white, vector. The
// sheets: each variant from a new sheet of paper, its tasks three a page with the picture of the
// graph (no degrees, no verdict), the question and ruled room to write, its pages made even with a
// blank one for printing on both sides, and no answers. The key apart: each variant under its
// code, then the verdict, the reason and a walk for each task.
#pragma once

#include <QByteArray>
#include <QString>
#include <vector>

#include "eulerpath/core/worksheet.h"

class QPagedPaintDevice;
class QPrinter;

namespace eulerpath {

inline constexpr int kTasksPerPage = 3;

// Draws the sheets of `variants` on `device`, which lays its pages out in A4 and has `dotsPerPoint`
// device pixels a point; the first page is the device's current one, each later one begun anew.
void PaintSheets(QPagedPaintDevice& device, double dotsPerPoint,
                 const std::vector<WorksheetVariant>& variants);
// Draws the key of `variants` the same way.
void PaintKey(QPagedPaintDevice& device, double dotsPerPoint,
              const std::vector<WorksheetVariant>& variants);

// The sheets, and the key, as PDF documents. The same variants give the same bytes, but for the
// date each document was made.
QByteArray SheetsPdf(const std::vector<WorksheetVariant>& variants);
QByteArray KeyPdf(const std::vector<WorksheetVariant>& variants);

// The key's file beside the sheets' `path`: «-ответы» before «.pdf» («7А.pdf», «7А-ответы.pdf»),
// or before nothing when the name has no «.pdf».
QString KeyPath(const QString& path);

// The sheets on `printer`, set to A4 portrait first, and after them, from a new sheet of paper,
// the key when `withKey`.
void PrintWorksheets(QPrinter& printer, const std::vector<WorksheetVariant>& variants,
                     bool withKey);

}  // namespace eulerpath
