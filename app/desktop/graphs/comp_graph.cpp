/*
 * Shows the compatibility graph between the program's charts 1 and 2 in a desktop window. It works
 * on its own two charts, filled from the program's charts, and applies the widest orb set to them
 * and the three matrix orb sets to the scores. The result shows in a TCompatibilityWidget, with a
 * help panel and a hidden help memo below. Presses on the widget reach BarClick, which records the
 * press and the codes it implies, then either offers the contributing entries in a popup menu or
 * opens the interpretation form through ShowText. Initialise runs at construction and after every
 * ChartsChanged; Retranslate runs on every LanguageChanged.
 */
#include "app/desktop/graphs/comp_graph.h"

#include <QMenu>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QTimer>
#include <array>
#include <exception>

#include "app/desktop/graphs/interp_form.h"
#include "app/desktop/message_boxes.h"
#include "app/desktop/program.h"
#include "app/desktop/views/view_texts.h"
#include "data/data_collection.h"
#include "graphics/graphs/compatibility_widget.h"
#include "graphics/graphs/press_codes.h"
#include "settings/orb_set_loader.h"

namespace vyn::desktop {
namespace {

// The orb sets of the compatibility matrices 1, 2, 3: wide, medium, tight.
constexpr std::array<int, 3> kMatrixTokens = {1016, 1015, 1014};
// The upper caption token of display rows 1..7; the lower one follows it.
constexpr std::array<int, kScoreCount + 1> kCaptionTokens = {0,    1377, 1379, 1371,
                                                             1375, 1373, 1381, 1383};
// Shown when a pressed graph bar has no contributing entries at all.
constexpr int kNoEntriesToken = 1200;
// Shown when no entry or code of a press has an interpretation record.
constexpr int kNoTextToken = 1006;
// The help code whose text fills the help memo.
constexpr const char* kHelpCode = "Q52";

}  // namespace

TCompGraph::TCompGraph(TProgram& program, TGraphServices services, QWidget* parent)
    : QWidget(parent),
      program_(program),
      services_(std::move(services)),
      compatibility1_(new TCompatibilityWidget(this)),
      panel1_(new THelpPanel(this)),
      memo1_(NewHelpMemo(this, QStringLiteral("Memo1"))),
      pMenu_(new QMenu(this)) {
  setObjectName(QStringLiteral("CompGraph"));
  compatibility1_->setObjectName(QStringLiteral("Compatibility1"));
  panel1_->setObjectName(QStringLiteral("Panel1"));
  pMenu_->setObjectName(QStringLiteral("pMenu"));
  // The widget reports which part was pressed and where; any mouse hit on it hides the help memo.
  compatibility1_->onBarClick = [this](const TBarPress& press, const QPoint& point) {
    BarClick(press, point);
  };
  compatibility1_->OnMouseHit = [this] { memo1_->hide(); };
  connect(panel1_, &THelpPanel::helpPressed, this, &TCompGraph::ToggleHelp);
  connect(panel1_, &THelpPanel::clicked, memo1_, &QWidget::hide);
  connect(&program_, &TProgram::LanguageChanged, this, &TCompGraph::Retranslate);
  // A changed pair (another person loaded, a chart recalculated) is taken
  // over once the changes of one step are through.
  refresh_ = new QTimer(this);
  refresh_->setSingleShot(true);
  // A single-shot timer with interval 0 runs once control is back in the event loop. Each further
  // ChartsChanged restarts the pending timer instead of queueing another Initialise.
  refresh_->setInterval(0);
  connect(refresh_, &QTimer::timeout, this, &TCompGraph::Initialise);
  connect(&program_, &TProgram::ChartsChanged, refresh_, qOverload<>(&QTimer::start));
  Initialise();
}

// Copies the source's aspect mode and year range, then assigns the source. The chart starts
// inactive, and Initialise activates it only when its orb set cannot be loaded or the orb table is
// missing.
void TCompGraph::PrepareChart(THoroscope& chart, const THoroscope& source) {
  chart.SetActive(false);
  chart.SetAspectMode(source.AspectMode());
  chart.SetFromYear(source.FromYear());
  chart.SetToYear(source.ToYear());
  chart.Assign(source);
}

// Retranslate runs first, so the captions stand before the scores are recomputed.
void TCompGraph::Initialise() {
  Retranslate();
  // Orb sets below are loaded onto the window's own charts horoscope1_ and horoscope2_, which are
  // filled here from the program's charts 1 and 2.
  PrepareChart(horoscope1_, program_.Chart(1));
  PrepareChart(horoscope2_, program_.Chart(2));
  horoscope1_.SetPartner(&horoscope2_);
  horoscope2_.SetPartner(&horoscope1_);
  TCompatibility& graph = compatibility1_->Graph();
  try {
    TVynTable& definitions = program_.Tables().Table(TTableRole::trOrbDefinitions);
    const std::string wide = program_.Language().GetToken(kMatrixTokens[0]);
    for (THoroscope* chart : {&horoscope1_, &horoscope2_}) {
      try {
        LoadNamedOrbSet(definitions, *chart, wide);
      } catch (const EOrbSetError&) {
        chart->SetActive(true);  // the chart's own orbs then
      }
    }
    // Matrix m takes the orb set named by kMatrixTokens[m-1]. A failure replaces the matrix with
    // an empty set, so no matrix from an earlier run is left behind.
    for (int m = 1; m <= 3; ++m) {
      try {
        graph.Scores().SetOrbMatrix(
            m, ReadOrbSet(definitions, program_.Language().GetToken(kMatrixTokens[m - 1])));
      } catch (const EOrbSetError&) {
        graph.Scores().SetOrbMatrix(m, {});  // a set the language lacks scores nothing
      }
    }
  } catch (const std::exception&) {
    // Without the orb table the charts keep their orbs and nothing scores.
    horoscope1_.SetActive(true);
    horoscope2_.SetActive(true);
  }
  // A slot that is not loaded gives the graph nullptr for that person.
  graph.SetHoroscope1(program_.SlotLoaded(1) ? &horoscope1_ : nullptr);
  graph.SetHoroscope2(program_.SlotLoaded(2) ? &horoscope2_ : nullptr);
  graph.Recompute();
  compatibility1_->update();
}

// Each row 1..kScoreCount gets its upper caption token and the token after it. Arrange then
// re-lays out, since the new panel caption changes the panel's size hint.
void TCompGraph::Retranslate() {
  setWindowTitle(TokenOr(program_, 1270, "Compatibility Graph"));
  TCompatibility& graph = compatibility1_->Graph();
  const TLanguage& language = program_.Language();
  for (int row = 1; row <= kScoreCount; ++row)
    graph.SetCaptions(row, language.GetToken(kCaptionTokens[row]),
                      language.GetToken(kCaptionTokens[row] + 1));
  graph.HarmonyLabel = language.GetToken(1278);
  graph.TensionLabel = language.GetToken(1279);
  panel1_->SetText(TokenOr(program_, 1280, "Compatibility Graph"));
  memo1_->setPlainText(HelpText(program_, kHelpCode));
  Arrange();
  compatibility1_->update();
}

// ---- layout and help ----------------------------------------------------------------

void TCompGraph::Arrange() {
  // The panel is centred near the bottom, at least its hint wide and at least half the window. The
  // graph fills the rest with a 1-pixel margin. For example, width 600 with a panel hint of 200 x
  // 30 gives a panel width of min(598, max(200, 300)) = 300 at x 150, y h - 35, and a graph height
  // of h - 39.
  const int w = width(), h = height();
  const int panelHeight = panel1_->sizeHint().height();
  const int panelWidth = std::min(w - 2, std::max(panel1_->sizeHint().width(), w / 2));
  compatibility1_->setGeometry(1, 1, w - 2, std::max(0, h - panelHeight - 9));
  panel1_->setGeometry((w - panelWidth) / 2, h - panelHeight - 5, panelWidth, panelHeight);
}

// The memo is hidden on resize because its geometry is set only when ToggleHelp shows it.
void TCompGraph::resizeEvent(QResizeEvent*) {
  Arrange();
  memo1_->setPlainText(HelpText(program_, kHelpCode));
  memo1_->hide();
}

// The memo sits right above the panel with 2 pixels clear, at most half the window high, and stops
// at the top edge. With height 400 and panel top 360, the memo spans y 158 to 358, 200 pixels
// high.
void TCompGraph::ToggleHelp() {
  const QRect panel = panel1_->geometry();
  const int top = std::max(0, panel.top() - 2 - height() / 2);
  memo1_->setGeometry(panel.left(), top, panel.width(), panel.top() - 2 - top);
  memo1_->setVisible(!memo1_->isVisible());
  memo1_->raise();
}

// A press anywhere on the window, hiding it, or losing activation all close the help memo.
void TCompGraph::mousePressEvent(QMouseEvent* event) {
  memo1_->hide();
  QWidget::mousePressEvent(event);
}

void TCompGraph::hideEvent(QHideEvent* event) {
  memo1_->hide();
  QWidget::hideEvent(event);
}

void TCompGraph::changeEvent(QEvent* event) {
  // Only losing activation hides the memo, not gaining it.
  if (event->type() == QEvent::ActivationChange && !isActiveWindow()) memo1_->hide();
  QWidget::changeEvent(event);
}

// ---- presses --------------------------------------------------------------------

const std::vector<TScoreEntry>& TCompGraph::Entries() const {
  // Depends on press_ from the last BarClick. userNum picks the person, kRowScoreIndex maps the
  // display row barNum to its score slot, and secNum 1 picks harmony while any other value picks
  // tension.
  const TPersonScores& person = compatibility1_->Graph().Scores().Person(press_.userNum);
  const int index = kRowScoreIndex[static_cast<std::size_t>(press_.barNum)];
  return press_.secNum == 1 ? person.harmonyEntries[static_cast<std::size_t>(index)]
                            : person.tensionEntries[static_cast<std::size_t>(index)];
}

// Every press first clears the codes left by the previous one, then fills in those of its portion.
void TCompGraph::BarClick(const TBarPress& press, const QPoint& point) {
  memo1_->hide();
  press_ = press;
  // The keyword bar and the gauge appear only for entries chosen from a graph bar.
  keyword_ = gauge_ = press.portion == "Graph";
  code_.clear();
  alternative_.clear();
  levelCode_.clear();
  videoFile_.clear();
  const TCompatibilityScores& scores = compatibility1_->Graph().Scores();
  // A bar press offers its entries in a menu instead of opening a text straight away; an unknown
  // portion does nothing.
  if (press.portion == "Graph") return OfferEntries(point);
  if (press.portion == "Harmony") {
    code_ = OverallCode(true, scores.OverallHarmony());
  } else if (press.portion == "Tension") {
    code_ = OverallCode(false, scores.OverallTension());
  } else if (press.portion == "Center Button") {
    // The sign codes of the row's body in both window charts select the area button's code, plus
    // an alternative that ShowText tries when the first has no text.
    const std::string body = RowCode(press.barNum);
    const TAreaCodes codes = AreaButtonCodes(press.barNum, horoscope1_.GetSignCode(body),
                                             horoscope2_.GetSignCode(body));
    code_ = codes.code;
    alternative_ = codes.alternative;
  } else if (press.portion == "Planet Symbol") {
    const TPersonScores& person = scores.Person(press.userNum);
    // The person's harmony and tension percentages for the row decide the glyph's code and its
    // level code.
    const auto index = static_cast<std::size_t>(kRowScoreIndex[static_cast<std::size_t>(press.barNum)]);
    const TGlyphCodes codes =
        GlyphButtonCodes(press.barNum, person.harmonyPercent[index], person.tensionPercent[index]);
    code_ = codes.code;
    levelCode_ = codes.level;
    const std::string body = RowCode(press.barNum);
    // The disc has no drive letter here; playing the clip finds the disc by
    // its mount point.
    videoFile_ = QString::fromStdString(
        GlyphVideoFile(press.barNum, ' ', program_.Chart(press.userNum).GetSignCode(body)));
  } else {
    return;
  }
  ShowText();
}

// Each menu item keeps the entry's index, not its code. ShowText looks the entry up again through
// press_ when the item is triggered. Entries without a text are skipped, so the item positions and
// the entry indices can differ.
void TCompGraph::OfferEntries(const QPoint& point) {
  const std::vector<TScoreEntry>& entries = Entries();
  // No entries at all and no entry with a text give two different messages.
  if (entries.empty()) return InformationToken(this, program_.Language(), kNoEntriesToken);
  pMenu_->clear();
  for (int i = 0; i < static_cast<int>(entries.size()); ++i) {
    const std::optional<TInterpRecord> record = LookUpText(program_, entries[static_cast<std::size_t>(i)].key);
    if (!record) continue;  // a contact without a text is not offered
    QAction* item = pMenu_->addAction(QString::fromStdString(record->Title));
    connect(item, &QAction::triggered, this, [this, i] { ShowText(i); });
  }
  if (pMenu_->isEmpty()) return InformationToken(this, program_.Language(), kNoTextToken);
  pMenu_->popup(compatibility1_->mapToGlobal(point));
}

// entry matters only for Graph presses; the other portions use the code_ stored by BarClick.
void TCompGraph::ShowText(int entry) {
  // Any userNum other than 2 counts as person 1.
  int person = press_.userNum == 2 ? 2 : 1;
  int other = person == 1 ? 2 : 1;
  int gaugeValue = 0;
  if (press_.portion == "Graph") {
    const std::vector<TScoreEntry>& entries = Entries();
    if (entry < 0 || entry >= static_cast<int>(entries.size())) return;
    code_ = entries[static_cast<std::size_t>(entry)].key;
    // The gauge value is the entry's score read by atoi, so a non-numeric score gives 0.
    gaugeValue = std::atoi(entries[static_cast<std::size_t>(entry)].score.c_str());
  }
  std::optional<TInterpRecord> record = LookUpText(program_, code_);
  // Only an area button falls back to its alternative code, and a text found that way is expanded
  // with person 2 as the person and person 1 as the partner.
  if (!record && press_.portion == "Center Button" && !alternative_.empty()) {
    record = LookUpText(program_, alternative_);
    if (record) {
      person = 2;
      other = 1;
    }
  }
  if (!record) return InformationToken(this, program_.Language(), kNoTextToken);

  // The video button appears only for glyph presses that have a clip file. It plays through
  // services_.playClip when the main window supplied one.
  const bool video = press_.portion == "Planet Symbol" && !videoFile_.isEmpty();
  TfrmInterp form(program_, window());
  form.SetKeywordBarShown(keyword_);
  form.SetGauge(gauge_, gaugeValue);
  if (video)
    form.SetVideo(videoFile_, [this, &form](const QString& file) {
      if (services_.playClip) services_.playClip(&form, file);
    });
  // Texts are expanded with the program's charts, not with the window's own charts.
  const THoroscope& personChart = program_.Chart(person);
  const THoroscope& partnerChart = program_.Chart(other);
  form.SetKeyword(QString::fromStdString(record->Title));
  form.SetText(ExpandedText(program_, *record, personChart, &partnerChart));
  // A glyph press appends its level text when the level code has a record.
  if (press_.portion == "Planet Symbol" && !levelCode_.empty()) {
    if (const std::optional<TInterpRecord> level = LookUpText(program_, levelCode_))
      form.AppendText(ExpandedText(program_, *level, personChart, &partnerChart));
  }
  // The widget is repainted before the modal form opens and blocks until it closes.
  compatibility1_->update();
  form.exec();
}

}  // namespace vyn::desktop
