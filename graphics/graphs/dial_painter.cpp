/*
 * Draws a degree dial that Layout has already placed, reading only the dial's geometry, people and
 * texts. DrawDegreeDial saves the painter, optionally fills a square, outlines the frame and the
 * band, fills the band grey with a pale yellow stripe, and draws both tick sets and the tick
 * numbers. Only when the charts can be shown does it add the title and the glyphs with pointers,
 * first person's in blue, the partner's in dark red. All text goes through DrawTextAt or
 * DrawTextIn, so SVG output gets outlines instead of font text.
 */
#include "graphics/graphs/dial_painter.h"

#include <QFontMetrics>
#include <QPainter>
#include <algorithm>

#include "engine/horoscope.h"
#include "graphics/graphs/graph_drawing.h"
#include "graphics/wheel/drawn_text.h"
#include "language/language.h"

namespace vyn {
namespace {

// Points 1..11 take planet glyphs 0..10. Point 12 takes symbol glyph 33 and every higher point
// takes 35.
QString PointGlyph(int point) {
  if (point <= 11) return QString::fromStdString(TLanguage::PlanetGlyph(point - 1));
  return QString::fromStdString(TLanguage::SymbolGlyph(point == 12 ? 33 : 35));
}

void DrawLine(QPainter& p, const TWheelLine& l) { p.drawLine(l.from.x, l.from.y, l.to.x, l.to.y); }

// The layout's rectangles run up to their right and bottom edges, which
// lie just outside them.
QRect Edges(int left, int top, int right, int bottom) {
  // Turns exclusive right and bottom edges into a size. For example, left 10 and right 50 give
  // width 40, covering x 10..49.
  return QRect(left, top, right - left, bottom - top);
}

// With a one-pixel pen, drawRect covers one pixel past the rectangle's right and bottom edges, so
// the rectangle is shrunk by one to keep the outline inside it.
void Outline(QPainter& p, const QRect& r) { p.drawRect(r.adjusted(0, 0, -1, -1)); }

// The band's font height, made smaller where the widest number would run
// into its neighbour (the 90° dial in a wide, tall window).
QFont TickFont(const TDialGeometry& g, int angle, int& height) {
  QFont font = GraphFont(height);
  // With fewer than two ticks there is no spacing to measure, so the font keeps the requested
  // height.
  if (g.upperTicks.size() < 2) return font;
  const int spacing = g.upperTicks[1].from.x - g.upperTicks[0].from.x;
  // Only the label for angle − 5 is measured, as the widest. The room is three quarters of the
  // spacing between the first two upper ticks.
  const int widest = QFontMetrics(font).horizontalAdvance(QString::number(angle - 5));
  const int room = spacing - spacing / 4;
  if (widest > room && room > 0) {
    // Scales the height by room/widest, never below 1. For example, spacing 20 gives room 15; a
    // widest label of 30 at height 12 gives height 12·15/30 = 6.
    height = std::max(1, height * room / widest);
    font = GraphFont(height);
  }
  return font;
}

void DrawTickNumbers(QPainter& p, const TDDial& dial) {
  const TDialGeometry& g = dial.Geometry();
  int top = g.tickNumberTop;
  if (g.tickFontHeight > 0) {
    int height = g.tickFontHeight;
    p.setFont(TickFont(g, dial.Angle(), height));
    // Moves the smaller numbers down by half the height they lost, so they stay centred on the
    // original row. For example, going from 12 to 6 moves them down by 3.
    top += (g.tickFontHeight - height) / 2;
  }
  const QFontMetrics numbers(p.font());
  for (std::size_t i = 0; i < g.upperTicks.size(); ++i) {
    // The first label, 5, has one digit and every later label at least two, so later labels start
    // further left of their tick.
    const int x = g.upperTicks[i].from.x - (i == 0 ? 4 : 8);
    // Label i reads 5·(i+1). The baseline is top plus the ascent, so the text's top sits at the
    // row's top.
    DrawTextAt(p, QPointF(x, top + numbers.ascent()), QString::number(5 * (i + 1)), p.font());
  }
}

void DrawPerson(QPainter& p, const TDDial& dial, int person, const QColor& colour) {
  const TDialPerson& d = dial.Person(person);
  const QFont font = GraphFont(dial.Geometry().glyphFontHeight);
  const QFontMetrics metrics(font);
  // Stops at the first zero in the order. Before Recompute every entry is 0, so no glyph is drawn.
  // Glyphs are painted in display order, and later ones overlap earlier ones.
  for (int k = 1; k <= kDialPoints && d.order[k] != 0; ++k) {
    const int b = d.order[k];
    const QString glyph = PointGlyph(b);
    const int width = metrics.horizontalAdvance(glyph), height = metrics.height();
    // The font and glyph pen are set again on each pass because the pointer pen below replaces
    // them.
    p.setFont(font);
    p.setPen(colour);
    // The box is the glyph's advance width by the line height, centred on the glyph point.
    DrawTextIn(p, QRect(d.glyphs[b].x - width / 2, d.glyphs[b].y - height / 2, width, height),
               Qt::AlignCenter | Qt::TextDontClip, glyph);
    // The pointer is drawn after its glyph, in one-pixel red, so it lies over the glyph.
    p.setPen(QPen(QColor(255, 0, 0), 1));
    DrawLine(p, d.pointers[b]);
  }
}

// The title is centred on the frame's top edge, which it interrupts; a
// title too high for the room above that edge comes down to the top.
void DrawTitle(QPainter& p, const TDDial& dial, const QColor& paper) {
  const TWheelRect& R = dial.Geometry().rect;
  const int H = R.Height();
  const QString title = QString::fromStdString(dial.Title());
  // The box spans the frame's width, is two twentieths of its height tall, and is centred on the
  // frame's top edge. For example, H 200 and top 10 give a box from y 0 to 20.
  QRect box(R.left, R.top - H / 20, R.Width(), 2 * (H / 20));
  p.setFont(GraphFont(dial.Geometry().titleFontHeight));
  QRect text = p.fontMetrics().boundingRect(box, Qt::AlignCenter, title);
  // The check is against the device top (0), not the frame. For example, with top 5 and H 200 the
  // box starts at −5 and is moved down so the text starts at 0.
  if (text.top() < 0) {
    box.translate(0, -text.top());
    text.translate(0, -text.top());
  }
  // Erases the frame line behind the title, 4 pixels wider on each side than the text, in the
  // paper colour.
  p.fillRect(text.adjusted(-4, 0, 4, 0), paper);
  p.setPen(QColor(0, 0, 255));
  DrawTextIn(p, box, Qt::AlignCenter | Qt::TextDontClip, title);
}

}  // namespace

void DrawDegreeDial(QPainter& p, const TDDial& dial, int fillSize, const QColor& paper) {
  const TDialGeometry& g = dial.Geometry();
  const TWheelRect& R = g.rect;
  p.save();
  // The fill starts at the device origin, not at the frame. A fillSize of 0 skips it.
  if (dial.Opaque && fillSize > 0) p.fillRect(QRect(0, 0, fillSize, fillSize), ToColor(dial.Color));
  p.setPen(QPen(Qt::black, 1));
  p.setBrush(Qt::NoBrush);
  // The frame outline lies one pixel inside the layout rectangle.
  Outline(p, Edges(R.left + 1, R.top + 1, R.right - 1, R.bottom - 1));
  const TWheelRect& b = g.band;
  Outline(p, Edges(b.left, b.top, b.right, b.bottom));
  // The grey fill and the stripe both stay one pixel inside the band's outline. The stripe runs
  // between the layout's stripeTop and stripeBottom.
  p.fillRect(Edges(b.left + 1, b.top + 1, b.right - 1, b.bottom - 1), QColor(150, 150, 150));
  p.fillRect(Edges(b.left + 1, g.stripeTop, b.right - 1, g.stripeBottom), QColor(255, 255, 192));
  // Both tick sets use the black one-pixel pen set above.
  for (const auto* ticks : {&g.upperTicks, &g.lowerTicks})
    for (const TWheelLine& t : *ticks) DrawLine(p, t);
  DrawTickNumbers(p, dial);

  // Title and glyphs appear only for charts that can be shown. The second person's glyphs are
  // drawn only when the chart has a partner.
  if (dial.ChartsShown()) {
    DrawTitle(p, dial, paper);
    DrawPerson(p, dial, 1, QColor(0, 0, 255));
    if (dial.Horoscope()->Partner()) DrawPerson(p, dial, 2, QColor(128, 0, 0));
  }
  // Restores the pen, brush and font changed by every step above.
  p.restore();
}

}  // namespace vyn
