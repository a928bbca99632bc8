/*
 * Opens the named views and graphs in the main window, tiles them and writes a picture of the
 * window to a PNG file. Each requested name is looked up first among the graph commands, then
 * among the single-instance views; the window is resized and shown before anything opens.
 */
#include "app/desktop/screenshot.h"

#include <QApplication>
#include <QImageWriter>
#include <QPixmap>
#include <array>
#include <optional>
#include <utility>

namespace vyn::desktop {
namespace {

// Names match exactly and case-sensitively; this order is also the order ViewNames lists them in.
const std::array<std::pair<const char*, EView>, kViewCount> kNames = {{
    {"planets", EView::vwPlanets},
    {"cusps", EView::vwHouseCusps},
    {"aspects", EView::vwAspects},
    {"symbols", EView::vwSymbols},
    {"names", EView::vwNames},
    {"wheel", EView::vwWheel},
}};

// The graphs of the pair: the wheel view's graph pages and the dial
// windows, opened through their commands.
const std::array<std::pair<const char*, ECommand>, 5> kGraphNames = {{
    {"compatibility", ECommand::cmCompatibilityGraph},
    {"elements", ECommand::cmElementGraph},
    {"dial30", ECommand::cmDial30},
    {"dial60", ECommand::cmDial60},
    {"dial90", ECommand::cmDial90},
}};

std::optional<ECommand> GraphOfName(const QString& name) {
  for (const auto& [text, command] : kGraphNames)
    if (name == QLatin1String(text)) return command;
  return std::nullopt;
}

std::optional<EView> ViewOfName(const QString& name) {
  for (const auto& [text, view] : kNames)
    if (name == QLatin1String(text)) return view;
  return std::nullopt;
}

}  // namespace

bool IsViewName(const QString& name) { return ViewOfName(name) || GraphOfName(name); }

// The six view names come first, then the five graph names.
QStringList ViewNames() {
  QStringList names;
  for (const auto& entry : kNames) names << QString::fromLatin1(entry.first);
  for (const auto& entry : kGraphNames) names << QString::fromLatin1(entry.first);
  return names;
}

bool SaveScreenshot(TMainForm& form, const QStringList& views, QSize size, const QString& file,
                    QString& error) {
  form.resize(size);
  form.show();
  for (const QString& name : views) {
    // A name found in neither table opens nothing and raises no error.
    if (const auto command = GraphOfName(name)) form.Execute(*command);
    else if (const auto view = ViewOfName(name)) form.ShowView(*view);
  }
  // Tag 1 tiles the children so that every opened window shows in the picture.
  form.SetChildState(1);
  QApplication::processEvents();
  // A second round handles events that the first round posted, such as the layouts the tiling sets
  // off.
  QApplication::processEvents();
  const QPixmap picture = form.grab();
  QImageWriter writer(file, "png");
  // On failure, the writer's message is passed back through `error`.
  if (!writer.write(picture.toImage())) {
    error = writer.errorString();
    return false;
  }
  return true;
}

}  // namespace vyn::desktop
