/*
 * Paints a laid-out TWheel from its geometry. DrawWheel works in a fixed order: base disc, sign
 * rings and separators, circles and ticks, cusps, house numbers, sign glyphs and axes. Body
 * glyphs, positions and aspects come only when the charts are ready. DrawSelection repaints the
 * selected items over the wheel in a given colour. SelectionRegion computes, without a painter,
 * the area those items cover. A global picture-mode flag, set by TPictureModeScope, widens pens
 * and scales them by device dpi. SetPen also sets the half-pixel offset that the line, ellipse and
 * polygon calls add to their coordinates.
 */
#include "graphics/wheel/wheel_painter.h"

#include <QFontMetricsF>
#include <QHash>
#include <QLineF>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainterPath>
#include <QPainter>
#include <QPolygonF>
#include <QVarLengthArray>
#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/busy_indicator.h"
#include "graphics/wheel/drawn_text.h"
#include "graphics/wheel/wheel_colors.h"
#include "language/symbol_glyphs.h"

namespace vyn {
namespace {

namespace wc = wheel_colors;
namespace wr = wheel_radius;

// One flag for every painter. The scope's destructor sets it to false rather than restoring an
// earlier value.
bool pictureMode = false;

QColor Colour(TRgb c) { return QColor(c.r, c.g, c.b); }

bool IsNode(int slot) { return slot == 11 || slot == 12; }

// The lunar nodes are drawn at three quarters of the body glyph height.
int GlyphHeight(const TWheelGeometry& g, int slot) {
  // For example, a body font height of 24 gives the nodes 18.
  return IsNode(slot) ? g.bodyFontHeight * 9 / 12 : g.bodyFontHeight;
}

QString GlyphText(std::uint8_t byte) {
  // The byte is mapped through SymbolFontCodePoint to a single UTF-16 character.
  return QString(QChar(static_cast<char16_t>(SymbolFontCodePoint(byte))));
}

// Where a text centred on a point goes.
QRectF CentredTextRect(TWheelPoint centre, const QString& text, const QFont& font) {
  const QFontMetricsF metrics(font);
  const double w = metrics.horizontalAdvance(text), h = metrics.height();
  // The line-height box is centred on the point, with the advance width as its width.
  return {centre.x - w / 2, centre.y - h / 2, w, h};
}

// A segment covered by boxes along it of at most 16 pixels each, widened by
// `margin` pixels.
QRegion LineRegion(const TWheelLine& line, int margin) {
  constexpr double kPiece = 16;
  const double dx = line.to.x - line.from.x, dy = line.to.y - line.from.y;
  // One box per piece of at most 16 pixels. For example, a 40-pixel line gives ceil(2.5) = 3
  // pieces. A diagonal line is covered by small boxes instead of its whole bounding rectangle.
  const int pieces = std::max(1, static_cast<int>(std::ceil(std::hypot(dx, dy) / kPiece)));
  QRegion region;
  QPoint from(line.from.x, line.from.y);
  for (int k = 1; k <= pieces; ++k) {
    const QPoint to(static_cast<int>(std::lround(line.from.x + dx * k / pieces)),
                    static_cast<int>(std::lround(line.from.y + dy * k / pieces)));
    // Each piece's box is normalized so lines running left or up still give valid rectangles, then
    // grown by the margin.
    region += QRect(from, to).normalized().adjusted(-margin, -margin, margin, margin);
    from = to;
  }
  return region;
}

// The arrow tip at the end of an axis reaches back a fifth of its length.
QRect TipBounds(const TWheelLine& line) {
  // For example, a 50-pixel axis gives reach 10 + 4 = 14, a 28-pixel square around the tip.
  const int reach = static_cast<int>(std::hypot(line.to.x - line.from.x,
                                                line.to.y - line.from.y) / 5) + 4;
  return QRect(line.to.x - reach, line.to.y - reach, 2 * reach, 2 * reach);
}

QColor GlyphRingColour(const TWheel& wheel, int glyphRing) {
  // Black-and-white wheels use black. Ring 1 of a double wheel is dark red, and every other case
  // is blue.
  if (wheel.BW()) return Colour(wc::kBlack);
  return glyphRing == 1 && wheel.DualMode() ? Colour(wc::kDarkRed) : Colour(wc::kBlue);
}

}  // namespace

bool PictureMode() { return pictureMode; }

TPictureModeScope::TPictureModeScope() { pictureMode = true; }
TPictureModeScope::~TPictureModeScope() { pictureMode = false; }

QFont WheelFont(const QString& family, int height) {
  // Line height per pixel of font size, measured once per family.
  static QHash<QString, double> lineHeights;
  // Static cache shared by every call, filled on first use of each family.
  auto known = lineHeights.constFind(family);
  if (known == lineHeights.constEnd()) {
    QFont probe(family);
    probe.setPixelSize(1000);
    // The ratio is measured at 1000 pixels to keep rounding small.
    known = lineHeights.insert(family, QFontMetricsF(probe).height() / 1000);
  }
  QFont font(family);
  // The pixel size is the line height divided by the ratio, rounded and at least 1. For example,
  // ratio 1.2 and height 24 give 20.
  font.setPixelSize(std::max(1, static_cast<int>(std::lround(height / *known))));
  font.setStyleStrategy(QFont::PreferAntialias);
  return font;
}

// Slots and signs are 1-based. at() throws for values outside the byte tables.
QString BodyGlyphText(int slot) { return GlyphText(kBodyGlyphBytes.at(slot - 1)); }
QString SignGlyphText(int sign) { return GlyphText(kSignGlyphBytes.at(sign - 1)); }

// penScale_ changes only in picture mode. For example, 300 dpi gives 3.125.
TWheelPainter::TWheelPainter(QPainter& painter, const TWheel& wheel)
    : p_(painter), wheel_(wheel), g_(wheel.Geometry()),
      family_(QString::fromStdString(wheel.FontName())) {
  // On paper the lines keep their width in screen pixels of 96 dpi.
  if (PictureMode() && painter.device())
    penScale_ = std::max(1.0, painter.device()->logicalDpiY() / 96.0);
  p_.setRenderHint(QPainter::Antialiasing);
  p_.setRenderHint(QPainter::TextAntialiasing);
}

// ---- drawing primitives ----------------------------------------------------

int TWheelPainter::Width(int screen, int picture) const {
  return PictureMode() ? picture : screen;
}

void TWheelPainter::SetPen(const QColor& colour, int width) {
  const double scaled = width * penScale_;
  const long pixels = std::lround(scaled);
  // An odd pixel width gets a 0.5 offset, so the stroke is centred on pixel centres and lines stay
  // sharp. Even widths use 0. For example, width 3 at scale 3.125 rounds to 9 and gets 0.5. Calls
  // that set the pen directly keep the previous offset.
  offset_ = pixels % 2 == 1 ? 0.5 : 0;
  QPen pen(colour, scaled);
  pen.setCapStyle(Qt::FlatCap);
  pen.setJoinStyle(Qt::MiterJoin);
  p_.setPen(pen);
}

void TWheelPainter::SetBrush(const QColor& colour) { p_.setBrush(colour); }

void TWheelPainter::ClearBrush() { p_.setBrush(Qt::NoBrush); }

QPointF TWheelPainter::At(TWheelPoint p) const { return {p.x + offset_, p.y + offset_}; }

void TWheelPainter::Line(const TWheelLine& line) { p_.drawLine(At(line.from), At(line.to)); }

void TWheelPainter::Ellipse(double radius) {
  const TWheelRect r = g_.Ring(radius);
  // The ring's rectangle for the radius is moved by the same offset as the lines.
  p_.drawEllipse(QRectF(r.left + offset_, r.top + offset_, r.Width(), r.Height()));
}

void TWheelPainter::Polygon(const TSignPolygon& polygon) {
  QPolygonF points;
  points.reserve(static_cast<int>(polygon.size()));
  for (const TWheelPoint& p : polygon) points.append(At(p));
  p_.drawPolygon(points);
}

void TWheelPainter::Text(TWheelPoint centre, const QString& text, int height) {
  const QFont font = WheelFont(family_, height);
  const QRectF box = CentredTextRect(centre, text, font);
  // Centres the text's line box on the point; the baseline is the box top plus the ascent.
  TextAt(QPointF(box.left(), box.top() + QFontMetricsF(font).ascent()), text, font);
}

void TWheelPainter::TextAt(const QPointF& baseline, const QString& text, const QFont& font) {
  DrawTextAt(p_, baseline, text, font);
}

// Two arcs of radius half the line's length, tangent to the line at its
// end, each curving back from the tip towards a point a fifth of the line
// behind it.
void TWheelPainter::ArrowTip(const TWheelLine& line) {
  const int x1 = line.to.x, y1 = line.to.y;
  const int dx = x1 - line.from.x, dy = y1 - line.from.y;
  // r is half the line's length, truncated. A line shorter than 2 pixels gives 0 and no tip.
  const int r = static_cast<int>(std::sqrt(double(dx) * dx + double(dy) * dy)) / 2;
  if (r == 0) return;
  const QPoint back(x1 - dx / 5, y1 - dy / 5);
  // Directions as angles counter-clockwise on the screen, in degrees.
  auto direction = [](QPoint centre, QPoint to) {
    // The y difference is negated because screen y grows downwards, while drawArc angles run
    // counter-clockwise.
    return std::atan2(-(to.y() - centre.y()), to.x() - centre.x()) * 180 / std::numbers::pi;
  };
  auto arc = [&](QPoint centre, QPoint from, QPoint to) {
    const double start = direction(centre, from);
    double span = direction(centre, to) - start;
    while (span < 0) span += 360;
    while (span >= 360) span -= 360;
    const QRectF box(centre.x() - r + offset_, centre.y() - r + offset_, 2 * r, 2 * r);
    p_.drawArc(box, static_cast<int>(std::lround(start * 16)),
               static_cast<int>(std::lround(span * 16)));
  };
  // The two centres sit half the line's vector, turned a quarter each way, from the tip, at
  // distance r from it. The first arc runs from the tip to the back point and the second from the
  // back point to the tip.
  arc(QPoint(x1 - dy / 2, y1 + dx / 2), QPoint(x1, y1), back);
  arc(QPoint(x1 + dy / 2, y1 - dx / 2), back, QPoint(x1, y1));
}

void TWheelPainter::Ticks(const TTickSet& ticks) {
  // Up to 360 lines are held without a heap allocation and drawn in one call.
  QVarLengthArray<QLineF, 360> lines;
  for (const TWheelLine& tick : ticks) lines.append(QLineF(At(tick.from), At(tick.to)));
  p_.drawLines(lines.constData(), static_cast<int>(lines.size()));
}

// ---- the whole wheel ---------------------------------------------------------

void TWheelPainter::DrawWheel() {
  // The busy indicator stays on for the whole drawing.
  TBusyScope busy;
  p_.save();
  const bool dual = g_.dualMode;
  // The opaque fill covers the layout rectangle under everything else.
  if (wheel_.Opaque()) {
    const TWheelRect& r = g_.rect;
    p_.fillRect(QRect(r.left, r.top, r.Width(), r.Height()), Colour(wheel_.Color()));
  }
  DrawBase();
  DrawSignRing(g_.signs);
  DrawSeparators(g_.signs);
  SetPen(Colour(wc::kBlack), 1);
  ClearBrush();
  Ellipse(wr::kZodiacOuter);
  if (dual) {
    // A double wheel's relation disc is light yellow unless black and white. A single wheel paints
    // a silver house ring instead.
    if (wheel_.BW()) ClearBrush();
    else SetBrush(Colour(wc::kLightYellow));
    Ellipse(wr::kRelationDisc);
    DrawSignRing(g_.innerSigns);
    DrawSeparators(g_.innerSigns);
  } else {
    SetBrush(Colour(wc::kSilver));
    Ellipse(wr::kHouseRing);
  }
  SetPen(Colour(wc::kBlack), 1);
  ClearBrush();
  Ellipse(g_.InnerRadius());
  Ellipse(wr::kZodiacInner);
  if (!dual) {
    Ticks(g_.ticks1);
    Ellipse(wr::kTickRing);
  }
  // The white inner disc, drawn after the ticks, clears the space inside the inner radius for the
  // cusps and house numbers.
  SetBrush(Colour(wc::kWhite));
  Ellipse(g_.InnerRadius());
  DrawCuspsAndHouses();
  const QColor signGlyphs = Colour(wheel_.BW() ? wc::kWhite : wc::kBlack);
  // Sign glyphs are white on black-and-white wheels and black otherwise.
  p_.setPen(signGlyphs);
  for (int i = 1; i <= 12; ++i) Text(g_.signGlyphs[i], SignGlyphText(i), g_.signFontHeight);
  if (dual) {
    SetPen(Colour(wc::kBlack), 1);
    Ticks(g_.ticks2);
    Ticks(g_.ticks3);
    ClearBrush();
    Ellipse(wr::kInnerChartInner);
    Ellipse(wr::kInnerChartOuter);
  }
  DrawAxes(g_.outer);
  if (dual) DrawAxes(g_.inner);
  if (!wheel_.ChartReady()) {
    // Restores before each early return, so every save is balanced.
    p_.restore();
    return;
  }
  const QColor black = Colour(wc::kBlack);
  const QColor outerColour = GlyphRingColour(wheel_, 1);
  // On a single wheel the pointers take the glyph colour; on a double wheel they are black.
  DrawGlyphs(g_.outer, outerColour, dual ? black : outerColour);
  if (dual) {
    // If the inner chart is not ready, positions and aspects are skipped as well.
    if (!wheel_.InnerChartReady()) {
      p_.restore();
      return;
    }
    DrawGlyphs(g_.inner, GlyphRingColour(wheel_, 0), black);
  }
  // Positions appear only in pictures, and only when ShowPosition is on.
  if (PictureMode() && wheel_.ShowPosition()) DrawPositions();
  DrawAspects();
  p_.restore();
}

// The base disc under the zodiac and the charts.
void TWheelPainter::DrawBase() {
  SetPen(Colour(wc::kBlack), 1);
  // The base disc is light yellow only on a coloured single wheel.
  SetBrush(Colour(wheel_.BW() || g_.dualMode ? wc::kWhite : wc::kLightYellow));
  Ellipse(wr::kZodiacInner);
}

void TWheelPainter::DrawSignRing(const std::array<TSignPolygon, 13>& signs) {
  for (int i = 1; i <= 12; ++i) {
    // Each sign i uses colour i of the table, or the one shared colour in black and white.
    const QColor colour = Colour(wheel_.BW() ? wc::kSignBW : wc::kSigns[i]);
    SetPen(colour, 1);
    SetBrush(colour);
    Polygon(signs[i]);
  }
}

// The end boundary of each sign segment: from point 30 to point 31.
void TWheelPainter::DrawSeparators(const std::array<TSignPolygon, 13>& signs) {
  // Black-and-white pictures get 3-wide white separators; every other case gets 1-wide black ones.
  if (wheel_.BW() && PictureMode()) SetPen(Colour(wc::kWhite), 3);
  else SetPen(Colour(wc::kBlack), 1);
  // Points 30 and 31 of each polygon.
  for (int i = 1; i <= 12; ++i) Line(MakeWheelLine(signs[i][30], signs[i][31]));
}

void TWheelPainter::DrawCuspsAndHouses() {
  SetPen(Colour(wc::kBlack), 1);
  for (int h = 1; h <= 12; ++h) {
    Line(g_.outer.cusps[h]);
    // Double wheels draw the inner chart's cusps instead of house numbers.
    if (g_.dualMode) Line(g_.inner.cusps[h]);
    else Text(g_.houseNumbers[h], QString::number(h), g_.houseFontHeight);
  }
}

void TWheelPainter::DrawAxes(const TChartRing& ring) {
  // Axes are 2 wide on screen and 3 in pictures. Only axes 1 and 4 get arrow tips.
  SetPen(Colour(wc::kBlack), Width(2, 3));
  for (int i = 1; i <= 4; ++i) DrawAxis(ring.axes[i], i == 1 || i == 4);
}

void TWheelPainter::DrawAxis(const TWheelLine& axis, bool tip) {
  Line(axis);
  if (tip) ArrowTip(axis);
}

void TWheelPainter::DrawGlyphs(const TChartRing& ring, const QColor& colour,
                               const QColor& pointer) {
  // Pointers are drawn before their glyphs, so each glyph covers its line.
  const int width = Width(g_.dualMode ? 1 : 2, 3);
  for (int slot = 1; slot <= 12; ++slot) {
    SetPen(pointer, width);
    Line(ring.pointers[slot]);
    p_.setPen(colour);
    Text(ring.glyphs[slot], BodyGlyphText(slot), GlyphHeight(g_, slot));
  }
}

// The degree within the sign below and right of each outer glyph.
void TWheelPainter::DrawPositions() {
  const QFont font = WheelFont(family_, g_.bodyFontHeight / 5 + 1);
  p_.setPen(Colour(wc::kBlack));
  for (int slot = 1; slot <= 12; ++slot) {
    // Truncated, not rounded, to two decimals. For example, 12.3456 shows as 12.34.
    const extended degrees = Trunc(wheel_.Angles().P[slot] * 100) / 100.0L;
    const QString text = QString::asprintf("%4.2f", static_cast<double>(degrees)).left(10);
    const QFont glyphFont = WheelFont(family_, GlyphHeight(g_, slot));
    const TWheelPoint at = g_.outer.glyphs[slot];
    // The text's top meets the glyph's bottom, half a glyph line below its centre, and starts at
    // the glyph's centre x.
    const double top = at.y + QFontMetricsF(glyphFont).height() / 2;
    TextAt(QPointF(at.x, top + QFontMetricsF(font).ascent()), text, font);
  }
}

void TWheelPainter::DrawAspects() {
  if (!wheel_.ShowAspects()) return;
  const auto& table = wheel_.JapaneseAspectColors() ? wc::kJapaneseAspects : wc::kAspects;
  for (const TWheelAspectLine& aspect : g_.aspects) {
    // Kinds 0..12 index the colour table. Any other kind, and every aspect on a black-and-white
    // wheel, is black.
    const bool known = aspect.kind >= 0 && aspect.kind <= 12;
    SetPen(Colour(wheel_.BW() || !known ? wc::kBlack : table[aspect.kind]), 1);
    Line(aspect.line);
  }
}

// ---- the selection -------------------------------------------------------------

void TWheelPainter::DrawSelection(const QColor& colour) {
  p_.save();
  // The second record is drawn first, so the first record's items lie over it.
  if (g_.dualMode) DrawRecord(wheel_.Selection(2), true, colour);
  DrawRecord(wheel_.Selection(1), false, colour);
  p_.restore();
}

void TWheelPainter::DrawBody(const TChartRing& ring, int slot, const QColor& colour) {
  SetPen(colour, 1);
  Line(ring.pointers[slot]);
  Text(ring.glyphs[slot], BodyGlyphText(slot), GlyphHeight(g_, slot));
}

// The second record (the inner ring of a double wheel) has no house, cusp
// or aspect of its own, and its axis is the inner chart's.
void TWheelPainter::DrawRecord(const TWheelSelection& record, bool second,
                               const QColor& colour) {
  // House numbers are only redrawn for the first record of a single wheel.
  if (!second && !g_.dualMode && record.house >= 1 && record.house <= 12) {
    p_.setPen(colour);
    Text(g_.houseNumbers[record.house], QString::number(record.house), g_.houseFontHeight);
  }
  const bool inner = record.glyphRing == 0;
  // Bodies are redrawn only when the chart of their ring is ready.
  if (inner ? wheel_.InnerChartReady() : wheel_.ChartReady())
    for (int k = 0; k < record.count; ++k)
      DrawBody(inner ? g_.inner : g_.outer, record.bodies[k], colour);
  if (record.sign >= 1 && record.sign <= 12) {
    p_.setPen(colour);
    Text(g_.signGlyphs[record.sign], SignGlyphText(record.sign), g_.signFontHeight);
  }
  if (!second && record.cusp >= 1 && record.cusp <= 12) {
    SetPen(colour, 1);
    Line(g_.outer.cusps[record.cusp]);
  }
  // The second record's axis is drawn only on a double wheel.
  if (record.axis >= 1 && record.axis <= 4 && (!second || g_.dualMode)) {
    SetPen(colour, 2);
    DrawAxis((second ? g_.inner : g_.outer).axes[record.axis],
             record.axis == 1 || record.axis == 4);
  }
  const int aspects = static_cast<int>(g_.aspects.size());
  // aspect is 1-based into the layout's aspect lines and is drawn only while aspects are shown.
  if (!second && wheel_.ShowAspects() && record.aspect >= 1 && record.aspect <= aspects) {
    SetPen(colour, 1);
    Line(g_.aspects[record.aspect - 1].line);
  }
}

// Covers the same items as DrawRecord, with 2-pixel margins and 3 pixels plus the tip square for
// axes. It does not check chart readiness or ShowAspects, so it can be larger than what is
// painted.
QRegion TWheelPainter::SelectionRegion(const TWheel& wheel) {
  const TWheelGeometry& g = wheel.Geometry();
  const QString family = QString::fromStdString(wheel.FontName());
  QRegion bounds;
  auto text = [&](TWheelPoint centre, const QString& s, int height) {
    bounds += CentredTextRect(centre, s, WheelFont(family, height)).toAlignedRect().adjusted(
        -2, -2, 2, 2);
  };
  auto record = [&](const TWheelSelection& r, bool second) {
    if (!second && !g.dualMode && r.house >= 1 && r.house <= 12)
      text(g.houseNumbers[r.house], QString::number(r.house), g.houseFontHeight);
    const bool inner = r.glyphRing == 0;
    const TChartRing& ring = inner ? g.inner : g.outer;
    // Inner-ring bodies count only on a double wheel, and slots outside 1..12 are skipped.
    for (int k = 0; k < r.count && (!inner || g.dualMode); ++k) {
      const int slot = r.bodies[k];
      if (slot < 1 || slot > 12) continue;
      bounds += LineRegion(ring.pointers[slot], 2);
      text(ring.glyphs[slot], BodyGlyphText(slot), GlyphHeight(g, slot));
    }
    if (r.sign >= 1 && r.sign <= 12)
      text(g.signGlyphs[r.sign], SignGlyphText(r.sign), g.signFontHeight);
    if (!second && r.cusp >= 1 && r.cusp <= 12) bounds += LineRegion(g.outer.cusps[r.cusp], 2);
    if (r.axis >= 1 && r.axis <= 4) {
      const TWheelLine& axis = (second ? g.inner : g.outer).axes[r.axis];
      bounds += LineRegion(axis, 3);
      if (r.axis == 1 || r.axis == 4) bounds += TipBounds(axis);
    }
    const int aspects = static_cast<int>(g.aspects.size());
    if (!second && r.aspect >= 1 && r.aspect <= aspects)
      bounds += LineRegion(g.aspects[r.aspect - 1].line, 2);
  };
  if (g.dualMode) record(wheel.Selection(2), true);
  record(wheel.Selection(1), false);
  return bounds;
}

}  // namespace vyn
