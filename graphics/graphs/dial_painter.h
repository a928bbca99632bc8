#pragma once
// Draws a laid-out degree dial on any QPainter: frame, band, ticks and
// their numbers, and, with charts to show, the title and both people's
// glyphs with their pointers.
#include "graphics/graphs/degree_dial.h"

#include <QColor>

class QPainter;

namespace vyn {

// `fillSize`: the square side that an opaque dial fills first (the smaller
// of the control's width and height); 0 fills nothing. The title stands in
// a gap of the frame filled with `paper`, the colour it is drawn on.
void DrawDegreeDial(QPainter& painter, const TDDial& dial, int fillSize = 0,
                    const QColor& paper = Qt::white);

}  // namespace vyn
