/*
 * Computes a degree dial for a chart and its partner. Thirteen values per person (eleven planets,
 * then cusps 1 and 10) are folded into the dial's angle, put into a display order and laid out as
 * glyphs above and below a band, with pointers to their true places. SetAngle and SetHoroscope
 * recompute the values and order at once. Layout then places the ticks, font sizes, glyphs and
 * pointers for a rectangle, and it takes the angle text that NameDialTexts fills from the
 * language.
 */
#include "graphics/graphs/degree_dial.h"

#include <cmath>

#include "engine/horoscope.h"
#include "language/language.h"

namespace vyn {

// The longitude less whole multiples of the angle: 100.5 with angle 30 gives 100.5 - 3 * 30 =
// 10.5. Because trunc rounds toward zero, a negative longitude gives a negative result.
double DialValue(double longitude, int angle) {
  return longitude - std::trunc(longitude / angle) * angle;
}

// Orders points by rising value, each time taking the lowest unused value above the previous one.
// In a tie the lowest-numbered point comes first and its equals follow from the highest number
// down: points 1, 4 and 7 sharing the lowest value come out as 1, 7, 4.
std::array<int, kDialPoints + 1> DialOrder(const std::array<double, kDialPoints + 1>& values) {
  std::array<int, kDialPoints + 1> order{};
  std::array<bool, kDialPoints + 1> used{};
  auto lowestAbove = [&](double floor, bool any) {
    int best = 0;
    for (int p = 1; p <= kDialPoints; ++p)
      if (!used[p] && (any || values[p] > floor) && (!best || values[p] < values[best]))
        best = p;
    return best;
  };
  for (int k = 1; k <= kDialPoints; ++k) {
    int next = 0;
    if (k == 1) {
      next = lowestAbove(0, true);
    } else {
      const double v = values[order[k - 1]];
      for (int p = kDialPoints; p >= 1 && !next; --p)
        if (!used[p] && values[p] == v) next = p;
      if (!next) next = lowestAbove(v, false);
      if (!next) next = lowestAbove(0, true);  // never needed with real numbers
    }
    order[k] = next;
    used[next] = true;
  }
  return order;
}

void TDDial::SetAngle(int angle) {
  // The same angle keeps the values and order as they are.
  if (angle == angle_) return;
  angle_ = angle;
  Recompute();
}

void TDDial::SetHoroscope(const THoroscope* chart) {
  chart_ = chart;
  Recompute();
}

bool TDDial::ChartsShown() const {
  // A chart is shown only when it exists, is active and has its ephemeris open.
  return chart_ && chart_->Active() && chart_->EphemerisOpen();
}

void TDDial::Recompute() {
  // With no chart shown, the stored values (for example those from SetValues) stay as they are and
  // only the order is rebuilt.
  if (ChartsShown()) {
    const THoroscope* charts[] = {chart_, chart_->Partner()};
    for (int person = 0; person < 2; ++person) {
      if (!charts[person]) continue;  // no partner: the lower row keeps its values
      auto& v = persons_[person].values;
      for (int p = 1; p <= 11; ++p)
        v[p] = DialValue(static_cast<double>(charts[person]->PlanetPos(p)), angle_);
      // Cusp 1 becomes point 12 and cusp 10 becomes point 13.
      v[12] = DialValue(static_cast<double>(charts[person]->CuspPos(1)), angle_);
      v[13] = DialValue(static_cast<double>(charts[person]->CuspPos(10)), angle_);
    }
  }
  for (TDialPerson& p : persons_) p.order = DialOrder(p.values);
}

void TDDial::SetValues(int person, const std::array<double, kDialPoints + 1>& values) {
  TDialPerson& p = persons_.at(person - 1);
  p.values = values;
  p.order = DialOrder(values);
}

std::string TDDial::Title() const {
  std::string first1, first2;
  // With no chart, or no partner, the missing first name is empty but the title keeps its
  // separators.
  if (chart_) {
    first1 = chart_->FirstName();
    if (chart_->Partner()) first2 = chart_->Partner()->FirstName();
  }
  return " " + angleText_ + " - " + PersonText1 + first1 + ". " + PersonText2 + first2;
}

void TDDial::Layout(const TWheelRect& r) {
  const int W = r.Width(), H = r.Height();
  g_.rect = r;
  switch (angle_) {
    case 30: angleText_ = Text30; g_.step = 2; break;
    case 60: angleText_ = Text60; g_.step = 4; break;
    case 90: angleText_ = Text90; g_.step = 6; break;
    default: break;  // keeps the text and step of the previous layout
  }
  // The band starts a fourteenth of the width in and spans e = W - W / 7. For W = 1000 that is x0
  // = left + 71 and e = 858, which gives unit = 858 / 12 = 71.
  const int x0 = r.left + W / 14;
  g_.e = W - W / 7;
  // For top 0 and H = 700 the band runs from 233 to 2 * (233 + 3) + 7 = 479, so B = 246.
  g_.band = {x0, r.top + H / 3, x0 + g_.e, r.top + 2 * (H / 3 + 3) + 7};
  const int top = g_.band.top, bottom = g_.band.bottom, B = bottom - top;
  g_.unit = std::abs(g_.e / 12);

  g_.upperTicks.clear();
  g_.lowerTicks.clear();
  // One tick for every 5 degrees, without the ends. Angle 30 with e = 858 gives 6 parts of 143 and
  // 5 ticks. Upper ticks hang a quarter of f down from the top, and lower ones run from three
  // quarters of f to f.
  const int parts = angle_ / 5;
  if (parts > 0) {
    const int gap = g_.e / parts, f = H / 3 + 3, q = f / 4;
    for (int i = 1; i <= parts - 1; ++i) {
      const int x = x0 + i * gap;
      g_.upperTicks.push_back(MakeWheelLine({x, top}, {x, top + q}));
      g_.lowerTicks.push_back(MakeWheelLine({x, top + 3 * q}, {x, top + f}));
    }
  }
  g_.tickNumberTop = top + (2 * B) / 5;
  // Bands 40 pixels high or less get font height 0 for the tick numbers.
  g_.tickFontHeight = B > 40 ? B / 4 : 0;
  g_.stripeTop = top + 2 * (B / 5);
  g_.stripeBottom = bottom - 2 * (B / 5);
  // Each glyph row sits two thirds of the way from the rectangle's edge to the band.
  g_.glyphRow1 = r.top + (top - r.top) * 2 / 3;
  g_.glyphRow2 = r.bottom - (r.bottom - bottom) * 2 / 3;
  g_.glyphFontHeight = g_.unit * 7 / 12;
  g_.titleFontHeight = g_.unit * 4 / 9;
  Spread(persons_[0], g_.glyphRow1, true);
  Spread(persons_[1], g_.glyphRow2, false);
}

// Glyphs follow the display order; a glyph too close to the one before is
// pushed after it, and one with a close follower steps back a little. The
// last point measures its gap to the first without wrapping round. The
// places are band values by point number.
std::array<double, kDialPoints + 1> TDDial::GlyphPlaces(const TDialPerson& p) const {
  const double s = g_.step;
  std::array<double, kDialPoints + 1> places{};
  double previous = 0;
  for (int k = 1; k <= kDialPoints && p.order[k] != 0; ++k) {
    const int b = p.order[k];
    const int n = p.order[k == kDialPoints ? 1 : k + 1];
    // The first glyph counts as far from any before it (18 is never below a step of 2, 4 or 6).
    const double m = k == 1 ? 18 : p.values[b] - previous;
    const double u = n ? std::abs(p.values[b] - p.values[n]) : 0;
    double shift;
    if (m >= s)
      shift = u > 2 * s / 3 ? 0 : -s / 3;
    else
      shift = u > s && m > s / 2 ? 0 : 3 * s / 4;
    // A positive shift is measured from the previous glyph's place and a negative one from the
    // point's own value. With step 2, a previous place of 10 and a value of 11, m = 1 gives shift
    // 1.5 and place 11.5. A value of 15 whose follower is 15.5 gets shift -2/3 and place about
    // 14.33.
    places[b] = shift > 0 ? previous + shift : p.values[b] + shift;
    previous = places[b];
  }
  return places;
}

// A crowd at the end of the band would push its last glyphs over the
// frame: those glyphs move back, each keeping its distance to the next.
void TDDial::KeepInsideFrame(const TDialPerson& p,
                             std::array<double, kDialPoints + 1>& places) const {
  // The limit is a little past the band's end, 31.25 for angle 30. Each further glyph moved back
  // is limited by 3 * step / 4 less, computed in integers: 1, 3 and 4 for steps 2, 4 and 6.
  double limit = angle_ * 25.0 / 24;
  for (int k = kDialPoints; k >= 1; --k) {
    const int b = p.order[k];
    if (b == 0) continue;
    if (places[b] <= limit) break;
    places[b] = limit;
    limit -= 3 * g_.step / 4;
  }
}

void TDDial::Spread(TDialPerson& p, int row, bool above) const {
  const int x0 = g_.band.left, e = g_.e;
  const int yEnd = above ? g_.band.top : g_.band.bottom - 1;
  // Maps a band value from 0 up to the angle onto pixels: x0 + trunc(e * d / angle).
  auto xOf = [&](double d) { return x0 + static_cast<int>(std::trunc(e * d / angle_)); };
  std::array<double, kDialPoints + 1> places = GlyphPlaces(p);
  KeepInsideFrame(p, places);
  for (int k = 1; k <= kDialPoints && p.order[k] != 0; ++k) {
    const int b = p.order[k];
    const TWheelPoint glyph{xOf(places[b]), row};
    const TWheelPoint end{xOf(p.values[b]), yEnd};
    // The pointer starts a quarter unit plus 2 pixels from the glyph row, on the side toward the
    // band.
    const int ys = above ? row + g_.unit / 4 + 2 : row - g_.unit / 4 - 2;
    // A glyph row on the band edge (very low dials): a vertical pointer.
    const int xs = end.y == glyph.y
                       ? end.x
                       : end.x + static_cast<int>(std::trunc(static_cast<double>(ys - end.y) *
                                                             (end.x - glyph.x) /
                                                             (end.y - glyph.y)));
    p.glyphs[b] = glyph;
    p.pointers[b] = MakeWheelLine({xs, ys}, end);
  }
}

void NameDialTexts(TDDial& dial, const TLanguage& language) {
  // Layout copies the chosen angle text for the title, so these must be set before Layout for the
  // title to use them.
  dial.Text30 = language.GetToken(1001);
  dial.Text60 = language.GetToken(1002);
  dial.Text90 = language.GetToken(1003);
  dial.PersonText1 = language.GetToken(1004);
  dial.PersonText2 = language.GetToken(1005);
}

}  // namespace vyn
