// Draws the main window's picture: two graphs that can be drawn in one stroke, with numbered
// vertices and the order of the stroke, and writes it as a PNG of 577 by 337 pixels, the size the
// window draws it at (the build turns it into the raw pixels the program shows as they are).
//
//   eulerpath_picture OUTPUT.png
//
// Everything is laid out in those window pixels, drawn at 1000 by 984 and scaled down smoothly:
// the lines and letters get the soft, even weight of a picture drawn large and shown small.
// Only fonts-dejavu-core's DejaVu Sans is used, so the same Qt and fonts give the same file.
#include <QColor>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QLineF>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPointF>
#include <QPolygonF>
#include <QVector>
#include <cmath>
#include <cstdio>

namespace {

constexpr int kDrawnWidth = 1000;  // drawn this large, then scaled down
constexpr int kDrawnHeight = 984;
constexpr int kShownWidth = 577;  // the size the window draws it at
constexpr int kShownHeight = 337;
constexpr double kRadius = 12;

const QColor kInk(0x1f, 0x2f, 0x4f);
const QColor kStroke(0xc0, 0x39, 0x2b);
const QColor kVertex(0xfd, 0xf6, 0xe3);

QFont Font(double pixels, bool bold = false) {
  QFont font(QStringLiteral("DejaVu Sans"));
  font.setPixelSize(static_cast<int>(pixels));
  font.setBold(bold);
  return font;
}

// An arrow head at `tip`, pointing along `line`.
void DrawArrowHead(QPainter& painter, const QLineF& line, const QPointF& tip) {
  const double angle = std::atan2(line.dy(), line.dx());
  const double size = 9;
  QPolygonF head;
  head << tip << tip - QPointF(std::cos(angle - 0.4) * size, std::sin(angle - 0.4) * size)
       << tip - QPointF(std::cos(angle + 0.4) * size, std::sin(angle + 0.4) * size);
  painter.setPen(Qt::NoPen);
  painter.setBrush(kStroke);
  painter.drawPolygon(head);
}

// Draws the graph whose vertices are `points` (vertex v at points[v - 1]) and whose edges are the
// consecutive pairs of `stroke`: each edge with an arrow and its step number along the stroke.
void DrawGraph(QPainter& painter, const QVector<QPointF>& points, const QVector<int>& stroke) {
  painter.setBrush(Qt::NoBrush);
  painter.setPen(QPen(kInk, 2.5, Qt::SolidLine, Qt::RoundCap));
  for (int i = 1; i < stroke.size(); ++i) {
    painter.drawLine(points[stroke[i - 1] - 1], points[stroke[i] - 1]);
  }
  for (int i = 1; i < stroke.size(); ++i) {
    const QLineF edge(points[stroke[i - 1] - 1], points[stroke[i] - 1]);
    const QPointF tip = edge.pointAt(0.62);
    DrawArrowHead(painter, edge, tip);
    // The step number sits beside the edge's middle, off to its left.
    const QPointF middle = edge.pointAt(0.42);
    const QLineF normal = edge.normalVector().unitVector();
    const QPointF label = middle + QPointF(normal.dx(), normal.dy()) * 11;
    painter.setPen(kStroke);
    painter.setFont(Font(11, true));
    painter.drawText(QRectF(label.x() - 10, label.y() - 8, 20, 16), Qt::AlignCenter,
                     QString::number(i));
  }
  for (int v = 1; v <= points.size(); ++v) {
    const QPointF centre = points[v - 1];
    painter.setPen(QPen(kInk, 2));
    painter.setBrush(kVertex);
    painter.drawEllipse(centre, kRadius, kRadius);
    painter.setPen(kInk);
    painter.setFont(Font(13, true));
    painter.drawText(QRectF(centre.x() - kRadius, centre.y() - kRadius, 2 * kRadius, 2 * kRadius),
                     Qt::AlignCenter, QString::number(v));
  }
}

void DrawPicture(QPainter& painter) {
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setRenderHint(QPainter::TextAntialiasing);
  painter.scale(double(kDrawnWidth) / kShownWidth, double(kDrawnHeight) / kShownHeight);

  QLinearGradient paper(0, 0, 0, kShownHeight);
  paper.setColorAt(0, QColor(0xf4, 0xf8, 0xfc));
  paper.setColorAt(1, QColor(0xd9, 0xe6, 0xf2));
  painter.fillRect(QRectF(0, 0, kShownWidth, kShownHeight), paper);

  // The window hides the top 8 pixels under its menu bar.
  painter.setPen(kInk);
  painter.setFont(Font(22, true));
  painter.drawText(QRectF(0, 14, kShownWidth, 30), Qt::AlignCenter,
                   QStringLiteral("Эйлеров путь в графе"));
  painter.setFont(Font(12));
  painter.drawText(QRectF(0, 42, kShownWidth, 18), Qt::AlignCenter,
                   QStringLiteral("каждое ребро проходится ровно один раз"));

  // A house with both diagonals: two odd vertices, so a path from one to the other.
  const QVector<QPointF> house{{74, 290}, {214, 290}, {214, 170}, {74, 170}, {144, 100}};
  DrawGraph(painter, house, {2, 1, 3, 2, 4, 3, 5, 4, 1});
  // Two triangles sharing a vertex: every degree even, so a circuit back to the start.
  const QVector<QPointF> bowtie{{342, 120}, {342, 280}, {432, 200}, {522, 120}, {522, 280}};
  DrawGraph(painter, bowtie, {1, 3, 4, 5, 3, 2, 1});

  painter.setPen(kInk);
  painter.setFont(Font(13, true));
  painter.drawText(QRectF(24, 306, 240, 20), Qt::AlignCenter, QStringLiteral("путь: 2 → 1"));
  painter.drawText(QRectF(312, 306, 240, 20), Qt::AlignCenter, QStringLiteral("цикл: 1 → 1"));
}

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s OUTPUT.png\n", argv[0]);
    return 2;
  }
  QImage drawn(kDrawnWidth, kDrawnHeight, QImage::Format_RGB32);
  {
    QPainter painter(&drawn);
    DrawPicture(painter);
  }
  const QImage shown =
      drawn.scaled(kShownWidth, kShownHeight, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  if (!shown.save(QString::fromLocal8Bit(argv[1]), "PNG")) {
    std::fprintf(stderr, "cannot write %s\n", argv[1]);
    return 1;
  }
  return 0;
}
