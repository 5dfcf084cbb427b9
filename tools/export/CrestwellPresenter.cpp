/*
 * Drives the export tool's window: keeps the texts it shows, stores the operator's choices and
 * runs the export commands. Form_Load restores the settings, and Option1_Click switches database
 * name, sport code and directions together. Each command goes through runCommand, which sets the
 * status and shows errors; most also go through exportToOutputFile, which reopens the input
 * database and commits the script once it is written. The open database is kept in input_ between
 * commands, and cmdExportPlayers_Click depends on that.
 */
#include "tools/export/CrestwellPresenter.h"

#include "tools/export/CrestwellSettings.h"
#include "tools/export/CrestwellWindow.h"
#include "tools/export/ExportCommands.h"
#include "tools/export/ScriptFile.h"

#include "common/MessageService.h"
#include "common/ProgramSettings.h"
#include "platform/grid/GridFile.h"
#include "platform/runtime/Error.h"

namespace {

// The tool's own version, 1.00.0018, shown as major.minor.revision.
constexpr int kVersionMajor = 1;
constexpr int kVersionMinor = 0;
constexpr int kVersionRevision = 18;

const QString kSeason = QString::number(TOLVERN_SEASON);

// Holds the year 2014 as a marker that UpdateDirections replaces with the season.
const QString kUploadTail = QStringLiteral(":  public_html/datafiles/2014/common.bin");

// The message after a script that is seldom needed; the grid-columns one ends with a blank.
QString createdMessage(const QString& path)
{
    return QStringLiteral("NOT NORMALLY NECESSARY TO RUN THIS STEP: Output file ") + path
           + QStringLiteral(" created, open sqlite3 quorvantel.bin and use the .read command to populate");
}

QString uploadDirection(const QString& host)
{
    return QStringLiteral("Upload common.bin to ") + host + kUploadTail;
}

}  // namespace

const QString CrestwellPresenter::Caption = QStringLiteral("Crestwell");

// lblInstructions_ is built from txtPath_, so txtPath_ must stay declared before it in the class:
// members are initialised in declaration order.
CrestwellPresenter::CrestwellPresenter(CrestwellWindow& window, QString programFolder)
    : window_(window),
      programFolder_(std::move(programFolder)),
      txtDb_(QStringLiteral("custombdb.mdb")),
      txtPath_(CrestwellSettings::OtherPlatformPath()),
      lblInstructions_(QStringLiteral("cd ") + txtPath_),
      lblInstr2_(uploadDirection(CrestwellSettings::FootballHost())),
      lblInstr3_(QStringLiteral("Update the version file on ") + CrestwellSettings::SiteName()
                 + QStringLiteral(":  public/otherplatform/bbdbversion.txt"))
{
}

void CrestwellPresenter::Form_Load()
{
    lblVersion_ = QStringLiteral("%1.%2.%3").arg(kVersionMajor).arg(kVersionMinor).arg(kVersionRevision);
    // Also writes the name back to the settings, so the default is stored at the first start.
    txtFilename_Change(CrestwellSettings::OutputFile());
    // Both are read before either is applied (a choice stores both), and Football goes second,
    // so it wins when both are stored true.
    const bool baseball = CrestwellSettings::Baseball();
    const bool football = CrestwellSettings::Football();
    if (baseball)
        Option1_Click(0);
    if (football)
        Option1_Click(1);
    // Sets the full path for the current name even when neither option was applied above.
    txtDb_Change(txtDb_);
    UpdateDirections();
    window_.ShowState();
}

void CrestwellPresenter::Option1_Click(int index)
{
    baseball_ = index == 0;
    football_ = index == 1;
    sportCode_ = football_ ? QStringLiteral("FB") : QStringLiteral("BB");
    // The name is replaced on each choice, so one typed in earlier is lost when a sport is
    // clicked.
    txtDb_Change(football_ ? QStringLiteral("customfdb.mdb") : QStringLiteral("custombdb.mdb"));
    UpdateDirections();
    CrestwellSettings::SaveSport(baseball_, football_);
    window_.ShowState();
}

void CrestwellPresenter::txtDb_Change(const QString& text)
{
    // The full path is derived here and nowhere else, so changes of the database name have to go
    // through this method.
    txtDb_ = text;
    lblFullPath_ = programFile(txtDb_);
}

void CrestwellPresenter::txtFilename_Change(const QString& text)
{
    txtFilename_ = text;
    CrestwellSettings::SaveOutputFile(text);
}

void CrestwellPresenter::UpdateDirections()
{
    auto replaceIn = [](std::initializer_list<QString*> texts, const QString& from, const QString& to) {
        for (QString* text : texts)
            text->replace(from, to, Qt::CaseSensitive);
    };
    const bool toFootball = !baseball_;
    const QString sport = toFootball ? QStringLiteral("football") : QStringLiteral("baseball");
    const QString otherSport = toFootball ? QStringLiteral("baseball") : QStringLiteral("football");
    // Lower-case and capitalised spellings are replaced separately because the match is
    // case-sensitive. For football, "baseball" becomes "football" and then "Baseball" becomes
    // "Football"; a second run finds nothing left to replace, and choosing the other sport
    // reverses it.
    replaceIn({&txtPath_, &lblInstructions_}, otherSport, sport);
    replaceIn({&txtPath_, &lblInstructions_}, otherSport.at(0).toUpper() + otherSport.mid(1),
              sport.at(0).toUpper() + sport.mid(1));
    // Changes the prefix of the version file: bbdbversion.txt becomes fbdbversion.txt for
    // football.
    replaceIn({&lblInstr3_}, toFootball ? QStringLiteral("bb") : QStringLiteral("fb"),
              toFootball ? QStringLiteral("fb") : QStringLiteral("bb"));
    // The upload goes to the other edition's data-file host.
    lblInstr2_ = uploadDirection(toFootball ? CrestwellSettings::BaseballHost() : CrestwellSettings::FootballHost());
    // Has to follow the line above, which rebuilds lblInstr2_ with the 2014 marker each time.
    replaceIn({&txtPath_, &lblInstructions_, &lblInstr2_}, QStringLiteral("2014"), kSeason);
}

void CrestwellPresenter::OpenInputDatabase()
{
    // The old database is closed before the new path is tried, so a missing file leaves input_
    // empty and not on the previous database.
    if (input_) {
        input_->Close();
        input_.reset();
    }
    input_ = OpenExportDatabase(lblFullPath_);
}

db::DatabaseRef CrestwellPresenter::OpenExportDatabase(const QString& path)
{
    // Checked first so that the operator gets a message naming the path; callers only have to test
    // for null.
    if (!fileSystem_.FileExists(path)) {
        message(QStringLiteral("Error, Database ") + path + QStringLiteral(" does not exist"));
        return nullptr;
    }
    // The tool only reads its input.
    return db::Database::Open(path, false, true, QStringLiteral(";pwd=") + ProgramSettings::DatabasePassword());
}

void CrestwellPresenter::cmdForMac_Click()
{
    // The sport code and the baseball flag are read when the command runs, so they match the
    // latest choice.
    exportToOutputFile([this](db::Database& input, ScriptFile& file) {
        ExportCommands::ExportProjectionsForMac(input, sportCode_, baseball_, file);
    });
}

void CrestwellPresenter::cmdComm_Click()
{
    exportToOutputFile(ExportCommands::ExportComm);
}

void CrestwellPresenter::cmdGridColumns_Click()
{
    const QString path = programFile(QStringLiteral("gridcolumns.sql"));
    // Capturing path by reference works because runCommand calls the command before it returns. A
    // false result leaves before Commit.
    runCommand([this, &path] {
        ScriptFile file(path);
        OpenInputDatabase();
        if (!input_)
            return false;
        ExportCommands::ExportGridColumns(*input_, file);
        file.Commit();
        return true;
    }, createdMessage(path) + u' ');
}

void CrestwellPresenter::cmdFgFiles_Click()
{
    const QString path = programFile(QStringLiteral("fgdata.sql"));
    runCommand([this, &path] {
        // Both grids are loaded before the script is created, so an unreadable one raises its
        // error first. The input database is not used here.
        loadLookupGrid(fgBatters_, QStringLiteral("batters.fg"));
        loadLookupGrid(fgPitchers_, QStringLiteral("pitchers.fg"));
        ScriptFile file(path);
        ExportCommands::ConvertFgFiles({fgBatters_, programFile(QStringLiteral("batters.fg"))},
                                       {fgPitchers_, programFile(QStringLiteral("pitchers.fg"))}, file);
        file.Commit();
        return true;
    }, createdMessage(path));
}

void CrestwellPresenter::cmdRun_Click()
{
    exportToOutputFile(ExportCommands::ConvertDatabase);
}

void CrestwellPresenter::cmdExportPlayers_Click()
{
    // Reads the database an earlier command left open.
    runCommand([this] {
        ScriptFile file(txtFilename_);
        // Empty before the first export, and also when the last attempt to open a database found
        // no file. The Grid Lookup command does not fill it.
        if (!input_) {
            message(QStringLiteral("Error, no input database is open: run another export first"));
            return false;
        }
        ExportCommands::ExportPlayers(*input_, file);
        file.Commit();
        return true;
    });
}

void CrestwellPresenter::exportToOutputFile(const std::function<void(db::Database&, ScriptFile&)>& write)
{
    runCommand([this, &write] {
        // Opened anew for each command, so a changed database name or sport takes effect. Without
        // a database the output script is not created at all.
        OpenInputDatabase();
        if (!input_)
            return false;
        ScriptFile file(txtFilename_);
        write(*input_, file);
        file.Commit();
        return true;
    });
}

void CrestwellPresenter::runCommand(const std::function<bool()>& command, const QString& completedMessage)
{
    setStatus(QStringLiteral("Processing..."));
    // The command blocks the window until it ends, so the new status must be drawn now.
    window_.ProcessPendingEvents();
    QString failure;
    try {
        if (command()) {
            // The status is set before the message, so the window already reads "Completed" while
            // the message box is shown.
            setStatus(QStringLiteral("Completed"));
            if (!completedMessage.isEmpty())
                message(completedMessage);
            return;
        }
    } catch (const rt::Error& e) {
        // Only kept here; the message is shown after the status has changed to "Failed". A command
        // that returned false has shown its own message, so failure stays empty and no second one
        // appears.
        failure = e.description();
    }
    setStatus(QStringLiteral("Failed"));
    if (!failure.isEmpty())
        message(failure);
}

void CrestwellPresenter::setStatus(const QString& text)
{
    txtSql_ = text;
    window_.ShowState();
}

void CrestwellPresenter::message(const QString& text)
{
    Messages().SystemMessage(text, Caption);
}

QString CrestwellPresenter::programFile(const QString& name) const
{
    return programFolder_ + u'/' + name;
}

void CrestwellPresenter::loadLookupGrid(grid::GridModel& grid, const QString& name)
{
    const QString path = programFile(name);
    // Raised again under the same number with the path added, so that the text runCommand shows
    // tells which of the two grids failed.
    try {
        grid::GridFile::Load(grid, path);
    } catch (const rt::Error& e) {
        rt::Raise(e.number(), QStringLiteral("Error, the lookup grid %1 cannot be read: %2").arg(path, e.description()),
                  QStringLiteral("LoadGrid"));
    }
}
