// The pages of a worksheet, drawn for a PDF file or a printer: A4, white, vector. The tasks come
// three a page, each with the picture of its graph (no degrees, no verdict), its question and
// ruled room to write; then the answer key on pages of its own.
#pragma once

#include <QByteArray>
#include <cstdint>
#include <vector>

#include "eulerpath/core/worksheet.h"

class QPagedPaintDevice;
class QPrinter;

namespace eulerpath {

inline constexpr int kTasksPerPage = 3;

// Draws the sheet of `tasks` made with `seed` on `device`, which lays its pages out in A4 and
// has `dotsPerPoint` device pixels a point; a new page is begun for each page after the first.
void PaintWorksheet(QPagedPaintDevice& device, double dotsPerPoint,
                    const std::vector<WorksheetTask>& tasks, std::uint32_t seed);

// The sheet as a PDF document. The same tasks and seed give the same bytes, but for the date the
// document was made.
QByteArray WorksheetPdf(const std::vector<WorksheetTask>& tasks, std::uint32_t seed);

// The sheet on `printer`, set to A4 portrait first.
void PrintWorksheet(QPrinter& printer, const std::vector<WorksheetTask>& tasks, std::uint32_t seed);

}  // namespace eulerpath
