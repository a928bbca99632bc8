// Speed of the graphs, offscreen: a full repaint of the compatibility graph
// (as on every mouse move, with a hover state), of the element and modality
// graphs and of a degree dial at 1000 x 700, each laid out anew first.
// Prints Google Benchmark's table. Goal: each well under 16 ms.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <cstdio>

#include "bench/sample_pair.h"
#include "engine/ephemeris.h"
#include "graphics/graphs/bar_graph_painter.h"
#include "graphics/graphs/compatibility_painter.h"
#include "graphics/graphs/dial_painter.h"
#include "graphics/wheel/wheel_font.h"
#include "platform/app_directory.h"

namespace {

using namespace vyn;

// The drawing area of every graph benchmark: 1000 x 700 from the origin.
constexpr TWheelRect kRect{0, 0, 1000, 700};

// Times one repaint per iteration. The image is made once, outside the loop, while each iteration
// clears it to light grey and opens a new painter, so the painter's setup is part of the timing.
template <typename Draw>
void Repaint(benchmark::State& state, Draw draw) {
  QImage image(kRect.Width(), kRect.Height(), QImage::Format_ARGB32_Premultiplied);
  for (auto _ : state) {
    image.fill(QColor(240, 240, 240));
    QPainter painter(&image);
    draw(painter);
  }
}

void BM_CompatibilityRepaint(benchmark::State& state) {
  bench::TSamplePair pair;
  TCompatibility graph;
  TOrbDegrees orbs{};
  // Every orb is set to 6 and placed in orb matrix 1, so the scores are computed with a known orb.
  for (auto& row : orbs) row.fill(6);
  graph.Scores().SetOrbMatrix(1, orbs);
  graph.SetHoroscope1(&pair.first);
  graph.SetHoroscope2(&pair.second);
  Repaint(state, [&](QPainter& p) {
    // Layout runs inside the timed lambda, so each iteration lays out anew as well as drawing.
    graph.Layout(kRect);
    DrawCompatibility(p, graph, {true, 3, 1});
  });
}
BENCHMARK(BM_CompatibilityRepaint)->Unit(benchmark::kMillisecond);

template <typename Graph>
void BM_BarGraphRepaint(benchmark::State& state) {
  bench::TSamplePair pair;
  Graph graph;
  graph.SetHoroscope1(&pair.first);
  graph.SetHoroscope2(&pair.second);
  Repaint(state, [&](QPainter& p) {
    graph.Layout(kRect);
    DrawBarGraph(p, graph);
  });
}
BENCHMARK(BM_BarGraphRepaint<TElement>)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BarGraphRepaint<TModality>)->Unit(benchmark::kMillisecond);

void BM_DialRepaint(benchmark::State& state) {
  bench::TSamplePair pair;
  TDDial dial;
  // The angle comes from the benchmark's argument: 30, 60 or 90.
  dial.SetAngle(static_cast<int>(state.range(0)));
  dial.SetHoroscope(&pair.first);
  Repaint(state, [&](QPainter& p) {
    // The dial is laid out 10 pixels below the image's top edge.
    dial.Layout({0, 10, kRect.right, kRect.bottom});
    DrawDegreeDial(p, dial);
  });
}
BENCHMARK(BM_DialRepaint)->Arg(30)->Arg(60)->Arg(90)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  // Uses Qt's offscreen platform unless one is already chosen, so the benchmarks run without a
  // display.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication application(argc, argv);
  SetAppDirectory(VYN_BENCH_APP_DIR);
  try {
    // The wheel font and the ephemeris are readied before any benchmark runs. A failure prints the
    // reason and ends with status 1, with no table.
    EnsureWheelFont();
    TEphemeris::Shared().Open(std::string(VYN_BENCH_APP_DIR) + "/VYN.LNG");
  } catch (const std::exception& e) {
    std::fprintf(stderr, "graph_speed: %s\n", e.what());
    return 1;
  }
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
