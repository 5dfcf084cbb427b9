/*
 * Writes the calls that act on the window into one list, so that a test can check their order as
 * well as their presence. Questions about its state read plain flags and leave no entry.
 */
#pragma once

#include "shell/ProjectionsWindow.h"

#include <QStringList>

#include <functional>

// A projections window that records the members the shell calls, in order.
class FakeProjectionsWindow : public ProjectionsWindow {
public:
    void Show() override { note("Show"), visible = true; }
    void Hide() override { note("Hide"), visible = false; }
    bool IsVisible() const override { return visible; }
    bool IsMaximized() const override { return maximized; }
    void Maximize() override { note("Maximize"), maximized = true; }
    void BringToFront() override { note("BringToFront"); }
    QString Caption() const override { return QStringLiteral("Projections"); }
    // A flag and not a counter: one UnFreeze undoes two calls of Freeze.
    void Freeze() override { note("Freeze"), isFrozen = true; }
    void UnFreeze() override { note("UnFreeze"), isFrozen = false; }
    bool frozen() const override { return isFrozen; }
    void Recalc() override { note("Recalc"); }
    void FormInitialize(bool recalc) override
    {
        // The argument is part of the entry, so a test has to look for the whole text, such as
        // "FormInitialize(true)".
        note(recalc ? "FormInitialize(true)" : "FormInitialize(false)");
        // The hook runs after the entry is made, so calls it causes stand later in the list. It
        // may be left empty, hence the test before the call.
        if (onFormInitialize)
            onFormInitialize();
    }
    void redraw() override { note("redraw"); }
    void Refresh() override { note("Refresh"); }
    void SortAndResizeGrids() override { note("SortAndResizeGrids"); }
    void SortLists() override { note("SortLists"); }
    void ResetSortColPositions() override { note("ResetSortColPositions"); }
    void NewCalcType() override { note("NewCalcType"); }
    void CheckSaveChanges(bool& cancel) override
    {
        note("CheckSaveChanges");
        // Written in both cases, so an earlier value of the caller's flag does not survive.
        cancel = cancelSave;
    }
    void DisplayLastPlayer() override { note("DisplayLastPlayer"); }
    void HideChooseColumns() override { note("HideChooseColumns"); }
    void LocatePlayer(const QString& playerId) override
    {
        note("LocatePlayer");
        located << playerId;
    }

    // Grows until a test clears it.
    QStringList calls;
    QStringList located;
    bool visible = false;
    bool maximized = false;
    bool isFrozen = false;
    bool cancelSave = false;
    std::function<void()> onFormInitialize;

private:
    int note(const char* call)
    {
        calls << QString::fromLatin1(call);
        return 0;
    }
};
