#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

#include <array>
#include <optional>

class SetupPresenter;

// The football league setup's auction page: the budget, the budget allocation split by position
// group with its total, and the maximum player dollars by group, each filled from the league's
// templates unless set by hand.
class FBAuctionPage {
public:
    explicit FBAuctionPage(SetupPresenter& setup) : setup_(setup) {}

    QString BudgetFrameCaption() const;
    QString DollarFrameCaption() const;
    void dollarField_Change(int group, const QString& text);
    void btnAlloc_Click(const QString& tag, bool up);
    // Autocalc fills the frame from the templates; manual again within the visit brings back the
    // values set by hand before.
    void frameBudgetAllocation_Check(bool manual);
    void frameDollarAllocation_Check(bool manual);
    void ForgetManualValues();
    // Both frames as a league stores them, as the two checks would set them.
    void LoadAllocations(bool manualDollars, bool manualBudget);
    void RefreshAuctionFields();
    void RefreshMaxPlayerDollars(bool format);
    void UpdateAllocationTotal();
    void AutoFillBudgetAllocation(QString& column);
    void AutoFillMaxPlayerDollars(QString& column);
    QString DefaultAutoFillColumn() const;

private:
    // The template settings of every position group with the suffix, "qbratio" say.
    static QStringList groupSettings(const char* suffix);
    void fillBudgetAllocation(const QHash<QString, QString>& values);
    void fillMaxPlayerDollars(const QHash<QString, QString>& values);
    double dollarsAllowedOfLeague() const;
    // A group's maximum dollars and the ratio they give, for a count of starters the caller holds.
    void setDollarField(int group, const QString& text, double starters);

    // A frame's values set by hand: the split or ratio boxes, and the maximum dollars they show.
    struct ManualValues {
        std::array<QString, 7> boxes;
        std::array<QString, 7> dollars;
    };
    ManualValues manualValues(const std::array<int, 7>& boxes) const;
    void putBack(const ManualValues& values, const std::array<int, 7>& boxes, bool withDollars);

    SetupPresenter& setup_;
    std::optional<ManualValues> manualSplit_;
    std::optional<ManualValues> manualRatios_;
};
