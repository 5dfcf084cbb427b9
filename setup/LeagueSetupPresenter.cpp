#include "setup/LeagueSetupPresenter.h"

#include "platform/runtime/Convert.h"
#include "setup/LeagueValues.h"
#include "setup/SetupMessage.h"
#include "setup/SetupNumbers.h"

using SetupNumbers::numberOf;
using SetupNumbers::numberOr0;

LeagueSetupPresenter::LeagueSetupPresenter(SetupServices services, double maxDollarsAllowed)
    : services_(std::move(services)), draftOrder_(*this), maxDollarsAllowed_(maxDollarsAllowed)
{
}

LeagueSetupPresenter::~LeagueSetupPresenter() = default;

void LeagueSetupPresenter::notify()
{
    if (changed_)
        changed_();
}

void LeagueSetupPresenter::Activate()
{
    activated_ = true;
    settings.Refresh();
    notify();
}

void LeagueSetupPresenter::ProgramSettingsChanged()
{
    settings.LoadDialogOptions();
    notify();
}

void LeagueSetupPresenter::txtTeamCount_Change(const QString& text)
{
    txtTeamCount.text = text;
    dirty_ = true;
    WarnKeepersLost(QStringLiteral("the number of fantasy teams"));
}

bool LeagueSetupPresenter::txtTeamCount_Validate()
{
    // The team grid holds at most 50 teams, so that is the box's limit too.
    const bool refused =
        SetupNumbers::RefuseOnLeave(txtTeamCount, QStringLiteral("# Teams"), 1, TeamSelectorPresenter::MaxTeams);
    if (refused)
        notify();
    return refused;
}

void LeagueSetupPresenter::TeamCountChanged(int16_t count)
{
    txtTeamCount_Change(QString::number(count));
    txtTeamCount.accepted = txtTeamCount.text;
    dirtyRequiresReset_ = draftOrderChanged_ = true;
    teams_.InitFantasyTeamsByCount(count, numberOr0(txtDollarsAllowed.text));
    UpdateDraftOrderControl();
    notify();
}

bool LeagueSetupPresenter::txtDollarsAllowed_Validate()
{
    const bool refused =
        SetupNumbers::RefuseOnLeave(txtDollarsAllowed, QStringLiteral("Dollars Allowed"), 1, maxDollarsAllowed_);
    if (refused)
        notify();
    return refused;
}

void LeagueSetupPresenter::txtMinBidValue_Change(const QString& text)
{
    txtMinBidValue.text = text;
    dirty_ = true;
}

bool LeagueSetupPresenter::txtMinBidValue_Validate()
{
    const bool refused = SetupNumbers::RefuseOnLeave(txtMinBidValue, QStringLiteral("Min Bid Value"), 0, 10000);
    if (refused)
        notify();
    return refused;
}

void LeagueSetupPresenter::txtPositionCap_Change(int slot, const QString& text)
{
    positionRows()[size_t(slot)].max.text = text;
    dirty_ = true;
}

bool LeagueSetupPresenter::txtPosition_Validate(int slot)
{
    PositionRow& row = positionRows()[size_t(slot)];
    const bool cancel = SetupNumbers::ValidatePositionBox(row.start, row);
    notify();
    return cancel;
}

bool LeagueSetupPresenter::txtPositionCap_Validate(int slot)
{
    PositionRow& row = positionRows()[size_t(slot)];
    const bool cancel = SetupNumbers::ValidatePositionBox(row.max, row);
    notify();
    return cancel;
}

int32_t LeagueSetupPresenter::GetTotalPositionCount() const
{
    double sum = 0;
    for (const PositionRow& row : positionRows().first(size_t(positionCount_)))
        if (const auto value = numberOf(row.start.text))
            sum = rt::RoundHalfEven(sum + *value);
    return int32_t(sum);
}

void LeagueSetupPresenter::WarnKeepersLost(const QString& what)
{
    if (!activated_ || keepersWarningHeld() || keepersWarned_ || !draftOrder_.HasSelectedKeepers())
        return;
    SetupMessage::Show(QStringLiteral("Changing ") + what +
                           QStringLiteral(" will cause your keepers to be lost.  To prevent loosing your keepers exit "
                                          "out of this screen without saving."),
                       SetupMessage::OkOnly, SetupMessage::Exclamation);
    keepersWarned_ = true;
}

void LeagueSetupPresenter::UpdateTeamNames()
{
    draftOrder_.UpdateTeamNames(teams_.GetFantasyTeams());
}

void LeagueSetupPresenter::UpdateTeamOrder()
{
    draftOrder_.UpdateTeamOrder(teams_.GetFantasyTeams());
}

void LeagueSetupPresenter::TeamRenamedEvent()
{
    if (!loaded_)
        return;
    teams_.FollowStoredNames();
    draftOrder_.UpdateTeamNames(teams_.GetFantasyTeams());
    notify();
}

QString LeagueSetupPresenter::EavLabel() const
{
    return sliderEAV == 1 ? QStringLiteral("Aggressive") : sliderEAV == 2 ? QStringLiteral("Typical")
                                                                          : QStringLiteral("Conservative");
}

void LeagueSetupPresenter::SavePositions(db::Database& db)
{
    const QString table = LeagueValues::sportTable("PositionParameters");
    for (const PositionRow& row : positionRows().first(size_t(positionCount_))) {
        if (row.start.tag.isEmpty())
            continue;
        const double start = numberOr0(row.start.text);
        if (const auto max = row.max.enabled ? numberOf(row.max.text) : std::nullopt)
            db.Execute(QStringLiteral("update ") + table +
                           QStringLiteral(" set maxAllowed=?, maxAllowedCap=? where positionName=?"),
                       {start, *max, row.start.tag});
        else
            db.Execute(QStringLiteral("update ") + table + QStringLiteral(" set maxAllowed=? where positionName=?"),
                       {start, row.start.tag});
    }
}
