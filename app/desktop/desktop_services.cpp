/*
 * Gives the desktop program's dialogs and services to the main form and the name dialog as bundles
 * of callbacks. TDesktopServices holds the program and one search form, created on first use and
 * shared by every pick callback. MainServices and NameServices each return a fresh struct of
 * lambdas that capture this, so the TDesktopServices object must outlive every holder of those
 * structs.
 */
#include "app/desktop/desktop_services.h"

#include <QFile>
#include <QFileInfo>

#include "app/desktop/message_boxes.h"
#include "app/desktop/program.h"
#include "app/desktop/windows/about_box.h"
#include "app/desktop/windows/help_browser.h"
#include "app/desktop/windows/tip_of_day.h"
#include "app/desktop/windows/video_window.h"
#include "dialogs/names/name_dialog.h"
#include "dialogs/search/search_form.h"
#include "platform/app_directory.h"
#include "platform/disc_drive.h"

namespace vyn::desktop {
namespace {

constexpr int kHelpContents = 1;

// The data sources and their licences, as the installation ships them.
QString Attributions() {
  // The text is DATA.md in the application directory; if the file cannot be opened, the
  // attributions are empty.
  QFile file(QString::fromStdString(AppDirectory()) + "DATA.md");
  if (!file.open(QIODevice::ReadOnly)) return {};
  return QString::fromUtf8(file.readAll());
}

// An empty result, for example a cancelled pick, becomes nullopt; otherwise the result's text is
// returned.
std::optional<std::string> NameOf(const std::optional<dialogs::TSearchResult>& result) {
  if (!result) return std::nullopt;
  return result->text.toStdString();
}

// A clip of the program's disc: played when the disc holds it; otherwise
// token 1080 asks for the disc, except for the start clip, which is left
// out silently.
void PlayDiscClip(const TProgram& program, QWidget* parent, const QString& driveName) {
  // With no disc mount no file name is built, and the clip counts as missing.
  const std::string& disc = program.DiscMount();
  const QString file =
      disc.empty() ? QString() : QString::fromStdString(DiscFile(disc, driveName.toStdString()));
  if (file.isEmpty() || !QFileInfo::exists(file)) {
    if (!driveName.contains(QLatin1String("SynStart.avi"), Qt::CaseInsensitive))
      InformationBox(parent, program.Language(), program.Token(1080));
    return;
  }
  TVideoWindow(program, parent).Play(file);
}

}  // namespace

TDesktopServices::TDesktopServices(TProgram& program) : program_(program) {}

TDesktopServices::~TDesktopServices() = default;

dialogs::TSearchForm& TDesktopServices::Search(QWidget* owner) {
  // The form is created once, parented to the top-level window of the first owner passed. Later
  // calls reuse it, whatever owner they pass.
  if (!search_) search_ = std::make_unique<dialogs::TSearchForm>(program_, owner ? owner->window() : nullptr);
  return *search_;
}

TMainServices TDesktopServices::MainServices() {
  TMainServices services;
  // The callback reports true only when the name dialog ends with Accepted.
  services.nameDialog = [this](QWidget* parent) {
    dialogs::TNameDlg dialog(program_, NameServices(), parent);
    return dialog.OpenNameDialog() == QDialog::Accepted;
  };
  services.help = [this](QWidget* parent, int topic) {
    THelpBrowser browser(program_, HelpTableTexts(program_), parent);
    // A topic of 0 or less opens kHelpContents, so the main form's call with 0 opens topic 1.
    browser.ShowTopic(topic > 0 ? topic : kHelpContents);
    browser.exec();
  };
  services.tipOfDay = [this](QWidget* parent) { TTipOfDay(program_, parent).exec(); };
  services.about = [this](QWidget* parent) {
    TAboutBox(program_, QStringLiteral("VYN Synastry"), Attributions(), parent).exec();
  };
  services.playClip = [this](QWidget* parent, const QString& driveName) {
    PlayDiscClip(program_, parent, driveName);
  };
  return services;
}

dialogs::TNameServices TDesktopServices::NameServices() {
  dialogs::TNameServices services;
  services.PickPerson = [this](QWidget* parent, bool firstNameFirst)
      -> std::optional<dialogs::TPickedPerson> {
    // Picks go through the shared search form; a cancelled or empty pick gives nullopt.
    const auto result = Search(parent).PickPerson(firstNameFirst, parent);
    if (!result) return std::nullopt;
    return dialogs::TPickedPerson{result->firstName.toStdString(), result->lastName.toStdString()};
  };
  services.PickState = [this](QWidget* parent) { return NameOf(Search(parent).PickState(parent)); };
  services.PickPlace = [this](QWidget* parent, const std::string& state) {
    return NameOf(Search(parent).PickPlace(QString::fromStdString(state), parent));
  };
  services.PickGroup = [this](QWidget* parent) { return NameOf(Search(parent).PickGroup(parent)); };
  services.ShowHelp = [this](QWidget* parent) {
    THelpBrowser browser(program_, HelpTableTexts(program_), parent);
    // The name dialog's help always opens topic 2.
    browser.ShowTopic(2);
    browser.exec();
  };
  return services;
}

}  // namespace vyn::desktop
