#pragma once

#include "common/VersionFile.h"

#include <QString>

#include <vector>

class HttpFilePresenter;

// The program step of the web update's check: when the data-file host offers a newer version (or
// the user forces it), the program build, the companion jar and a fresh comm database are
// downloaded and checked against the host's version file, put in place together, and the user is
// asked whether to install now, which starts the updater.
class ProgramUpdate {
public:
    explicit ProgramUpdate(HttpFilePresenter& window);

    // True when the user chose to install now and the updater started.
    bool CheckProgramUpdate(bool force, bool alternative);
    // Records the version (and the waiting files' sizes and hashes for the updater), asks, and
    // starts the updater; true when it started.
    bool OfferInstall(const QString& newVersion);

private:
    struct Download {
        QString remotePath;  // below the season's folder on the host
        QString localName;   // in the data folder
        QString errorPrefix;
        bool needsChecksum;
    };

    bool fail(const QString& message);
    bool download(const Download& file, const QString& hostVersionFile, bool cancelIsItsOwn);
    void removeTemporaries();
    QString dataPath(const QString& name) const;
    QString temporaryPath(const QString& name) const;

    HttpFilePresenter& window_;
    std::vector<Download> downloads_;
    std::vector<VersionFile::Entry> verified_;
};
