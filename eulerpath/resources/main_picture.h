// The main window's picture as the program keeps it: compiled in as the raw pixels of the size the
// window draws it (picture_pixels.cpp makes them from main_picture.png at build time).
#pragma once

#include <QImage>
#include <QSize>

namespace eulerpath {

// The picture at `size`, the size it is stored at; a null image when the stored pixels do not
// fill it. Shown as stored, it needs no decoder, no image plugin and, as a rule, no copy.
QImage MainPicture(const QSize& size);

}  // namespace eulerpath
