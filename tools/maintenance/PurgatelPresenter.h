#pragma once

#include <QString>

// The logic of the delete tool's window: after "Are you sure?" it deletes the leagues, databases
// and data files of the running edition's data folder for the season, then the folder itself,
// and reports what could not be deleted. Nothing outside that one folder is touched.
class PurgatelPresenter {
public:
    explicit PurgatelPresenter(QString documentsFolder);

    // "Football 2016" ("Baseball 2016").
    QString FrameCaption() const;
    QString DataFolder() const;
    // True when the program ends afterwards; false leaves the window open (the user said No, or
    // the main program still runs).
    bool cmdDelete_Click();

    static const QString Caption;

private:
    bool folderUsable() const;
    QString remainingFiles(int& count) const;

    QString documentsFolder_;
};
