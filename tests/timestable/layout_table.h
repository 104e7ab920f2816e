// The layout table of timestable's window as designed (at 100 %): the window test checks the
// window against it, the zoom test against it times the zoom.
#pragma once

#include <QRect>
#include <QSize>

namespace timestable::testing {

inline constexpr QSize kClient{297, 323};
inline constexpr QRect kGridGeometry{0, 0, 289, 289};
inline constexpr QRect kListGeometry{0, 295, 289, 22};
inline constexpr int kFontHeight = 11;
inline constexpr int kColumnWidth = 25;  // and a grid line
inline constexpr int kRowHeight = 24;
inline constexpr int kListItemHeight = 16;

}  // namespace timestable::testing
