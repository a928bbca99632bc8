#pragma once
// Texts of the drawings on any QPainter. An SVG file gets them as outlines,
// so that its readers need not have the symbol font; every other device
// gets them as text.
#include <QFont>
#include <QPointF>
#include <QRect>
#include <QString>

class QPainter;

namespace vyn {

// `text` in `font` and the pen's colour, its baseline starting at `baseline`.
void DrawTextAt(QPainter& p, const QPointF& baseline, const QString& text, const QFont& font);

// `text` in the painter's font and pen, placed in `box` by `flags` (the
// Qt::AlignmentFlag and Qt::TextFlag values of QPainter::drawText).
void DrawTextIn(QPainter& p, const QRect& box, int flags, const QString& text);

}  // namespace vyn
