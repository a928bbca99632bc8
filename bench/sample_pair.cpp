/*
 * Builds the two sample charts from fixed birth data, with an orb of 8 for every aspect kind and
 * point. It then links them as each other's partner and marks both active.
 */
#include "bench/sample_pair.h"

#include "engine/aspects.h"
#include "engine/ephemeris.h"

namespace vyn::bench {
namespace {

void Calculate(THoroscope& chart, const char* name, extended date, extended time, extended latitude,
               extended longitude) {
  chart.SetFirstName(name);
  chart.SetBirthDate(date);
  chart.SetBirthTime(time);
  chart.SetLatitude(latitude);
  chart.SetLongitude(longitude);
  chart.SetZoneTime(-1);
  // Kinds and points are counted from 1 up to and including their counts.
  for (int row = 1; row <= kAspectKinds; ++row)
    for (int point = 1; point <= kAspectPoints; ++point) chart.SetOrb(row, point, 8);
}

}  // namespace

TSamplePair::TSamplePair() {
  Calculate(first, "Anna", 1980.0614L, 12.00L, 52.31L, -13.24L);
  Calculate(second, "Ben", 1978.0302L, 6.30L, 48.08L, -11.34L);
  first.SetPartner(&second);
  second.SetPartner(&first);
  first.SetActive(true);
  second.SetActive(true);
}

}  // namespace vyn::bench
