// The worksheet's pages: the sheets with their pictures, and the key, in points on A4.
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
#include <functional>
#include <string>

#include "eulerpath/core/picture_scene.h"
#include "eulerpath/core/sheet_layout.h"
#include "eulerpath/picture/picture_painter.h"

namespace eulerpath {

namespace {

constexpr double kMarginMm = 15;
constexpr double kFooter = 20;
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

// The pages of one painter, in points inside the margins, starting at (0, 0). The first page is
// the device's own; each Next after it begins a new one.
class Pages {
 public:
  Pages(QPagedPaintDevice& device, QPainter& painter)
      : device_(device), painter(painter), area(device.pageLayout().paintRectPoints().size()) {}

  void Next() {
    if (begun_) device_.newPage();
    begun_ = true;
  }

  double Measure(const QString& text, const QFont& font, double width) const {
    return QFontMetricsF(font)
        .boundingRect(QRectF(0, 0, width, 1000), Qt::TextWordWrap, text)
        .height();
  }

  void Write(const QRectF& box, const QString& text, const QFont& font, int flags) {
    painter.setPen(kText);
    painter.setFont(font);
    painter.drawText(box, flags, text);
  }

  void Footer(const QString& text) {
    Write(QRectF(0, area.height() - 12, area.width(), 12), text, PageFont(8), Qt::AlignCenter);
  }

 private:
  QPagedPaintDevice& device_;
  bool begun_ = false;

 public:
  QPainter& painter;
  const QSizeF area;
};

// One variant's sheets: the header on its first page, three tasks a page.
class Sheet {
 public:
  Sheet(Pages& pages, const WorksheetVariant& variant) : pages_(pages), variant_(variant) {}

  void Paint() {
    const auto& tasks = variant_.tasks;
    const int count =
        std::max(1, (static_cast<int>(tasks.size()) + kTasksPerPage - 1) / kTasksPerPage);
    const QSizeF area = pages_.area;
    for (int page = 0; page < count + count % 2; ++page) {
      pages_.Next();
      if (page >= count) continue;  // the back of the last sheet of paper stays blank
      const double top = page == 0 ? header() : 0;
      const double slot = (area.height() - top - kFooter) / kTasksPerPage;
      for (int i = 0; i < kTasksPerPage; ++i) {
        const std::size_t k = static_cast<std::size_t>(page * kTasksPerPage + i);
        if (k < tasks.size())
          task(static_cast<int>(k) + 1, tasks[k], QRectF(0, top + i * slot, area.width(), slot));
      }
      pages_.Footer(QStringLiteral("Вариант %1, код %2 — страница %3 из %4")
                        .arg(variant_.choices.seed)
                        .arg(Text(variant_.code))
                        .arg(page + 1)
                        .arg(count));
    }
  }

 private:
  // The title, the variant with its code and a line for the name, how to write the answers; their
  // height.
  double header() {
    const double width = pages_.area.width();
    pages_.Write(QRectF(0, 0, width, 24), QStringLiteral("Лист заданий: эйлеровы циклы и пути"),
                 PageFont(15, true), Qt::AlignLeft | Qt::AlignVCenter);
    const QRectF line(0, 30, width, 16);
    QRectF used;
    QPainter& painter = pages_.painter;
    painter.setFont(PageFont(10));
    painter.drawText(line, Qt::AlignLeft | Qt::AlignBottom,
                     QStringLiteral("Вариант %1.   Код варианта: %2.   Фамилия и имя: ")
                         .arg(variant_.choices.seed)
                         .arg(Text(variant_.code)),
                     &used);
    painter.setPen(QPen(kRule, 0.7));
    painter.drawLine(QPointF(used.right() + 4, line.bottom()), QPointF(width, line.bottom()));
    pages_.Write(QRectF(0, 52, width, 26),
                 QStringLiteral("Ответ пишите строкой на задание: «1: 1 2 3 1», «2: 1-2, 2-3, 3-1» "
                                "или «3: нет». Дома ответы проверит программа: «Проверить "
                                "домашнее задание…» и код варианта."),
                 PageFont(9), Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop);
    return 86;
  }

  void task(int k, const WorksheetTask& task, QRectF slot) {
    const QRectF question(slot.left(), slot.top(), slot.width(), 32);
    pages_.Write(question, Text(TaskQuestion(k)), PageFont(11, true),
                 Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop);
    // The picture on the left, a square as large as the slot allows.
    const double side = std::min(slot.height() - question.height() - 12, slot.width() * 0.46);
    const QRectF drawing(slot.left(), question.bottom() + 4, side, side);
    graph(task.graph, drawing);
    // Ruled lines to write the answer on, on the right.
    const double left = drawing.right() + 18;
    pages_.Write(QRectF(left, drawing.top(), slot.right() - left, 16), QStringLiteral("Ответ:"),
                 PageFont(10), Qt::AlignLeft | Qt::AlignTop);
    pages_.painter.setPen(QPen(kRule, 0.7));
    for (double y = drawing.top() + 34; y < drawing.bottom(); y += 26)
      pages_.painter.drawLine(QPointF(left, y), QPointF(slot.right(), y));
  }

  // The graph drawn by the picture's painter from its scene, the answer held back and the pieces
  // of a graph in pieces apart, fitted into `target`.
  void graph(const Graph& graph, QRectF target) {
    PictureScene scene;
    scene.SetGraph(graph);
    scene.SetAnswerHidden(true);
    scene.SetHint(false);
    scene.SetEarlierAnswer(false);
    scene.LayOut(600, 900, false, pictures_);
    PlacePiecesApart(scene, pictures_);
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
    QPainter& painter = pages_.painter;
    painter.save();
    painter.translate(target.center());
    painter.scale(scale, scale);
    painter.translate(-(drawn.left + drawn.right) / 2, -(drawn.top + drawn.bottom) / 2);
    pictures_.PaintGraph(painter, scene);
    painter.restore();
  }

  Pages& pages_;
  const WorksheetVariant& variant_;
  PicturePainter pictures_;
};

// The key: a title, then each variant under its code, a block a task, a block never split over
// two pages. Run once without drawing to count the pages, then again to draw them.
class Key {
 public:
  Key(Pages& pages, const std::vector<WorksheetVariant>& variants)
      : pages_(pages), variants_(variants) {}

  void Paint() {
    const int count = run(false);
    run(true, count);
  }

 private:
  static constexpr double kIndent = 14;

  // The number of pages.
  int run(bool draw, int count = 0) {
    const QFont title = PageFont(15, true), heading = PageFont(13, true);
    const QFont bold = PageFont(11, true), plain = PageFont(10);
    const double width = pages_.area.width();
    const double bottom = pages_.area.height() - kFooter;
    int page = 1;
    if (draw) pages_.Next();
    const QString note = QStringLiteral(
        "Засчитывается любой эйлеров цикл или путь графа, а не только записанный здесь: "
        "программа «Проверить домашнее задание…» принимает каждый.");
    const double noteHeight = pages_.Measure(note, plain, width);
    if (draw) {
      pages_.Write(QRectF(0, 0, width, 24), QStringLiteral("Ответы к листам заданий"), title,
                   Qt::AlignLeft | Qt::AlignVCenter);
      pages_.Write(QRectF(0, 30, width, noteHeight), note, plain,
                   Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop);
    }
    double y = 30 + noteHeight + 14;
    const auto footer = [&] {
      if (draw) pages_.Footer(QStringLiteral("Ответы — страница %1 из %2").arg(page).arg(count));
    };
    for (const WorksheetVariant& variant : variants_) {
      const QString name = QStringLiteral("Вариант %1. Код варианта: %2")
                               .arg(variant.choices.seed)
                               .arg(Text(variant.code));
      double head = pages_.Measure(name, heading, width) + 6;
      for (std::size_t k = 0; k < variant.tasks.size(); ++k) {
        const std::vector<std::string> lines = KeyLines(static_cast<int>(k) + 1, variant.tasks[k]);
        double block = head;
        for (std::size_t l = 0; l < lines.size(); ++l)
          block += pages_.Measure(Text(lines[l]), l == 0 ? bold : plain, width - kIndent) + 3;
        if (y + block > bottom && y > 0) {
          footer();
          if (draw) pages_.Next();
          ++page;
          y = 0;
        }
        if (head > 0) {
          if (draw) pages_.Write(QRectF(0, y, width, head), name, heading, Qt::AlignLeft);
          y += head;
          head = 0;
        }
        for (std::size_t l = 0; l < lines.size(); ++l) {
          const QFont& font = l == 0 ? bold : plain;
          const double indent = l == 0 ? 0 : kIndent;
          const double h = pages_.Measure(Text(lines[l]), font, width - indent);
          if (draw)
            pages_.Write(QRectF(indent, y, width - indent, h), Text(lines[l]), font,
                         Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop);
          y += h + 3;
        }
        y += 10;
      }
      y += 8;
    }
    footer();
    return page;
  }

  Pages& pages_;
  const std::vector<WorksheetVariant>& variants_;
};

void Sheets(Pages& pages, const std::vector<WorksheetVariant>& variants) {
  for (const WorksheetVariant& variant : variants) Sheet(pages, variant).Paint();
}

QByteArray Pdf(const QString& title, const std::function<void(Pages&)>& paint) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  {
    QPdfWriter pdf(&buffer);
    pdf.setCreator(QStringLiteral("eulerpath"));
    pdf.setTitle(title);
    pdf.setResolution(72);  // the painter's units are points
    pdf.setPageLayout(A4());
    QPainter painter(&pdf);
    Pages pages(pdf, painter);
    paint(pages);
  }
  return bytes;
}

}  // namespace

void PaintSheets(QPagedPaintDevice& device, double dotsPerPoint,
                 const std::vector<WorksheetVariant>& variants) {
  QPainter painter(&device);
  painter.scale(dotsPerPoint, dotsPerPoint);
  Pages pages(device, painter);
  Sheets(pages, variants);
}

void PaintKey(QPagedPaintDevice& device, double dotsPerPoint,
              const std::vector<WorksheetVariant>& variants) {
  QPainter painter(&device);
  painter.scale(dotsPerPoint, dotsPerPoint);
  Pages pages(device, painter);
  Key(pages, variants).Paint();
}

QByteArray SheetsPdf(const std::vector<WorksheetVariant>& variants) {
  return Pdf(QStringLiteral("Листы заданий"), [&](Pages& pages) { Sheets(pages, variants); });
}

QByteArray KeyPdf(const std::vector<WorksheetVariant>& variants) {
  return Pdf(QStringLiteral("Ответы к листам заданий"),
             [&](Pages& pages) { Key(pages, variants).Paint(); });
}

QString KeyPath(const QString& path) {
  const QString answers = QStringLiteral("-ответы");
  if (path.endsWith(QStringLiteral(".pdf"), Qt::CaseInsensitive))
    return path.left(path.size() - 4) + answers + path.right(4);
  return path + answers;
}

void PrintWorksheets(QPrinter& printer, const std::vector<WorksheetVariant>& variants,
                     bool withKey) {
  printer.setPageLayout(A4());
  printer.setDocName(QStringLiteral("Листы заданий"));
  QPainter painter(&printer);
  painter.scale(printer.resolution() / 72.0, printer.resolution() / 72.0);
  Pages pages(printer, painter);
  Sheets(pages, variants);
  if (withKey) Key(pages, variants).Paint();
}

}  // namespace eulerpath
