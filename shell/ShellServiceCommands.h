#pragma once

#include "shell/StoredReports.h"

#include <QString>

#include <vector>

class MainFormView;
class ProcessStarter;

// The running program as the service commands need it: the program folder (help, tips, the league
// template), and the program file with its starter for the restart after an import.
struct ShellProgram {
    QString folder;
    QString file;
    ProcessStarter* processes = nullptr;
};

// The main window's service commands: the text and spreadsheet exports, help, FAQ, About, the
// tip of the day, the import of last season's leagues, the backup, and the stored reports and
// videos of the menus. Registered while the object lives.
class ShellServiceCommands {
public:
    ShellServiceCommands(MainFormView& view, ShellProgram program);
    ~ShellServiceCommands();
    ShellServiceCommands(const ShellServiceCommands&) = delete;
    ShellServiceCommands& operator=(const ShellServiceCommands&) = delete;

    // The actions of the items built into the Reporting menu and the Videos submenu; the videos
    // only once a video window plays them.
    void RegisterStoredItems(const std::vector<StoredReports::MenuItem>& reports,
                             const std::vector<StoredReports::MenuItem>& videos);

    // "file://" + the program folder + "/programguide.htm".
    QString HelpContentsAddress() const;
    // The site's "/help/fbfaq.htm" (baseball "/help/faq.htm").
    static QString FaqAddress();
    // Imports last season's leagues and restarts the program when the import asks for it: the
    // main window's closing check and the unloading of the roster board come before any league
    // file is replaced, the restart after the end of this program.
    void ImportLastYearLeagues();

private:
    MainFormView& view_;
    ShellProgram program_;
    std::vector<int> registered_;
};
