#pragma once

#include <QString>

// The dialogs the main window's service commands show: the save dialog of the text exports, the
// folder chooser of backup and restore, the About box and the tip of the day. frmMain shows them
// as Qt dialogs; tests answer them.
class ShellDialogs {
public:
    virtual ~ShellDialogs() = default;

    // A save dialog with one file type ("Tab Separated Text (*.txt)") starting at the file name;
    // empty when the user cancels.
    virtual QString SaveFileName(const QString& fileType, const QString& fileName) = 0;
    // A folder chooser from the desktop offering file-system folders only; empty on cancel.
    virtual QString BrowseForFolder(const QString& title) = 0;
    // The About box, centred across the main window, modal.
    virtual void ShowAbout() = 0;
    // The tip-of-the-day dialog; the user's "show at startup" choice comes back in the flag.
    virtual void ShowTipOfTheDay(bool& startupFlag) = 0;
};
