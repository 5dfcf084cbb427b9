#pragma once

#include "online/HttpFilePresenter.h"
#include "online/HttpFileWindow.h"

#include <QStringList>

// The web update window's seam for tests: counts closes and hides and keeps every status text the
// presenter showed, in order.
class RecordingWindow : public HttpFileWindow {
public:
    void ShowState() override
    {
        if (presenter && (statuses.isEmpty() || statuses.back() != presenter->status()))
            statuses << presenter->status();
    }
    void CloseWindow() override { ++closes; }
    void HideWindow() override { ++hides; }

    const HttpFilePresenter* presenter = nullptr;
    QStringList statuses;
    int closes = 0;
    int hides = 0;
};
