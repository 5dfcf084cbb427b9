#pragma once

#include <QString>

class BBSetupPresenter;

// The baseball league setup's auction and other settings page: the value, split and inflation
// sliders with their labels, the draft type, ADP vendor and display choices, and the page's
// defaults. Keeps the hitting and pitching sliders at 100 % together.
class BBOptionsPage {
public:
    explicit BBOptionsPage(BBSetupPresenter& setup) : setup_(setup) {}

    QString HittingLabel() const;
    QString PitchingLabel() const;
    QString InflationLabel() const;
    void sliderEAV_Click(int value);
    void sliderHittingSplit_Change(int value);
    void sliderPitchingSplit_Change(int value);
    void sliderInflation_Scroll(int value);
    void ChooseDraftType(const QString& type);
    void ChooseAdpType(const QString& vendor);
    void ChooseCheatsheetDisplay(const QString& option);
    void ChooseRankDisplay(const QString& option);
    void btnResetDefaults_Click();

private:
    BBSetupPresenter& setup_;
    bool splitGuard_ = false;
};
