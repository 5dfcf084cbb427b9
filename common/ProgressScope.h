#pragma once

#include <QString>

class ProgressService;

// Runs one long operation under the progress window: starts it with the operation's captions and
// whether it can be cancelled, and stops it and enables Cancel again on every way out.
class ProgressScope {
public:
    ProgressScope(ProgressService& progress, const QString& caption, bool canCancel = true,
                  const QString& cancelCaption = QStringLiteral("Cancel"));
    ~ProgressScope();

    ProgressScope(const ProgressScope&) = delete;
    ProgressScope& operator=(const ProgressScope&) = delete;

private:
    ProgressService& progress_;
};
