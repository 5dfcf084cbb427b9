#pragma once

#include <QString>

class SetupPresenter;

// The football league setup's auction page: the budget, the budget allocation split by position
// group with its total, and the maximum player dollars by group, each filled from the league's
// templates unless set by hand.
class FBAuctionPage {
public:
    explicit FBAuctionPage(SetupPresenter& setup) : setup_(setup) {}

    QString BudgetFrameCaption() const;
    QString DollarFrameCaption() const;
    void txtDollarsAllowed_Change(const QString& text);
    void dollarField_Change(int group, const QString& text);
    void btnAlloc_Click(const QString& tag, bool up);
    void frameBudgetAllocation_Check(bool manual);
    void frameDollarAllocation_Check(bool manual);
    void RefreshAuctionFields();
    void RefreshMaxPlayerDollars(bool format);
    void UpdateAllocationTotal();
    void AutoFillBudgetAllocation(QString& column);
    void AutoFillMaxPlayerDollars(QString& column);
    QString DefaultAutoFillColumn() const;

private:
    double dollarsAllowedOfLeague() const;

    SetupPresenter& setup_;
};
