/*
 * Binds command ids to actions in the CommandRegistry for as long as the object lives. The
 * constructor registers the fixed ids and RegisterStoredItems adds those of reports and videos;
 * both note the ids in registered_, which the destructor walks to remove them. Many actions
 * capture this and use the view by reference, so the view must outlive the object.
 */
#include "shell/ShellServiceCommands.h"

#include "common/AppDefaultsClass.h"
#include "common/Edition.h"
#include "common/ProgramSettings.h"
#include "draft/RosterBoardWindow.h"
#include "gridui/ShowDocument.h"
#include "league/LeagueModule.h"
#include "shell/CommandRegistry.h"
#include "shell/Exports.h"
#include "shell/LeagueBackup.h"
#include "shell/MainFormView.h"
#include "shell/MainModule.h"

ShellServiceCommands::ShellServiceCommands(MainFormView& view, ShellProgram program)
    : view_(view), program_(std::move(program))
{
    // Registering and noting the id in one step keeps the destructor's list complete.
    const auto add = [this](int id, CommandRegistry::Action action) {
        CommandRegistry::Register(id, std::move(action));
        registered_.push_back(id);
    };
    add(143, [this](CommandControl&) { Exports::ExportPlayerTypeText(view_, 0, QStringLiteral("batters.txt")); });
    add(144, [this](CommandControl&) { Exports::ExportPlayerTypeText(view_, 1, QStringLiteral("pitchers.txt")); });
    add(145, [this](CommandControl&) { Exports::ExportActiveFormToExcel(view_.ActiveChild()); });
    add(204, [this](CommandControl&) { Exports::ExportCheatsheetToExcel(view_.ActiveChild()); });
    add(164, [this](CommandControl&) { GuiUtility::ShowDocument(HelpContentsAddress(), QStringLiteral("The program guide")); });
    add(165, [](CommandControl&) { GuiUtility::ShowDocument(FaqAddress(), QStringLiteral("The questions and answers page")); });
    add(167, [this](CommandControl&) { view_.ShowAbout(); });
    add(228, [this](CommandControl&) {
        bool startup = false;
        view_.ShowTipOfTheDay(startup);
    });
    add(236, [this](CommandControl&) { ImportLastYearLeagues(); });
    add(243, [this](CommandControl&) { LeagueBackup::BackupLeagues(view_); });
}

ShellServiceCommands::~ShellServiceCommands()
{
    for (int id : registered_)
        CommandRegistry::Unregister(id);
}

void ShellServiceCommands::RegisterStoredItems(const std::vector<StoredReports::MenuItem>& reports,
                                               const std::vector<StoredReports::MenuItem>& videos)
{
    for (const StoredReports::MenuItem& report : reports) {
        // Captures nothing: the report name comes from the chosen control and gLeagueDb is read at
        // that moment, so neither is fixed at registration.
        CommandRegistry::Register(report.id, [](CommandControl& control) {
            StoredReports::OpenPdfReport(gLeagueDb, control.parameter);
        });
        registered_.push_back(report.id);
    }
    // Calling an empty std::function throws, so without a player the video ids stay unregistered.
    // The test runs once per call: a player installed later does not register them by itself.
    if (!StoredReports::Player())
        return;
    for (const StoredReports::MenuItem& video : videos) {
        CommandRegistry::Register(video.id, [](CommandControl& control) {
            StoredReports::Player()(control.caption, control.parameter);
        });
        registered_.push_back(video.id);
    }
}

QString ShellServiceCommands::HelpContentsAddress() const
{
    return QStringLiteral("file://") + program_.folder + QStringLiteral("/programguide.htm");
}

QString ShellServiceCommands::FaqAddress()
{
    return ProgramSettings::SiteAddress() +
           (Edition::IsBaseball() ? QStringLiteral("/help/faq.htm") : QStringLiteral("/help/fbfaq.htm"));
}

void ShellServiceCommands::ImportLastYearLeagues()
{
    // The shipped league template is the program folder's.
    LeagueModule::ImportFolders folders = LeagueModule::DefaultImportFolders();
    // Only the program folder is replaced; the other folders keep their defaults.
    folders.program = program_.folder;
    // The board writes its file when it goes: it goes before the import deletes that file.
    const bool imported = LeagueModule::ImportLastYearsLeagues(folders, [] {
        // The closing check comes first: when it refuses, the callback answers false with the
        // board still loaded.
        if (!MainModule::ReadyToEnd())
            return false;
        RosterBoard::Unload();
        return true;
    });
    // An import that answers false leaves the program running without a restart.
    if (imported)
        MainModule::RestartAfterEnd(program_.processes, program_.file);
}
