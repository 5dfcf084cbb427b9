/*
 * Takes the user from the menu command to a running companion program, stopping at the first
 * condition that fails. The command checks the jar, javaToRun settles which Java to use, and
 * startCompanion prepares the databases, warns the user and launches the process. The order
 * matters: the link data is reset and the poll told to wait before the launch, so that nothing the
 * companion writes is wiped or missed. The poll belongs to the caller and carries on the work
 * after a successful start.
 */
#include "online/YahooLinkStart.h"

#include "common/AppDefaultsClass.h"
#include "common/Edition.h"
#include "common/FileSystemWrapper.h"
#include "common/ProcessingScope.h"
#include "common/ProcessStarter.h"
#include "common/ProgramOptions.h"
#include "common/SettingsStore.h"
#include "common/Shared.h"
#include "link/Comm.h"
#include "online/CompanionScripts.h"
#include "online/OnlineHosts.h"
#include "online/YahooLinkPoll.h"
#include "platform/runtime/DateTime.h"
#include "platform/xlsx/DocumentOpener.h"

namespace {

const QString kDialogTitle = QStringLiteral("YAHOO! Link");

QString getJavaText()
{
    return QStringLiteral("You need to have the lastest version of JAVA to use this feature\n\n"
                          "If you do not have JAVA then select \"Get JAVA\" then download the \"Jave SE\" "
                          "(Java Standard Edition) from the Oracle web site\n\n"
                          "After JAVA is installed come back to this window and select \"Start YAHOO!\"");
}

}  // namespace

YahooLinkStart::YahooLinkStart(ProcessStarter& processes, QString programFolder, YahooDialog yahooDialog)
    : processes_(processes), programFolder_(std::move(programFolder)), yahooDialog_(std::move(yahooDialog))
{
}

QString YahooLinkStart::JarPath() const
{
    return programFolder_ + QStringLiteral("/Morvessa") + Edition::SportCode() + QStringLiteral(".jar");
}

QString YahooLinkStart::ExplanationText()
{
    QString text = QStringLiteral(
        "Selecting this function will overwrite some of your league information with your YAHOO League setup.\n\n"
        "If you link to a YAHOO league within 15 minutes of your live draft, the draft picks will be updated in "
        "real time on Quorvantel\n"
        "IMPORTANT: When linked to YAHOO, Quorvantel desktop software is read only.  You will need to make your "
        "picks using the YAHOO \nprogram only.\n\n"
        "YAHOO will download the Starting Roster Settings, and Team Information.  However you will need adjust "
        "the scoring \n"
        "in the settings area of the software prior to your draft.  Please go to Setup->Edit League Settings.  ");
    // Only baseball has the choice between points and rotisserie scoring, so this sentence goes in
    // between the two common parts.
    if (Edition::IsBaseball())
        text += QStringLiteral("Then select  \n\"Fantasy\" for Points Leagues or \"Rotisserie\" for Rotisserie or "
                               "Head to Head (NON Points).  ");
    return text + QStringLiteral("Then adjust the Points   \nSystem according to the league custom setup.   \n\n"
                                 "Click OK to continue");
}

bool YahooLinkStart::mnuYahooConnect_Click(YahooLinkPoll& poll)
{
    // Tested before anything else, so a user without the jar is not led through the Java dialog
    // for nothing.
    if (!gFileSystem.FileExists(JarPath())) {
        Shared::ShowMessage(QStringLiteral("Please visit the member area and download/reinstall the latest version "
                                           "of the software which includes the complete YAHOO! link"),
                            0, kDialogTitle, {}, 0, Shared::vbInformation);
        return false;
    }
    const QString java = javaToRun();
    // An empty path means that the user stopped or no Java was found; the companion is then not
    // started and the league data stays untouched.
    return !java.isEmpty() && startCompanion(java, poll);
}

QString YahooLinkStart::javaToRun()
{
    QString javaText;
    // YahooLinkPoll sets this flag after its first successful import. Until then the Java dialog
    // appears at each start.
    const bool javaWorked = ProgramOptions::ReadOtherFlag(QStringLiteral("Setup"), QStringLiteral("JavaIsWorking"), false);
    if (!javaWorked) {
        javaText = getJavaText();
        const QString pressed = yahooDialog_(kDialogTitle, javaText);
        // Opening the download page does not continue the start: "Get JAVA" also fails the next
        // test and returns empty, and the user runs the command again after installing.
        if (pressed == QLatin1String("Get JAVA"))
            Documents().OpenDocument(OnlineHosts::GetJavaPage());
        // A dialog closed without a button stops too, as Cancel does.
        if (pressed != QLatin1String("Start YAHOO!"))
            return {};
    }
    // Looked up even when the flag says Java worked, since it may have been removed or moved since
    // then.
    const QString java = Comm::FindJavaw(Comm::JavaFolder());
    // When the first dialog was skipped, javaText is empty and the error stands alone; otherwise
    // it follows the same instructions. The answer is ignored, because an empty path ends the
    // start either way.
    if (java.isEmpty())
        yahooDialog_(kDialogTitle, javaText + QStringLiteral("Error, could not find a version of java, please "
                                                             "re-install java in the default location"));
    return java;
}

bool YahooLinkStart::startCompanion(const QString& java, YahooLinkPoll& poll)
{
    const QString userName = Settings().GetSetting(Shared::ProgramTitle, QStringLiteral("Settings"), QStringLiteral("username"));
    // The poll reads commLinked from VendorConfig in the league database and updates it there, so
    // this comes before any tick that awaits the league.
    Comm::CreateVendorConfig(gLeagueDb);
    db::DatabaseRef comm = AppDefaults().NewCommDbConn();
    if (!comm)
        return false;
    // Taken before the explanation, so that whatever the companion writes after it counts.
    const rt::Date linkStart = rt::Now();
    // Checked before the reset below, so that a second start does not clear the data of a link in
    // progress.
    if (Comm::IsLinkRunning()) {
        Shared::ShowMessage(QStringLiteral("YAHOO Link is already running"), 0, QStringLiteral("Yahoo Link"), {}, 0,
                            Shared::vbInformation);
        return false;
    }
    Shared::ShowMessage(ExplanationText(), 0, QStringLiteral("YAHOO Link"), {}, 0, Shared::vbInformation);
    {
        // The braces end the processing state before the launch, so it covers the reset alone and
        // not the message boxes around it.
        ProcessingScope processing;
        Comm::CommReset(comm);
        poll.AwaitLeague(linkStart);
    }
    // Java takes what follows the jar as the companion's own arguments, by position: link
    // database, program folder, user name. Changing their order changes what the companion
    // receives.
    const QStringList arguments = {QStringLiteral("-jar"), JarPath(), AppDefaults().commDbName(), programFolder_, userName};
    // The scripts get the same arguments but the program from FindJava, whereas the launch below
    // uses the one from FindJavaw. They are written first, so they exist even when the launch
    // fails.
    CompanionScripts::Write(AppDefaults().dataPath(), Comm::FindJava(Comm::JavaFolder()), arguments);
    if (!processes_.StartDetached(java, arguments, programFolder_)) {
        Shared::ShowMessage(QStringLiteral("The YAHOO! Link could not be started with ") + java, 0, kDialogTitle, {}, 0,
                            Shared::vbExclamation);
        return false;
    }
    // Says only that the process was started; whether a league arrives shows later, in the poll's
    // ticks.
    return true;
}
