#pragma once

#include <QString>
#include <QStringList>

#include <functional>

// The logic of "Create/Copy League": a new league as a copy of a listed one under a new name.
class NewLeaguePresenter {
public:
    void LoadDir();
    const QStringList& Leagues() const { return leagues_; }
    int selected = 0;
    QString txtNewLeague;
    bool saveAs = false;
    // Hides the dialog once the name passes, so that it is gone before the copy's message.
    std::function<void()> hide;
    QString Caption() const { return saveAs ? QStringLiteral("Save Copy of Current League") : QStringLiteral("Create a New League"); }

    // Save: true when the dialog is done (the league was made, or its copy failed and said so);
    // false when the name was refused and the dialog stays open.
    bool cmdOk_Click();

private:
    QStringList leagues_;
};
