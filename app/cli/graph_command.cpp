/*
 * Runs the command-line graph command. It reads the graph kind and options, takes a pair of charts
 * from standard input, and computes a compatibility, element, modality or degree-dial graph for
 * them. It can draw that graph offscreen into an image file, print the computed figures as JSON,
 * or both. ParseOptions builds the TGraphOptions that steers the rest. GraphCommand then sets up
 * the session, the offscreen GUI and the wheel font before RunCompatibility or RunOther runs the
 * synastry and links the two charts as partners. Drawing always goes through WriteFile, and the
 * JSON builders read back the same graph objects once they are computed.
 */
#include "app/cli/graph_command.h"

#include <QPainter>
#include <algorithm>
#include <charconv>
#include <functional>
#include <iostream>
#include <memory>
#include <nlohmann/json.hpp>

#include "app/cli/console.h"
#include "app/cli/drawing_output.h"
#include "app/cli/json_reader.h"
#include "app/cli/sample_people.h"
#include "app/cli/synastry.h"
#include "app/core/input_error.h"
#include "app/core/session.h"
#include "data/data_collection.h"
#include "engine/horoscope.h"
#include "graphics/graphs/graph_pictures.h"
#include "graphics/wheel/wheel_font.h"
#include "language/language.h"
#include "settings/orb_set_loader.h"

namespace vyn::cli {
namespace {

using core::EInputError;
using nlohmann::json;

// The three dials share gkDial; TGraphOptions::angle tells 30, 60 and 90 apart.
enum class TGraphKind { gkCompatibility, gkElement, gkModality, gkDial };

// The names of the orb sets of the compatibility matrices 1, 2, 3: wide,
// medium, tight.
constexpr int kMatrixTokens[] = {1016, 1015, 1014};
// Inclusive bounds for each side of --size; ParseSide rejects any value outside them.
constexpr int kMinSide = 64, kMaxSide = 4096;

// These defaults stand when an option is absent: 728 x 339 pixels, language "UK", PNG.
// ParseOptions replaces format from the --out file name, and ParseKind always overwrites kind.
struct TGraphOptions {
  TGraphKind kind = TGraphKind::gkCompatibility;
  int angle = 60;
  std::string out;
  TFileFormat format = TFileFormat::ffPng;
  int width = 728, height = 339;
  std::string language = "UK";
  bool json = false;
};

// Only these exact words are accepted, so "Element" or "dial45" raise the input error.
void ParseKind(const std::string& text, TGraphOptions& o) {
  if (text == "compatibility") o.kind = TGraphKind::gkCompatibility;
  else if (text == "element") o.kind = TGraphKind::gkElement;
  else if (text == "modality") o.kind = TGraphKind::gkModality;
  else if (text == "dial30" || text == "dial60" || text == "dial90") {
    o.kind = TGraphKind::gkDial;
    // substr(4) skips "dial", so "dial90" yields 90. stoi cannot fail here because only the three
    // checked words reach this line.
    o.angle = std::stoi(text.substr(4));
  } else
    throw EInputError("graph", "must be compatibility, element, modality, dial30, dial60 or dial90");
}

// The whole text must be one decimal number in [kMinSide, kMaxSide]. "640" passes. "640px" fails
// because end stops short of the text's end. "" fails with an error code, and "32" fails the range
// check.
int ParseSide(std::string_view text) {
  int side = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), side);
  if (error != std::errc() || end != text.data() + text.size() || side < kMinSide ||
      side > kMaxSide)
    throw EInputError("--size", "must be WxH, each a whole number of pixels from " +
                                    std::to_string(kMinSide) + " to " + std::to_string(kMaxSide));
  return side;
}

// Splits at the first 'x': "800x600" gives width 800 and height 600. In "800x600x2" the height
// text "600x2" is rejected by ParseSide.
void ParseSize(const std::string& text, TGraphOptions& o) {
  const auto x = text.find('x');
  if (x == std::string::npos) ParseSide("");  // throws the message
  o.width = ParseSide(std::string_view(text).substr(0, x));
  o.height = ParseSide(std::string_view(text).substr(x + 1));
}

// The first argument must name the graph; each later one is a flag or a flag followed by its
// value.
TGraphOptions ParseOptions(const std::vector<std::string>& args) {
  if (args.empty())
    throw EInputError("graph", "names the graph: compatibility, element, modality, dial30, dial60 or dial90");
  TGraphOptions o;
  ParseKind(args[0], o);
  for (std::size_t i = 1; i < args.size(); ++i) {
    // A value flag in last position has no value, so it falls through to the unknown-option error.
    // A trailing "--out" is therefore reported as no option of graph.
    const bool hasValue = i + 1 < args.size();
    if (args[i] == "--json") o.json = true;
    else if (args[i] == "--out" && hasValue) o.out = args[++i];
    else if (args[i] == "--size" && hasValue) ParseSize(args[++i], o);
    else if (args[i] == "--lang" && hasValue) o.language = args[++i];
    else throw EInputError(args[i], "is no option of graph");
  }
  // Something must come out: a file, JSON, or both.
  if (o.out.empty() && !o.json)
    throw EInputError("--out", "names the file to draw (or --json asks for the figures alone)");
  // The image format follows the file name through FileFormatOf and is only looked at when there
  // is a file.
  if (!o.out.empty()) o.format = FileFormatOf(o.out);
  return o;
}

using TDraw = std::function<void(QPainter&, const QRect&)>;

// The draw callback always gets the whole canvas, from (0,0) at the requested width and height.
void WriteFile(const TGraphOptions& o, const TDraw& draw) {
  const QSize size(o.width, o.height);
  WriteDrawing(o.out, o.format, size, QStringLiteral("Graph"),
               [&](QPainter& painter) { draw(painter, QRect(QPoint(0, 0), size)); });
}

// ---- what the graphs computed ------------------------------------------------

template <typename Array>
json Indexed(const Array& values) {
  // Score arrays are indexed from 1. Slot 0 is skipped, and slots 1..kScoreCount become a JSON
  // array indexed from 0.
  json out = json::array();
  for (int s = 1; s <= kScoreCount; ++s) out.push_back(values[s]);
  return out;
}

// Produces one JSON list per score slot 1..kScoreCount, each entry as a [key, score] pair in
// stored order.
json Entries(const std::array<std::vector<TScoreEntry>, kScoreCount + 1>& lists) {
  json out = json::array();
  for (int s = 1; s <= kScoreCount; ++s) {
    json list = json::array();
    for (const TScoreEntry& e : lists[s]) list.push_back(json::array({e.key, e.score}));
    out.push_back(list);
  }
  return out;
}

// For persons 1 and 2, exports points, percentages and contributing entries of both harmony and
// tension. It adds the names of the three matrix orb sets and the two overall scores.
json CompatibilityJson(const TCompatibility& graph, const std::vector<std::string>& sets) {
  json persons = json::array();
  for (int person = 1; person <= 2; ++person) {
    const TPersonScores& p = graph.Scores().Person(person);
    persons.push_back({{"harmony_points", Indexed(p.harmonyPoints)},
                       {"tension_points", Indexed(p.tensionPoints)},
                       {"harmony_percent", Indexed(p.harmonyPercent)},
                       {"tension_percent", Indexed(p.tensionPercent)},
                       {"harmony_entries", Entries(p.harmonyEntries)},
                       {"tension_entries", Entries(p.tensionEntries)}});
  }
  return {{"orb_sets", sets},
          {"persons", persons},
          {"overall_harmony", graph.Scores().OverallHarmony()},
          {"overall_tension", graph.Scores().OverallTension()}};
}

// Gives each person's points and percent for bars 1..Bars(), in parallel arrays.
json BarGraphJson(const TBarGraph& graph) {
  json persons = json::array();
  for (int person = 1; person <= 2; ++person) {
    json points = json::array(), percent = json::array();
    for (int b = 1; b <= graph.Bars(); ++b) {
      points.push_back(graph.Counts().Points(person, b));
      percent.push_back(graph.Counts().Percent(person, b));
    }
    persons.push_back({{"points", points}, {"percent", percent}});
  }
  return {{"persons", persons}};
}

// Exports the dial geometry as laid out, so Layout must have run first. This covers the x
// positions of the upper ticks and, for each person and each point 1..kDialPoints, the value,
// order, glyph position and pointer line.
json DialJson(const TDDial& dial) {
  const TDialGeometry& g = dial.Geometry();
  json ticks = json::array(), persons = json::array();
  for (const TWheelLine& t : g.upperTicks) ticks.push_back(t.from.x);
  for (int person = 1; person <= 2; ++person) {
    const TDialPerson& p = dial.Person(person);
    json values = json::array(), order = json::array(), glyphs = json::array(),
         pointers = json::array();
    for (int i = 1; i <= kDialPoints; ++i) {
      values.push_back(p.values[i]);
      order.push_back(p.order[i]);
      glyphs.push_back(json::array({p.glyphs[i].x, p.glyphs[i].y}));
      const TWheelLine& l = p.pointers[i];
      pointers.push_back(json::array({l.from.x, l.from.y, l.to.x, l.to.y}));
    }
    persons.push_back(
        {{"values", values}, {"order", order}, {"glyphs", glyphs}, {"pointers", pointers}});
  }
  return {{"angle", dial.Angle()},
          {"rect", json::array({g.rect.left, g.rect.top, g.rect.right, g.rect.bottom})},
          {"band", json::array({g.band.left, g.band.top, g.band.right, g.band.bottom})},
          {"unit", g.unit},
          {"step", g.step},
          {"ticks", ticks},
          {"persons", persons}};
}

// ---- the graphs -------------------------------------------------------------------

void Partner(THoroscope& a, THoroscope& b) {
  // The link goes both ways, so each chart can reach the other.
  a.SetPartner(&b);
  b.SetPartner(&a);
}

// The three matrix orb sets come from kMatrixTokens in the session language. The synastry itself
// is run with the widest of them.
json RunCompatibility(const TGraphOptions& o, core::TSession& session, const json& input) {
  const TLanguage& language = session.Language();
  std::vector<std::string> sets;
  for (int token : kMatrixTokens) sets.push_back(language.GetToken(token));
  // The widest set is checked before the synastry runs with it, so a missing set is reported
  // before any chart is computed.
  session.CheckOrbSet(sets[0], "orb set");
  TSynastry synastry = RunSynastry(input, session, sets[0]);
  // Fewer than two charts is an input error; charts beyond the second are not used.
  if (synastry.charts.Count() < 2) throw EInputError("charts", "the graphs compare two charts");
  THoroscope& a = synastry.charts.Chart(0);
  THoroscope& b = synastry.charts.Chart(1);
  Partner(a, b);
  // Both charts with the widest set, whatever orbs the input gave.
  session.ApplyOrbSet(sets[0], a, "orb set");
  session.ApplyOrbSet(sets[0], b, "orb set");
  TCompatibility graph;
  TVynTable& definitions = session.Tables().Table(TTableRole::trOrbDefinitions);
  for (int m = 1; m <= 3; ++m) {
    // A set the language lacks leaves its matrix at 0.
    try {
      graph.Scores().SetOrbMatrix(m, ReadOrbSet(definitions, sets[m - 1]));
    } catch (const EOrbSetError&) {
    }
  }
  // Both charts and all three matrices must be in place before Recompute, which fills the scores
  // that both the picture and the JSON read.
  graph.SetHoroscope1(&a);
  graph.SetHoroscope2(&b);
  graph.Recompute();
  graph.HarmonyLabel = language.GetToken(1278);
  graph.TensionLabel = language.GetToken(1279);
  // Entry 0 is unused, so the array lines up with rows 1..kScoreCount; each row's lower caption is
  // the token after its upper one.
  static constexpr int kCaptionTokens[] = {0, 1377, 1379, 1371, 1375, 1373, 1381, 1383};
  for (int r = 1; r <= kScoreCount; ++r)
    graph.SetCaptions(r, language.GetToken(kCaptionTokens[r]),
                      language.GetToken(kCaptionTokens[r] + 1));
  TComPatablePicture picture(graph);
  if (!o.out.empty()) WriteFile(o, [&](QPainter& p, const QRect& r) { picture.Draw(p, r); });
  return CompatibilityJson(graph, sets);
}

// Dial, element and modality graphs use the language's synastry orb set rather than the three
// matrix sets.
json RunOther(const TGraphOptions& o, core::TSession& session, const json& input) {
  const TLanguage& language = session.Language();
  const std::string orbSet = language.GetToken(core::kSynastryOrbSetToken);
  session.CheckOrbSet(orbSet, "orb set");
  TSynastry synastry = RunSynastry(input, session, orbSet);
  if (synastry.charts.Count() < 2) throw EInputError("charts", "the graphs compare two charts");
  THoroscope& a = synastry.charts.Chart(0);
  THoroscope& b = synastry.charts.Chart(1);
  Partner(a, b);
  if (o.kind == TGraphKind::gkDial) {
    TDDial dial;
    dial.SetAngle(o.angle);
    NameDialTexts(dial, language);
    // The dial is given only the first chart here; the second is reached through the partner link
    // set just above.
    dial.SetHoroscope(&a);
    TDDialPicture picture(dial);
    // The dial stands 10 pixels down in its window, as the window paints it.
    if (!o.out.empty())
      WriteFile(o, [&](QPainter& p, const QRect& r) { picture.Draw(p, r.adjusted(0, 10, 0, 0)); });
    // Layout runs again with the same 10-pixel offset as the drawing. The exported geometry
    // therefore matches the image, and it is computed even when no file is drawn.
    dial.Layout({0, 10, o.width, o.height});
    return DialJson(dial);
  }
  // Element and modality share the TBarGraph base. The kind picks the concrete type, its title
  // token and the bar captions in the tokens after it: four bars for elements, three for
  // modalities.
  std::unique_ptr<TBarGraph> graph;
  if (o.kind == TGraphKind::gkElement) {
    graph = std::make_unique<TElement>();
    graph->Title = language.GetToken(1251);
    for (int bar = 1; bar <= 4; ++bar) graph->SetCaption(bar, language.GetToken(1251 + bar));
  } else {
    graph = std::make_unique<TModality>();
    graph->Title = language.GetToken(1256);
    for (int bar = 1; bar <= 3; ++bar) graph->SetCaption(bar, language.GetToken(1256 + bar));
  }
  graph->SetHoroscope1(&a);
  graph->SetHoroscope2(&b);
  // Layout happens only inside the draw callback, with the canvas rectangle. Without --out the bar
  // graph is never laid out, and BarGraphJson then reads only its counts.
  if (!o.out.empty())
    WriteFile(o, [&](QPainter& p, const QRect& r) {
      graph->Layout(ToWheelRect(r));
      if (o.kind == TGraphKind::gkElement)
        TElementPicture(static_cast<TElement&>(*graph)).Draw(p, r);
      else
        TModalityPicture(static_cast<TModality&>(*graph)).Draw(p, r);
    });
  return BarGraphJson(*graph);
}

}  // namespace

// Options are parsed first, so a bad argument fails before the session is built or standard input
// is read.
int GraphCommand(const std::vector<std::string>& args) {
  const TGraphOptions o = ParseOptions(args);
  core::TSession session(o.language, "--lang");
  // Tables() is called here, ahead of any graph, before standard input is read.
  session.Tables();
  const json input = PairFromStandardInput();
  // The value returned by StartOffscreenGui is held in gui until the command returns, across the
  // drawing below.
  const auto gui = StartOffscreenGui();
  try {
    // A wheel font failure is reported as an installation error rather than as an input error.
    EnsureWheelFont();
  } catch (const std::runtime_error& e) {
    throw core::EInstallationError("symbol font", e.what());
  }
  const json figures = o.kind == TGraphKind::gkCompatibility ? RunCompatibility(o, session, input)
                                                             : RunOther(o, session, input);
  // JSON is written as one line, and only when asked for. Otherwise the figures are discarded and
  // only the file remains.
  if (o.json) WriteOutput(figures.dump() + "\n");
  return 0;
}

}  // namespace vyn::cli
