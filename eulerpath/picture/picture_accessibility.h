// What screen readers meet in the picture of the graph: the drawing (named by the verdict,
// described by the reason and the walk) with one child for each vertex, named «Вершина 3, степень
// 3, нечётная» and placed where its disc is drawn, so that a reader can go from vertex to vertex.
#pragma once

class QAccessibleInterface;

namespace eulerpath {

class GraphCanvas;

// Installs the drawing's interface for every GraphCanvas queried from now on. Call once the
// QApplication exists; safe to call more than once.
void InstallPictureAccessibility();

// The interface of vertex v (1..n) of `canvas`, null when there is none. Made when first asked
// for and kept while the vertex exists.
QAccessibleInterface* AccessibleVertex(GraphCanvas& canvas, int v);

}  // namespace eulerpath
