#pragma once

#include "common/FileSystemWrapper.h"
#include "platform/database/Database.h"
#include "platform/grid/GridModel.h"

#include <QString>

#include <functional>

class CrestwellWindow;
class ScriptFile;

// The logic of the export tool's window: the sport choice and the stored settings, the input and
// output paths, the status line, the operator's directions and the commands, each of which
// writes one script file. The input database is opened read-only at every command and stays open
// until the next one replaces it. Messages go to the system message box captioned "Crestwell".
class CrestwellPresenter {
public:
    // The program folder holds the input databases, the lookup grids and the fixed-name scripts.
    CrestwellPresenter(CrestwellWindow& window, QString programFolder);

    void Form_Load();
    // 0 Baseball, 1 Football.
    void Option1_Click(int index);
    void txtDb_Change(const QString& text);
    void txtFilename_Change(const QString& text);

    void cmdForMac_Click();
    void cmdComm_Click();
    void cmdGridColumns_Click();
    void cmdFgFiles_Click();
    // The two commands whose buttons are never shown: the one-time conversion of a whole database,
    // and the rows of the baseball players table from the database the last command opened.
    void cmdRun_Click();
    void cmdExportPlayers_Click();

    // Adapts the directions to the sport and the season; running it again changes nothing more.
    void UpdateDirections();
    // Replaces the input database with the file of the input path; none when that is missing.
    void OpenInputDatabase();
    // The file opened read-only, or none after the message that it does not exist.
    db::DatabaseRef OpenExportDatabase(const QString& path);

    const QString& Version() const { return lblVersion_; }
    bool BaseballChosen() const { return baseball_; }
    bool FootballChosen() const { return football_; }
    const QString& SportCode() const { return sportCode_; }
    const QString& DatabaseName() const { return txtDb_; }
    const QString& InputPath() const { return lblFullPath_; }
    const QString& OutputFile() const { return txtFilename_; }
    const QString& Status() const { return txtSql_; }
    const QString& OtherPlatformPath() const { return txtPath_; }
    const QString& Instructions() const { return lblInstructions_; }
    const QString& Instr2() const { return lblInstr2_; }
    const QString& Instr3() const { return lblInstr3_; }
    const db::DatabaseRef& InputDatabase() const { return input_; }

    static const QString Caption;

private:
    // Runs a command between "Processing..." and "Completed", then shows its message if it has one.
    // A command that cannot go on returns false after its own message, and a raised error is shown;
    // both end with "Failed".
    void runCommand(const std::function<bool()>& command, const QString& completedMessage = {});
    // A command that writes the output file from the input database.
    void exportToOutputFile(const std::function<void(db::Database&, ScriptFile&)>& write);
    void setStatus(const QString& text);
    void message(const QString& text);
    QString programFile(const QString& name) const;
    void loadLookupGrid(grid::GridModel& grid, const QString& name);

    CrestwellWindow& window_;
    QString programFolder_;
    FileSystemWrapper fileSystem_;
    db::DatabaseRef input_;
    grid::GridModel fgBatters_;
    grid::GridModel fgPitchers_;

    QString lblVersion_;
    bool baseball_ = false;
    bool football_ = false;
    QString sportCode_;
    QString txtDb_;
    QString lblFullPath_;
    QString txtFilename_;
    QString txtSql_;
    QString txtPath_;
    QString lblInstructions_;
    QString lblInstr2_;
    QString lblInstr3_;
};
