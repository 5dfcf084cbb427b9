#pragma once

#include "common/ProgressService.h"

#include <QPoint>
#include <QRect>
#include <QSize>

class ProgressWindow;

// The logic of the progress window: bar, captions, Cancel and the long-operation guard. Without a
// window it keeps the same state and guard and shows nothing.
class ProgressPresenter : public ProgressService {
public:
    explicit ProgressPresenter(ProgressWindow* window = nullptr) : window_(window) {}

    void EnableCancel(bool enabled) override;
    bool EnableCancel() const override { return cancelEnabled_; }
    void start(const QString& caption, const QString& cancelCaption) override;
    void StopIt() override;
    void Value(double fraction) override;
    double GetValue() const override { return bar_ / 100.0; }
    bool Cancelled() const override { return cancelled_; }
    bool Running() const override;

    // The window's Cancel button. The guard stays on: the operation ends it when it stops.
    void CancelPressed();
    // The user's close request: Cancel while Cancel is enabled, else nothing. The window never
    // closes on it.
    void CloseRequested();

    // Centred horizontally over the owner, top at a third of the owner's height.
    static QPoint LoadPlace(const QRect& owner, const QSize& own);

private:
    void setBar(int value);
    void hide();

    ProgressWindow* window_;
    bool loaded_ = false;
    bool cancelled_ = false;
    bool cancelEnabled_ = true;
    int bar_ = 0;
};
