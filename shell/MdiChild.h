#pragma once

#include <QString>

// What the main window asks of its active child window for Save, Print and the exports. Every
// member but the caption is optional: a window without it keeps the default.
class MdiChild {
public:
    virtual ~MdiChild() = default;

    // The window's caption; the command states compare it ("Rosters", "Cheatsheet").
    virtual QString Caption() const = 0;

    virtual bool SupportsSave() const { return false; }
    virtual void Save() {}
    // False when the window cannot be printed or printing failed; the main window then says so.
    virtual bool PrintIt(bool showDialog)
    {
        (void)showDialog;
        return false;
    }
    // False when the window has no spreadsheet export.
    virtual bool DisplayInExcel() { return false; }
};
