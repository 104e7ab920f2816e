// The main window's picture read from the raw pixels compiled into the program.
#include "eulerpath/resources/main_picture.h"

#include <QByteArray>
#include <QResource>
#include <cstring>

namespace eulerpath {

QImage MainPicture(const QSize& size) {
  // Stored uncompressed in QImage::Format_RGB32 order: the image wraps those bytes where they lie.
  const QResource stored(QStringLiteral(":/eulerpath/main_picture.rgb32"));
  const qint64 bytes = qint64(size.width()) * size.height() * qint64(sizeof(QRgb));
  if (stored.compressionAlgorithm() == QResource::NoCompression && stored.size() == bytes &&
      reinterpret_cast<quintptr>(stored.data()) % alignof(QRgb) == 0) {
    return QImage(stored.data(), size.width(), size.height(), QImage::Format_RGB32);
  }
  // Stored some other way: a copy of the unpacked bytes, or no picture if they are not all there.
  const QByteArray unpacked = stored.uncompressedData();
  if (unpacked.size() != bytes) return QImage();
  QImage copy(size, QImage::Format_RGB32);
  std::memcpy(copy.bits(), unpacked.constData(), static_cast<std::size_t>(bytes));
  return copy;
}

}  // namespace eulerpath
