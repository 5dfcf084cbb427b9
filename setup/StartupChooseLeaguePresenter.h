#pragma once

#include <QString>
#include <QStringList>

// The logic of the start-up league chooser "Multiple League Startup": it lists the leagues, can
// delete one, and leaves the chosen league in AppDefaultsClass for start-up to open.
class StartupChooseLeaguePresenter {
public:
    enum class Outcome {
        Stay,    // the chooser stays open
        Chosen,  // the chooser closes; start-up opens the league AppDefaultsClass names
        End,     // the program ends after an error (its status is 1)
    };

    // Fills the list and selects the league used last (the default league when there is none);
    // Delete disabled.
    void LoadDir();
    const QStringList& leagues() const { return leagues_; }
    int selected() const { return selected_; }
    bool deleteEnabled() const { return deleteEnabled_; }

    // A click on an entry (-1: none).
    void Click(int index);
    void Delete();
    Outcome Select();

private:
    QStringList leagues_;
    int selected_ = -1;
    bool deleteEnabled_ = false;
};
