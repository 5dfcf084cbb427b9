/*
 * Turns clicks and slider moves on the options page into changes of the shared setup presenter,
 * which holds the values; the page itself keeps only the split guard. The plain handlers store a
 * value, mark the setup changed and notify, while a new draft type also reshapes the draft and
 * derives the money again. Order matters there, because the scoring system step reads the draft
 * type just chosen.
 */
#include "setup/BBOptionsPage.h"

#include "setup/BBSetupPresenter.h"

#include <algorithm>

namespace {

const QString auction = QStringLiteral("Auction");

}  // namespace

QString BBOptionsPage::HittingLabel() const
{
    // Only %1 is replaced and the second % stays, so 65 gives "Hitting (65%):".
    return QStringLiteral("Hitting (%1%):").arg(setup_.sliderHittingSplit);
}

QString BBOptionsPage::PitchingLabel() const
{
    return QStringLiteral("Pitching (%1%):").arg(setup_.sliderPitchingSplit);
}

QString BBOptionsPage::InflationLabel() const
{
    return QStringLiteral("Inflation (%1%):").arg(setup_.sliderInflation);
}

void BBOptionsPage::sliderEAV_Click(int value)
{
    setup_.sliderEAV = std::clamp(value, 1, 3);
    setup_.dirty_ = true;
    setup_.notify();
}

void BBOptionsPage::sliderHittingSplit_Change(int value)
{
    if (splitGuard_)
        return;
    // The guard turns away a nested slider event while the pair is being set. A value of 130 is
    // held to 100 and leaves pitching 0.
    splitGuard_ = true;
    setup_.sliderHittingSplit = std::clamp(value, 0, 100);
    setup_.sliderPitchingSplit = 100 - setup_.sliderHittingSplit;
    splitGuard_ = false;
    setup_.dirty_ = true;
    setup_.notify();
}

void BBOptionsPage::sliderPitchingSplit_Change(int value)
{
    if (splitGuard_)
        return;
    splitGuard_ = true;
    setup_.sliderPitchingSplit = std::clamp(value, 0, 100);
    setup_.sliderHittingSplit = 100 - setup_.sliderPitchingSplit;
    splitGuard_ = false;
    setup_.dirty_ = true;
    setup_.notify();
}

void BBOptionsPage::sliderInflation_Scroll(int value)
{
    setup_.sliderInflation = value;
    setup_.dirty_ = true;
    setup_.notify();
}

void BBOptionsPage::ChooseDraftType(const QString& type)
{
    // The style in force chosen again changes nothing.
    if (type == setup_.btnDraftType.caption) {
        setup_.notify();
        return;
    }
    // An auction chosen here ticks "Auction Style Drafting" with its money.
    if (type == auction)
        setup_.auctionBoxCleared_ = false;
    setup_.reshapeDraft(QStringLiteral("this setting"), [&] { setup_.SetDraftTypeChoice(type); });
    // Sets auctionStyle from the new caption, so it has to follow the choice above.
    setup_.ApplyScoringSystem();
    setup_.deriveMoney();
    setup_.notify();
}

void BBOptionsPage::ChooseAdpType(const QString& vendor)
{
    setup_.btnAdpType.Choose(vendor);
    setup_.dirty_ = true;
    setup_.notify();
}

void BBOptionsPage::ChooseCheatsheetDisplay(const QString& option)
{
    setup_.chooseDisplay(setup_.displayChoices_[0], option);
    setup_.dirty_ = true;
    setup_.notify();
}

void BBOptionsPage::ChooseRankDisplay(const QString& option)
{
    setup_.chooseDisplay(setup_.displayChoices_[1], option);
    setup_.dirty_ = true;
    setup_.notify();
}

void BBOptionsPage::btnResetDefaults_Click()
{
    setup_.chkAutoInflation = 0;
    setup_.sliderInflation = 0;
    // Goes through the handler, so pitching becomes 35 as well.
    sliderHittingSplit_Change(65);
    setup_.txtPositionElig_Change(QStringLiteral("20"));
    setup_.txtMinBidValue_Change(QStringLiteral("1"));
    setup_.dirty_ = setup_.dirtyRequiresReset_ = true;
    // Comes last so that its notify follows all the defaults set above.
    sliderEAV_Click(2);
}
