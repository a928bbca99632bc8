#include "app/desktop/graphs/degree_dial_win.h"

#include "app/desktop/program.h"
#include "app/desktop/views/view_texts.h"
#include "graphics/graphs/degree_dial.h"
#include "graphics/graphs/dial_widget.h"

namespace vyn::desktop {
namespace {

constexpr int kMinWidth = 550, kMinHeight = 250;
// The dial's place in the window: a margin of ten pixels at the sides and
// five at the top and bottom.
constexpr int kSide = 10, kEnd = 5;

int DialToken(int angle) { return angle == 30 ? 1001 : angle == 90 ? 1003 : 1002; }

}  // namespace

QString DialCaption(const TProgram& program, int angle) {
  QString kind = TokenOr(program, DialToken(angle), "Dial");
  kind.remove(QLatin1Char('&'));
  return TokenOr(program, 1022, "Degree Dial") + QStringLiteral(": ") + kind;
}

TDegreeDial::TDegreeDial(TProgram& program, int angle, QWidget* parent)
    : QWidget(parent), program_(program), dDial1_(new TDialWidget(this)) {
  setObjectName(QStringLiteral("DegreeDial%1").arg(angle));
  dDial1_->setObjectName(QStringLiteral("DDial1"));
  dDial1_->Dial().SetAngle(angle);
  const int ppi = logicalDpiX();
  setMinimumSize(kMinWidth, kMinHeight);
  resize(std::max(kMinWidth, 8 * ppi - 5), std::max(kMinHeight, 4 * ppi));
  connect(&program_, &TProgram::LanguageChanged, this, &TDegreeDial::Retranslate);
  connect(&program_, &TProgram::ChartsChanged, dDial1_, [this] {
    dDial1_->Dial().Recompute();
    dDial1_->update();
  });
  Retranslate();
}

int TDegreeDial::Angle() const { return dDial1_->Dial().Angle(); }

// The dial's title names the angle and which person stands above and
// which below the band, as on the printed page; left empty it would show
// only its separators.
void TDegreeDial::Retranslate() {
  setWindowTitle(DialCaption(program_, Angle()));
  NameDialTexts(dDial1_->Dial(), program_.Language());
  dDial1_->update();
}

void TDegreeDial::PlaceDial() {
  dDial1_->setGeometry(kSide, kEnd, width() - 2 * kSide, height() - 2 * kEnd);
}

void TDegreeDial::resizeEvent(QResizeEvent*) { PlaceDial(); }

void TDegreeDial::showEvent(QShowEvent* event) {
  PlaceDial();
  dDial1_->Dial().SetHoroscope(&program_.Chart(1));
  QWidget::showEvent(event);
}

}  // namespace vyn::desktop
