// The colours of eulerpath's drawings, in one place: the picture of the graph and its playback, the
// main window's picture (resources/make_picture.cpp) and the played line in the answer list.
#pragma once

#include <QColor>

namespace eulerpath::palette {

inline const QColor kInk(0x1f, 0x2f, 0x4f);           // lines, texts, the first piece's edges
inline const QColor kStroke(0xc0, 0x39, 0x2b);        // step markers, the walk
inline const QColor kVertex(0xfd, 0xf6, 0xe3);        // a vertex of even degree
inline const QColor kOdd(0xf7, 0xc9, 0x5c);           // a vertex of odd degree, the line played
inline const QColor kIsolated(0x95, 0xa5, 0xa6);      // a vertex without edges: its ring
inline const QColor kIsolatedFill(0xee, 0xf1, 0xf2);  // and its inside
inline const QColor kPaperTop(0xf4, 0xf8, 0xfc);      // the paper's gradient, top to bottom
inline const QColor kPaperBottom(0xd9, 0xe6, 0xf2);
// The edges of each piece of a graph in several, the first in ink.
inline const QColor kPieces[] = {kInk, QColor(0x1e, 0x84, 0x49), QColor(0x7d, 0x3c, 0x98),
                                 QColor(0xb9, 0x77, 0x0e), QColor(0x11, 0x7a, 0x8b)};
// The search played back.
inline const QColor kPath(0xe6, 0x7e, 0x22);           // the calls still open
inline const QColor kOpenRing(0xe6, 0x7e, 0x22, 110);  // a vertex of an open call
inline const QColor kCurrentRing(0xd3, 0x54, 0x00);    // the vertex the search stands at
// Under the edge of the line a step wrote, as the answer list marks the line.
inline const QColor kWritten = kOdd;
inline const QColor kUnwritten(0xa6, 0xac, 0xb3);  // answer lines the search has not written yet

}  // namespace eulerpath::palette
