/*
 * Test double that keeps the events a grid raises in one list, in the order they arrive. Each
 * handler logs before it runs its optional callback, so events raised from inside a callback come
 * after the one that caused them.
 */
#pragma once

#include "platform/grid/GridListener.h"

#include <QString>
#include <QStringList>

#include <functional>

// Writes each event as a line ("BeforeSort 2 1") and lets a test answer the cancel and order
// arguments.
class RecordingListener : public grid::GridListener {
public:
    QStringList events;
    // While this is empty, cancel keeps the value the caller passed in.
    std::function<bool(int, int)> cancelEdit;
    std::function<bool(int, int)> refuseEdit;
    std::function<void(int, int&)> onBeforeSort;
    std::function<void(int, int)> onAfterEdit;

    void BeforeEdit(int r, int c, bool& cancel) override
    {
        log("BeforeEdit", r, c);
        if (cancelEdit)
            cancel = cancelEdit(r, c);
    }
    void ValidateEdit(int r, int c, bool& cancel) override
    {
        log("ValidateEdit", r, c);
        if (refuseEdit)
            cancel = refuseEdit(r, c);
    }
    void AfterEdit(int r, int c) override
    {
        log("AfterEdit", r, c);
        if (onAfterEdit)
            onAfterEdit(r, c);
    }
    void BeforeSort(int c, int& order) override
    {
        // The order is logged as offered, before onBeforeSort may change it.
        log("BeforeSort", c, order);
        if (onBeforeSort)
            onBeforeSort(c, order);
    }
    void AfterSort(int c, int order) override { log("AfterSort", c, order); }
    // The first three arguments are dropped; the line shows only the last two.
    void AfterRowColChange(int, int, int r, int c) override { log("AfterRowColChange", r, c); }
    void AfterScroll(int, int, int top, int left) override { log("AfterScroll", top, left); }

private:
    void log(const char* name, int a, int b) { events << QStringLiteral("%1 %2 %3").arg(QLatin1String(name)).arg(a).arg(b); }
};
