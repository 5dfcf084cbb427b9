#pragma once

#include "setup/UserEdits.h"

#include <QHash>
#include <QString>
#include <QStringList>

#include <array>
#include <map>
#include <optional>

class SetupPresenter;

// The football league setup's auction page: the budget, the budget allocation split by position
// group with its total, and the maximum player dollars by group, each filled from the league's
// templates unless set by hand.
//
// The split and the maximum dollars shown follow from the league as loaded and the user's edits:
// the arrows' steps, the dollars typed, the frames' modes and a template chosen. Autocalc shows the
// template column's values for the league's defensive starters, manual the values as loaded (or as
// a template gave them); the steps and dollars made in autocalc count in manual too, those made in
// manual only there. So a frame switched and switched back, or a Start changed and changed back,
// shows what it showed before.
class FBAuctionPage {
public:
    static constexpr int GroupCount = 7;

    explicit FBAuctionPage(SetupPresenter& setup) : setup_(setup) {}

    QString BudgetFrameCaption() const;
    QString DollarFrameCaption() const;
    // A dollar text that is a number of the box's range is the group's maximum; another waits for
    // the box to be left, where it is refused.
    void dollarField_Change(int group, const QString& text);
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
    // The template settings of every position group with the suffix, "qbratio" say.
    static QStringList groupSettings(const char* suffix);
    const QHash<QString, QString>& autoFill(const QString& column);
    double dollarsAllowedOfLeague() const;
    // A group's ratio for a dollar text, and the dollars shown for a ratio, by the league as loaded.
    QString ratioOf(const QString& dollars) const;
    QString dollarsOf(const QString& ratio) const;
    // The frame values a mode starts from: the template's, or the values as loaded, or the fill.
    QString splitBase(int group, bool manual, const QString& column);
    QString ratioBase(int group, bool manual, const QString& column);
    // The last dollars typed count in manual mode, and in autocalc when typed in autocalc.
    static bool typedCounts(const UserEdits<QString, bool>::Edits& typed, bool manual);
    // The dollars a group shows for a ratio that is no typed one.
    QString dollarsShownFor(int group, const QString& ratio) const;

    struct TemplateValues {
        std::array<QString, GroupCount> split;
        std::array<QString, GroupCount> ratio;
        QString column;
    };

    SetupPresenter& setup_;
    bool manualBudgetLoaded_ = false;
    bool manualDollarLoaded_ = false;
    QString columnLoaded_;
    // The arrows' net steps of each group, made in manual and in autocalc.
    std::array<int, GroupCount> manualSteps_{};
    std::array<int, GroupCount> autocalcSteps_{};
    // The dollars typed, each with whether the frame was in autocalc then.
    std::array<UserEdits<QString, bool>, GroupCount> dollarsTyped_;
    std::optional<TemplateValues> template_;
    std::map<QString, QHash<QString, QString>> fills_;
};
