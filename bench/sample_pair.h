#pragma once
// The pair the drawing benchmarks draw: two sample people calculated with
// an orb of 8° for every aspect, each the other's partner, both active.
#include "engine/horoscope.h"

namespace vyn::bench {

struct TSamplePair {
  TSamplePair();
  TSamplePair(const TSamplePair&) = delete;
  TSamplePair& operator=(const TSamplePair&) = delete;

  THoroscope first, second;
};

}  // namespace vyn::bench
