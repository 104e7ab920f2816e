// Turns the main window's picture into the bytes the program keeps of it: its pixels at the size
// the window draws it, row after row without padding, each 32 bits in QImage::Format_RGB32 order
// of this machine. The program wraps them in an image where they lie, without decoding.
//
//   eulerpath_picture_pixels INPUT.png OUTPUT
#include <QImage>
#include <QSaveFile>
#include <QSize>
#include <cstdio>

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: %s INPUT.png OUTPUT\n", argv[0]);
    return 2;
  }
  const QSize shown(577, 337);
  const QImage picture(QString::fromLocal8Bit(argv[1]));
  if (picture.size() != shown) {
    std::fprintf(stderr, "%s: not a picture of %d by %d pixels\n", argv[1], shown.width(),
                 shown.height());
    return 1;
  }
  const QImage pixels = picture.convertToFormat(QImage::Format_RGB32);
  QSaveFile output(QString::fromLocal8Bit(argv[2]));
  // Rows of 32-bit pixels need no padding, so the image's bytes are exactly the rows in order.
  const auto bytes = reinterpret_cast<const char*>(pixels.constBits());
  if (!output.open(QIODevice::WriteOnly) ||
      output.write(bytes, pixels.sizeInBytes()) != pixels.sizeInBytes() || !output.commit()) {
    std::fprintf(stderr, "cannot write %s\n", argv[2]);
    return 1;
  }
  return 0;
}
