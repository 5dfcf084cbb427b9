#include "details/topProjCtl.h"

#include "common/Edition.h"
#include "league/Converters.h"
#include "league/LeagueInfo.h"
#include "shell/AppEventListener.h"

namespace {

constexpr int historicalTab = 0;
constexpr int impactTab = 1;
constexpr int forecasterTab = 2;

}  // namespace

// The host hears a roster clear itself, so that no pane keeps the totals from before it; the
// drafting events reach it through the projections window.
class topProjCtl::Events : public AppEventListener {
public:
    explicit Events(topProjCtl& host) : host_(host) {}
    void RosterClearedEvent() override { host_.RosterClearedEvent(); }

private:
    topProjCtl& host_;
};

topProjCtl::topProjCtl() : events_(std::make_unique<Events>(*this))
{
    initialising_ = true;
    index_ = -1;
    frmHistorical = std::make_unique<PaneProjHistorical>();
    frmHistorical->mainControl = this;
    frmHistorical->Load();
    insertTab(QStringLiteral("Historical"));
    tabs_.back().toolTip = QStringLiteral("Draft Impact of Players as they relate to your Team");
    if (Edition::IsBaseball()) {
        frmImpact = std::make_unique<PaneProjImpact>();
        frmImpact->mainControl = this;
        frmImpact->Load();
        insertTab(QStringLiteral("Impact"));
        frmForecaster = std::make_unique<PaneProjForecaster>();
        frmForecaster->mainControl = this;
        insertTab(QStringLiteral("Forecaster"));
    }
    select(historicalTab);
    RefreshPaintManager();
    initialising_ = false;
}

topProjCtl::~topProjCtl() = default;

void topProjCtl::insertTab(const QString& caption)
{
    tabs_.push_back({caption, 1, QString(), true});
    // The tab control selects its first tab as it arrives; that report is ignored while building.
    if (selected_ < 0)
        TabSwitched(int(tabs_.size()) - 1);
}

void topProjCtl::changed() const
{
    if (tabsChanged_)
        tabsChanged_();
}

void topProjCtl::RefreshPaintManager()
{
    paintManager_.appearance = 3;
    paintManager_.oneNoteColors = true;
    changed();
}

void topProjCtl::select(int position)
{
    if (position < 0 || position >= int(tabs_.size()) || !tabs_[size_t(position)].visible)
        return;
    TabSwitched(position);
}

void topProjCtl::ChangeTab(const QString& name)
{
    if (name == QLatin1String("Impact"))
        select(impactTab);
    else if (name == QLatin1String("Forecaster"))
        select(forecasterTab);
    else if (name == QLatin1String("Historical"))
        select(historicalTab);
}

void topProjCtl::TabSwitched(int position)
{
    if (position == selected_ || position < 0 || position >= int(tabs_.size()))
        return;
    selected_ = position;
    changed();
    if (!initialising_ && index_ >= 0)
        ChangePlayer(index_, row_);
}

void topProjCtl::showForecaster(bool visible)
{
    if (int(tabs_.size()) <= forecasterTab || tabs_[forecasterTab].visible == visible)
        return;
    tabs_[forecasterTab].visible = visible;
    // A hidden tab cannot stay selected; the history tab takes its place.
    if (!visible && selected_ == forecasterTab)
        selected_ = historicalTab;
    changed();
}

void topProjCtl::Setup(int16_t playerType)
{
    frmHistorical->SetupAdvancedGrid(playerType);
    if (Edition::IsBaseball())
        showForecaster(League().InSeason() <= 0);
}

void topProjCtl::DisplayLastPlayer()
{
    if (index_ < 0)
        index_ = 0;
    if (row_ <= 0)
        row_ = 1;
    ChangePlayer(index_, row_);
}

QString topProjCtl::selectedCaption() const
{
    return selected_ >= 0 ? tabs_[size_t(selected_)].caption : QString();
}

void topProjCtl::ChangePlayer(int16_t index, int32_t row)
{
    show(index, row);
    index_ = index;
    row_ = row;
}

void topProjCtl::show(int16_t index, int32_t row)
{
    if (Edition::IsBaseball())
        showForecaster(League().InSeason() < 1);
    const QString caption = selectedCaption();
    if (caption == QLatin1String("Historical"))
        frmHistorical->ChangePlayerOnAdvancedGrid(index, row);
    else if (caption == QLatin1String("Impact"))
        frmImpact->ChangePlayerSelected(index, row);
    else if (caption == QLatin1String("Forecaster"))
        frmForecaster->ChangePlayerSelected(index, row);
}

void topProjCtl::DisplayFGAdvanced(const db::Recordset& rs, int16_t index, int32_t playerId, const QString& pos,
                                   const QString& field)
{
    if (selected_ >= 0 && tabs_[size_t(selected_)].caption == QLatin1String("Historical"))
        frmHistorical->DisplayFGAdvanced(rs, index, playerId, pos, field);
}

void topProjCtl::Resize()
{
    frmHistorical->Resize();
    if (Edition::IsBaseball()) {
        frmForecaster->Resize();
        frmImpact->Resize();
    }
}

// A pick shows the pane in view for the picked player's type without a player, and a cleared
// draft shows the window's player again. The window's player stays remembered, for the next tab.
// The impact pane hears the picks and the clear itself: told again, it would take a row for its
// player, which the list may show in another place by then.
void topProjCtl::passOn(int16_t index, int32_t row)
{
    if (selectedCaption() != QLatin1String("Impact"))
        show(index, row);
}

void topProjCtl::PlayerDraftedEvent(AppEventClass& appEvent)
{
    passOn(Converters::PlayerTypeFromPosition(appEvent.position), -1);
}

void topProjCtl::PlayerUnDraftedEvent(AppEventClass& appEvent)
{
    passOn(Converters::PlayerTypeFromPosition(appEvent.position), -1);
}

void topProjCtl::RosterClearedEvent()
{
    if (index_ >= 0)
        passOn(index_, row_);
}
