/*
 * Builds the main window from a loaded program in a fixed order, reporting a rising percentage
 * through the optional progress callback. The steps run in this order: settings, the database for
 * the language code, the registry path, the form, the disc mount, the symbol fonts, the language,
 * the orb set, the charts and the current people, and last the form's finishing step. The language
 * code comes from the options, or else from the setup's country code. A code of "##" ends the
 * start-up with an exception, and only the registry write has its failures caught here.
 */
#include "app/desktop/start_up.h"

#include "app/core/session.h"
#include "app/desktop/program.h"
#include "app/desktop/symbol_fonts.h"
#include "platform/app_directory.h"
#include "platform/disc_drive.h"
#include "platform/registry.h"

namespace vyn::desktop {
namespace {

// Played at start-up when the program's disc holds it.
const QString kStartClip = QStringLiteral("\\Vyn-3\\Syna-Avi\\Start\\SynStart.avi");

// Does nothing when no progress callback is set, so a run without a splash can leave it empty.
void Mark(const TStartUpOptions& options, int percent) {
  if (options.progress) options.progress(percent);
}

}  // namespace

std::unique_ptr<TMainForm> StartUp(TProgram& program, TMainServices services,
                                   const TStartUpOptions& options,
                                   const std::function<void(const std::string&)>& registryError) {
  TVynSetup& setup = program.Setup();
  // The setup's handler takes a string_view, so the wrapper copies it into a std::string. The
  // caller's handler is captured by copy, so the wrapper does not depend on `options` staying
  // alive.
  if (options.onMissingCountry)
    setup.OnMissingCountry = [report = options.onMissingCountry](std::string_view message) {
      report(std::string(message));
    };
  program.LoadSettings(options.screenWidth, options.screenHeight);
  // An empty language option falls back to the country code, which is read after the settings have
  // been loaded.
  const std::string code = options.language.empty() ? setup.CountryCode() : options.language;
  if (code == "##") throw std::runtime_error(std::string(TVynSetup::kMissingCountryMessage));
  Mark(options, 4);

  program.OpenDatabase(code);
  Mark(options, 20);
  // A failed registry write goes to registryError, if one is given, and the start-up carries on.
  try {
    WriteRegistryString(kProgramKey, "SystemPath", AppDirectory());
  } catch (const std::exception& e) {
    if (registryError) registryError(e.what());
  }
  Mark(options, 25);

  auto form = std::make_unique<TMainForm>(program, std::move(services));
  program.SetDiscMount(FindDiscMount());
  Mark(options, 30);
  RegisterSymbolFonts();
  Mark(options, 35);
  form->ApplyLanguage(code);
  Mark(options, 40);
  program.UseOrbSet(program.Language().GetToken(core::kSynastryOrbSetToken));
  Mark(options, 50);
  program.CreateCharts();
  Mark(options, 70);
  program.LoadCurrentPeople();
  Mark(options, 90);
  form->FinishStartUp();
  // The start clip plays only when FindDiscMount gave a non-empty mount.
  if (!program.DiscMount().empty()) form->PlayClip(kStartClip);
  Mark(options, 100);
  return form;
}

}  // namespace vyn::desktop
