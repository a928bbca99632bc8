/*
 * Draws texts either as text or, on an SVG paint engine, as filled outline paths at the same
 * place, so the SVG file needs no symbol font.
 */
#include "graphics/wheel/drawn_text.h"

#include <QFontMetrics>
#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>

namespace vyn {
namespace {

bool DrawsSvg(const QPainter& p) {
  // A painter without a paint engine counts as not SVG.
  return p.paintEngine() && p.paintEngine()->type() == QPaintEngine::SVG;
}

void FillOutline(QPainter& p, const QPointF& baseline, const QString& text, const QFont& font) {
  QPainterPath path;
  path.addText(baseline, font, text);
  // The outline is filled in the pen's colour, matching what drawText would use.
  p.fillPath(path, p.pen().color());
}

}  // namespace

void DrawTextAt(QPainter& p, const QPointF& baseline, const QString& text, const QFont& font) {
  if (DrawsSvg(p)) return FillOutline(p, baseline, text, font);
  p.setFont(font);
  p.drawText(baseline, text);
}

void DrawTextIn(QPainter& p, const QRect& box, int flags, const QString& text) {
  if (!DrawsSvg(p)) return p.drawText(box, flags, text);
  const QFontMetrics metrics(p.font());
  // boundingRect gives where the flags place the text in the box. The path's baseline is that
  // place's top plus the ascent.
  const QRect placed = metrics.boundingRect(box, flags, text);
  FillOutline(p, QPointF(placed.left(), placed.top() + metrics.ascent()), text, p.font());
}

}  // namespace vyn
