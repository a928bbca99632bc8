/*
 * Each picture lays its graph out for the rectangle it is given and then draws it, so every Draw
 * follows the current rectangle.
 */
#include "graphics/graphs/graph_pictures.h"

#include <QPainter>

#include "graphics/graphs/bar_graph_painter.h"
#include "graphics/graphs/compatibility_painter.h"
#include "graphics/graphs/dial_painter.h"
#include "graphics/graphs/graph_drawing.h"

namespace vyn {

TWheelRect ToWheelRect(const QRect& r) {
  // QRect's right() and bottom() are inclusive, so the exclusive edges are built from left plus
  // width and top plus height.
  return {r.left(), r.top(), r.left() + r.width(), r.top() + r.height()};
}

void TComPatablePicture::Draw(QPainter& painter, const QRect& rect) {
  graph_.Layout(ToWheelRect(rect));
  DrawCompatibility(painter, graph_);
}

void TElementPicture::Draw(QPainter& painter, const QRect& rect) {
  graph_.Layout(ToWheelRect(rect));
  DrawBarGraph(painter, graph_);
}

void TModalityPicture::Draw(QPainter& painter, const QRect& rect) {
  graph_.Layout(ToWheelRect(rect));
  DrawBarGraph(painter, graph_);
}

void TDDialPicture::Draw(QPainter& painter, const QRect& rect) {
  graph_.Layout(ToWheelRect(rect));
  // The picture fills its whole rectangle itself and passes fillSize 0. It uses the same colour as
  // paper, so the gap behind the title matches the background.
  if (graph_.Opaque) painter.fillRect(rect, ToColor(graph_.Color));
  DrawDegreeDial(painter, graph_, 0, graph_.Opaque ? ToColor(graph_.Color) : QColor(Qt::white));
}

}  // namespace vyn
