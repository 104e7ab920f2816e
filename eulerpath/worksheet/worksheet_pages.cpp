// The worksheet's pages: the tasks with their pictures, then the key, in points on A4.
#include "eulerpath/worksheet/worksheet_pages.h"

#include <QBuffer>
#include <QFont>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <algorithm>
#include <string>

#include "eulerpath/core/picture_scene.h"
#include "eulerpath/picture/picture_painter.h"

namespace eulerpath {

namespace {

constexpr double kMarginMm = 15;
const QColor kText(0x1a, 0x1a, 0x1a);
const QColor kRule(0xb0, 0xb0, 0xb0);

// A letter `points` high, in the painter's units (points) on every device: a pixel size, which the
// painter's scale carries, unlike a point size, which each device turns into its own dots.
QFont PageFont(int points, bool bold = false) {
  QFont font(QStringLiteral("DejaVu Sans"));
  font.setPixelSize(points);
  font.setBold(bold);
  return font;
}

QString Text(const std::string& text) { return QString::fromStdString(text); }

QPageLayout A4() {
  return QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                     QMarginsF(kMarginMm, kMarginMm, kMarginMm, kMarginMm),
                     QPageLayout::Millimeter);
}

// Draws the pages in points, inside the margins, starting at (0, 0).
class Sheet {
 public:
  Sheet(QPagedPaintDevice& device, QPainter& painter, QSizeF area, std::uint32_t seed, int pages)
      : device_(device), painter_(painter), area_(area), seed_(seed), pages_(pages) {}

  void Tasks(const std::vector<WorksheetTask>& tasks) {
    const double header = title(QStringLiteral("Лист заданий: эйлеровы циклы и пути"),
                                QStringLiteral("Вариант %1.   Фамилия и имя: ").arg(seed_));
    const double slot = (area_.height() - header - kFooter) / kTasksPerPage;
    for (std::size_t i = 0; i < tasks.size(); ++i) {
      const int onPage = static_cast<int>(i % kTasksPerPage);
      if (i > 0 && onPage == 0) {
        footer();
        newPage();
      }
      const double top = (page_ == 1 ? header : 0) + onPage * slot;
      task(static_cast<int>(i) + 1, tasks[i], QRectF(0, top, area_.width(), slot));
    }
    footer();
  }

  void Key(const std::vector<WorksheetTask>& tasks) {
    newPage();
    double y = title(QStringLiteral("Ответы к листу заданий, вариант %1").arg(seed_), QString());
    const QFont bold = PageFont(11, true);
    const QFont plain = PageFont(10);
    for (std::size_t i = 0; i < tasks.size(); ++i) {
      const std::vector<std::string> lines = KeyLines(static_cast<int>(i) + 1, tasks[i]);
      double height = 0;
      for (std::size_t l = 0; l < lines.size(); ++l)
        height += measure(Text(lines[l]), l == 0 ? bold : plain) + 3;
      if (y + height > area_.height() - kFooter) {
        footer();
        newPage();
        y = 0;
      }
      for (std::size_t l = 0; l < lines.size(); ++l) {
        const QFont& font = l == 0 ? bold : plain;
        painter_.setFont(font);
        painter_.setPen(kText);
        const double h = measure(Text(lines[l]), font);
        painter_.drawText(QRectF(l == 0 ? 0 : 14, y, area_.width() - (l == 0 ? 0 : 14), h),
                          Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop, Text(lines[l]));
        y += h + 3;
      }
      y += 10;
    }
    footer();
  }

 private:
  static constexpr double kFooter = 20;

  double measure(const QString& text, const QFont& font) const {
    return QFontMetricsF(font)
        .boundingRect(QRectF(0, 0, area_.width() - 14, 1000), Qt::TextWordWrap, text)
        .height();
  }

  // The page's title and, on its right, a line to write on after `field`; their height.
  double title(const QString& text, const QString& field) {
    painter_.setPen(kText);
    painter_.setFont(PageFont(15, true));
    painter_.drawText(QRectF(0, 0, area_.width(), 24), Qt::AlignLeft | Qt::AlignVCenter, text);
    if (field.isEmpty()) return 40;
    painter_.setFont(PageFont(10));
    const QRectF line(0, 30, area_.width(), 16);
    QRectF used;
    painter_.drawText(line, Qt::AlignLeft | Qt::AlignBottom, field, &used);
    painter_.setPen(QPen(kRule, 0.7));
    painter_.drawLine(QPointF(used.right() + 4, line.bottom()),
                      QPointF(area_.width(), line.bottom()));
    return 60;
  }

  void task(int k, const WorksheetTask& task, QRectF slot) {
    painter_.setPen(kText);
    painter_.setFont(PageFont(11, true));
    const QRectF question(slot.left(), slot.top(), slot.width(), 32);
    painter_.drawText(question, Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop,
                      Text(TaskQuestion(k)));
    // The picture on the left, a square as large as the slot allows.
    const double side = std::min(slot.height() - question.height() - 12, slot.width() * 0.46);
    const QRectF drawing(slot.left(), question.bottom() + 4, side, side);
    graph(task.graph, drawing);
    // Ruled lines to write the answer on, on the right.
    const double left = drawing.right() + 18;
    painter_.setFont(PageFont(10));
    painter_.setPen(kText);
    painter_.drawText(QRectF(left, drawing.top(), slot.right() - left, 16),
                      Qt::AlignLeft | Qt::AlignTop, QStringLiteral("Ответ:"));
    painter_.setPen(QPen(kRule, 0.7));
    for (double y = drawing.top() + 34; y < drawing.bottom(); y += 26)
      painter_.drawLine(QPointF(left, y), QPointF(slot.right(), y));
  }

  // The graph drawn by the picture's painter from its scene, the answer held back, fitted into
  // `target`.
  void graph(const Graph& graph, QRectF target) {
    PictureScene scene;
    scene.SetGraph(graph);
    scene.SetAnswerHidden(true);
    scene.SetHint(false);
    scene.SetEarlierAnswer(false);
    scene.LayOut(600, 900, false, pictures_);
    // Fitted by the vertices themselves: without degree labels their room is not needed.
    const double r = scene.geometry().vertex * 1.3;
    Box drawn{1e9, 1e9, -1e9, -1e9};
    for (int v = 1; v <= graph.n; ++v) {
      const Point c = scene.VertexCentre(v);
      drawn = {std::min(drawn.left, c.x - r), std::min(drawn.top, c.y - r),
               std::max(drawn.right, c.x + r), std::max(drawn.bottom, c.y + r)};
    }
    const double width = drawn.right - drawn.left;
    const double height = drawn.bottom - drawn.top;
    if (width <= 0 || height <= 0) return;
    // No larger than a graph on the whole circle would be drawn, so that one edge is not huge.
    const double circle = 2 * (scene.geometry().radius + r);
    const double scale =
        std::min(target.width(), target.height()) / std::max({width, height, circle * 0.6});
    painter_.save();
    painter_.translate(target.center());
    painter_.scale(scale, scale);
    painter_.translate(-(drawn.left + drawn.right) / 2, -(drawn.top + drawn.bottom) / 2);
    pictures_.PaintGraph(painter_, scene);
    painter_.restore();
  }

  void footer() {
    painter_.setPen(kText);
    painter_.setFont(PageFont(8));
    painter_.drawText(
        QRectF(0, area_.height() - 12, area_.width(), 12), Qt::AlignCenter,
        QStringLiteral("Вариант %1 — страница %2 из %3").arg(seed_).arg(page_).arg(pages_));
  }

  void newPage() {
    device_.newPage();
    ++page_;
  }

  QPagedPaintDevice& device_;
  QPainter& painter_;
  QSizeF area_;
  std::uint32_t seed_;
  int pages_;
  int page_ = 1;
  PicturePainter pictures_;
};

// The key's pages: as many as its blocks fill, counted the same way the key draws them.
int KeyPages(QSizeF area, const std::vector<WorksheetTask>& tasks) {
  const QFont bold = PageFont(11, true);
  const QFont plain = PageFont(10);
  const auto height = [&](const QString& text, const QFont& font) {
    return QFontMetricsF(font)
        .boundingRect(QRectF(0, 0, area.width() - 14, 1000), Qt::TextWordWrap, text)
        .height();
  };
  int pages = 1;
  double y = 40;
  for (std::size_t i = 0; i < tasks.size(); ++i) {
    const std::vector<std::string> lines = KeyLines(static_cast<int>(i) + 1, tasks[i]);
    double block = 0;
    for (std::size_t l = 0; l < lines.size(); ++l)
      block += height(Text(lines[l]), l == 0 ? bold : plain) + 3;
    if (y + block > area.height() - 20) {
      ++pages;
      y = 0;
    }
    y += block + 10;
  }
  return pages;
}

void Paint(QPagedPaintDevice& device, QPainter& painter, double dotsPerPoint,
           const std::vector<WorksheetTask>& tasks, std::uint32_t seed) {
  painter.scale(dotsPerPoint, dotsPerPoint);
  const QSizeF area = device.pageLayout().paintRectPoints().size();
  const int taskPages =
      std::max<int>(1, (static_cast<int>(tasks.size()) + kTasksPerPage - 1) / kTasksPerPage);
  Sheet sheet(device, painter, area, seed, taskPages + KeyPages(area, tasks));
  sheet.Tasks(tasks);
  sheet.Key(tasks);
}

}  // namespace

void PaintWorksheet(QPagedPaintDevice& device, double dotsPerPoint,
                    const std::vector<WorksheetTask>& tasks, std::uint32_t seed) {
  QPainter painter(&device);
  Paint(device, painter, dotsPerPoint, tasks, seed);
}

QByteArray WorksheetPdf(const std::vector<WorksheetTask>& tasks, std::uint32_t seed) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  {
    QPdfWriter pdf(&buffer);
    pdf.setCreator(QStringLiteral("eulerpath"));
    pdf.setTitle(QStringLiteral("Лист заданий, вариант %1").arg(seed));
    pdf.setResolution(72);  // the painter's units are points
    pdf.setPageLayout(A4());
    PaintWorksheet(pdf, 1, tasks, seed);
  }
  return bytes;
}

void PrintWorksheet(QPrinter& printer, const std::vector<WorksheetTask>& tasks,
                    std::uint32_t seed) {
  printer.setPageLayout(A4());
  printer.setDocName(QStringLiteral("Лист заданий, вариант %1").arg(seed));
  PaintWorksheet(printer, printer.resolution() / 72.0, tasks, seed);
}

}  // namespace eulerpath
