/*
 * Chooses glyph places for the twelve body slots, visiting bodies in the order given by angles.O.
 * PlaceGlyphsOnLevels keeps each glyph at its body's angle and steps close neighbours inwards over
 * three radii. SpreadGlyphs keeps one radius and moves glyphs along it, tracking the displayed
 * angle of the glyph before. Each glyph gets a pointer from its true angle to its glyph. Slots
 * outside 1..12 in the order are skipped, and every place not visited keeps its default values.
 */
#include "graphics/wheel/glyph_placement.h"

#include <algorithm>
#include <cmath>

namespace vyn {
namespace {

// F is the minimum separation (8°) in radians.
constexpr extended F = kMinimumSeparation;
// Differences of angles carry rounding errors: bodies exactly the minimum
// separation apart still count as close.
constexpr extended kTolerance = 1e-9L;

// Index 0 is unused; levels 1..3 map to these radii.
constexpr std::array<double, 4> kLevelRadius = {0, 0.71, 0.6125, 0.515};

// The angular distance of two angles, folded once into [0, π].
extended Folded(extended d) {
  d = std::fabs(d);
  // Folds the distance once. For example, −350° becomes 350°, then |350° − 360°| = 10°. Inputs
  // outside (−2π, 2π) are not brought into range.
  return d > kPi ? std::fabs(d - TwoPi) : d;
}

}  // namespace

TGlyphPlaces PlaceGlyphsOnLevels(const TWheelAngles& angles) {
  TGlyphPlaces places;
  int previous = 0, level = 1;
  for (int k = 1; k <= 12; ++k) {
    const int b = angles.O[k];
    // A skipped entry leaves `previous` unchanged, so the next body is compared with the last
    // valid one.
    if (b < 1 || b > 12) continue;
    if (previous == 0) {
      level = 1;
    } else if (Folded(angles.A[b] - angles.A[previous]) <= F + kTolerance) {
      // A close body goes one level in, wrapping from 3 back to 1.
      level = level == 3 ? 1 : level + 1;
    } else {
      level = 1;
    }
    TGlyphPlace& place = places[b];
    place.level = level;
    // The pointer runs radially at the body's own angle, from 0.79 to 0.775 of the radius.
    place.angle = place.pointerFromAngle = place.pointerToAngle = angles.A[b];
    place.radius = kLevelRadius[level];
    place.pointerFromRadius = 0.79;
    place.pointerToRadius = 0.775;
    previous = b;
  }
  return places;
}

TGlyphPlaces SpreadGlyphs(const TWheelAngles& angles, bool inner) {
  TGlyphPlaces places;
  const double glyphRadius = inner ? 0.48 : 0.7181666;
  const double pointerFrom = inner ? 0.58 : 0.62;
  const double pointerTo = inner ? 0.53 : 0.67;
  const extended push = inner ? 1.15L * F : F;
  extended p = 0;  // displayed angle of the previous glyph
  for (int k = 1; k <= 12; ++k) {
    const int b = angles.O[k];
    // The last body's next neighbour wraps to the first in the order.
    const int n = angles.O[k == 12 ? 1 : k + 1];
    if (b < 1 || b > 12 || n < 1 || n > 12) continue;
    // 12 exceeds π and folds to about 5.72 radians, well above F, so the first body always takes
    // the far branch.
    extended d = k == 1 ? 12 : angles.A[b] - p;  // the first body has no neighbour
    if (d > kPi) d = std::fabs(d - TwoPi);
    // g is not folded, so neighbours on either side of 0° differ by nearly 2π and do not count as
    // close.
    const extended g = std::fabs(angles.A[b] - angles.A[n]);
    extended shift = 0;
    // Example with F = 8°: d 10° and g 4° give a shift of −2.67°, raised to 8° − 10° = −2°. The
    // glyph sits 2° back, exactly F after the one before. With d 3° the glyph is pushed instead.
    // If neither condition holds, the shift stays 0.
    if (d >= F - kTolerance) {
      if (g <= 2 * F / 3 + kTolerance) shift = -F / 3;
      // Stepping back stops a full separation after the glyph before.
      if (k > 1) shift = std::max(shift, F - d);
    } else if (g <= F + kTolerance || d <= F / 2 + kTolerance) {
      shift = push;
    }
    TGlyphPlace& place = places[b];
    place.radius = glyphRadius;
    place.pointerFromAngle = angles.A[b];
    place.pointerFromRadius = pointerFrom;
    place.pointerToRadius = pointerTo;
    // A backward or zero shift places the glyph relative to its own body, with the pointer ending
    // halfway. The displayed angle p becomes the glyph's angle.
    if (shift <= 0) {
      place.angle = angles.A[b] + shift;
      place.pointerToAngle = angles.A[b] + shift / 2;
      p = angles.A[b] + shift;
    } else {
      // A forward shift is measured from the glyph before, not from the body.
      place.angle = p + shift;
      if (inner) {
        place.pointerToAngle = place.angle;
        // On the inner chart the pointer ends at the glyph's angle, shortened by the angular
        // offset over 15. For example, an offset of 0.15 radians gives 0.53 − 0.01 = 0.52.
        place.pointerToRadius = pointerTo - static_cast<double>(place.angle - angles.A[b]) / 15;
      } else {
        place.pointerToAngle = place.angle - shift / 2;
      }
      p += shift;
    }
  }
  return places;
}

}  // namespace vyn
