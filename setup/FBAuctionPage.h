#pragma once

#include "setup/UserEdits.h"

#include <QHash>
#include <QString>
#include <QStringList>

#include <array>
#include <map>
#include <optional>
#include <vector>

class SetupPresenter;

// The football league setup's auction page: the budget, the budget allocation split by position
// group with its total, and the maximum player dollars by group, each filled from the league's
// templates unless set by hand.
//
// Each frame shows what follows from the league as loaded and the user's gestures, kept as a run
// of stretches, one per mode the frame was switched to. Autocalc shows the fill of the template
// column, manual the values the frame showed when it was switched there; the arrows step a
// stretch's split and dollars typed replace its maximum dollars. The split's autocalc follows the
// league's defensive starters; the maximum dollars keep the fill they entered autocalc with. A
// frame switched back before anything changed in the stretch, while the stretch before still
// shows what it showed as it was left, returns to the stretch before, so a frame switched and
// switched back, or a Start changed and changed back, shows what it showed before.
class FBAuctionPage {
public:
    static constexpr int GroupCount = 7;

    explicit FBAuctionPage(SetupPresenter& setup) : setup_(setup) {}

    QString BudgetFrameCaption() const;
    QString DollarFrameCaption() const;
    // A dollar text that is a number of the box's range is the group's maximum; another waits for
    // the box to be left, where it is refused.
    void dollarField_Change(int group, const QString& text);
    // The box was left: the next keystroke types anew.
    void dollarField_Left(int group);
    // A dollar text refused: the box shows what it showed before the typing.
    void UndoDollarsTyping(int group);
    // The highest dollars a group's box takes: the league's Dollars Allowed, or the value shown
    // before the typing where a fill gave more.
    double DollarsHigh(int group) const;
    void btnAlloc_Click(const QString& tag, bool up);
    void frameBudgetAllocation_Check(bool manual);
    void frameDollarAllocation_Check(bool manual);
    // A template gives both frames its values, in autocalc.
    void TakeTemplate(const QHash<QString, QString>& values);
    // The league as loaded: both frames as it stores them, its values shown, no edits.
    void LoadAllocations(bool manualDollars, bool manualBudget);
    void TakeLoaded();
    // The boxes show the split and the maximum dollars.
    void Derive();
    void RefreshMaxPlayerDollars(bool format);
    void UpdateAllocationTotal();
    QString DefaultAutoFillColumn() const;
    // The caption a group's dollar box's messages name ("QB Max $").
    static QString DollarCaption(int group);

private:
    using Values = std::array<QString, GroupCount>;
    // One stretch of a frame in one mode. The split's steps the arrows made; the maximum dollars
    // typed.
    struct Stretch {
        bool manual = false;
        // The split a manual stretch steps; the dollars of a maximum-dollars stretch.
        Values base;
        // What the frame showed as the stretch began, and just before, in the stretch before.
        Values entry;
        Values before;
        std::array<int, GroupCount> steps{};
        std::array<UserEdits<QString, bool>, GroupCount> typed;
    };
    using Stretches = std::vector<Stretch>;

    // The template settings of every position group with the suffix, "qbratio" say.
    static QStringList groupSettings(const char* suffix);
    const QHash<QString, QString>& autoFill(const QString& column);
    double dollarsAllowedOfLeague() const;
    // A group's ratio for a dollar text, and the dollars shown for a ratio, by the league as loaded.
    QString ratioOf(const QString& dollars) const;
    QString dollarsOf(const QString& ratio) const;
    // What autocalc fills a group with for a template column: the template's values, the values as
    // loaded where the league was stored in autocalc with that column, else the column's.
    QString autoSplit(int group, const QString& column);
    QString autoDollars(int group, const QString& column);
    QString splitShown(const Stretch& stretch, int group, const QString& column);
    static QString dollarsShown(const Stretch& stretch, int group, const UserEdits<QString, bool>::Edits& typed);
    // The ratio stored for the dollars a group shows.
    QString ratioFor(int group, const QString& dollars) const;
    Values splitValues(const Stretch& stretch, const QString& column);
    static Values dollarValues(const Stretch& stretch);
    // A frame switched to a mode: back to the stretch before where nothing changed since it was
    // left, else a new stretch that starts from what the frame shows.
    void switchFrame(Stretches& frame, bool manual, bool split);

    struct TemplateValues {
        Values split;
        Values ratio;
        QString column;
    };

    SetupPresenter& setup_;
    bool manualBudgetLoaded_ = false;
    bool manualDollarLoaded_ = false;
    QString columnLoaded_;
    Stretches split_;
    Stretches dollars_;
    std::optional<TemplateValues> template_;
    std::map<QString, QHash<QString, QString>> fills_;
};
