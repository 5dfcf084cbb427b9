#include "mockdraft/MockDraftPresenter.h"

#include "common/AppDefaultsClass.h"
#include "common/Edition.h"
#include "common/ErrorLog.h"
#include "common/MessageService.h"
#include "common/ProgramOptions.h"
#include "common/ProgressService.h"
#include "common/PumpPace.h"
#include "common/Shared.h"
#include "draft/CurrentPick.h"
#include "draft/DraftLookups.h"
#include "draft/DraftWindows.h"
#include "draft/Keepers.h"
#include "draft/RosterBoardGrid.h"
#include "draft/RosterBoardWindow.h"
#include "draft/RosterList.h"
#include "draftroom/DraftRoomHost.h"
#include "gridui/PercentileColors.h"
#include "gridui/PlayerNotes.h"
#include "league/Converters.h"
#include "league/DraftMoney.h"
#include "league/DraftRoster.h"
#include "league/LeagueInfo.h"
#include "league/TeamClass.h"
#include "link/Comm.h"
#include "mockdraft/DraftIntell.h"
#include "mockdraft/MockCandidates.h"
#include "mockdraft/MockDraftSettings.h"
#include "mockdraft/MockDraftTexts.h"
#include "platform/grid/RedrawScope.h"
#include "platform/runtime/Convert.h"
#include "platform/runtime/Error.h"
#include "platform/runtime/Format.h"
#include "playermenu/PlayerPopupMenu.h"
#include "players/ColumnIndexes.h"
#include "players/InSeasonModule.h"
#include "players/NoBaselineVam.h"
#include "players/PlayerModule.h"
#include "players/PlayerS.h"
#include "shell/HourglassScope.h"
#include "shell/SetupForm.h"

#include <QHash>

#include <algorithm>
#include <array>
#include <bit>
#include <optional>

namespace {

// fgDrafted
enum Drafted : int { dNumber, dRound, dTeam, dPos, dPlayer, dADP, dFP, dDollar, dEAV, dVAM, dMaxBid, draftedCols };
constexpr std::array<const char*, draftedCols> draftedHeaders{"#",   "Round", "Team", "POS", "Player", "ADP",
                                                              "FP",  "$",     "EAV$", "VAM", "Max Bid"};
// fgIntell
enum Intel : int { iRK, iPlayerId, iPlayer, iPos, iADP, iVAM, iEAV, iFP, iBye, iPercentile, iDollar, intelCols };
constexpr std::array<const char*, intelCols> intelHeaders{"RK",  "playerId", "PLAYER", "POS",        "ADP", "VAM",
                                                          "EAV$", "FP",      "Bye",    "Percentile", "$"};
// The columns an intel row's texts and numbers fill.
constexpr std::array<int, 3> intelTextCols{iPlayerId, iPlayer, iPos};
constexpr std::array<int, 5> intelNumberCols{iPercentile, iADP, iFP, iVAM, iEAV};

const QString dollarKey = QStringLiteral("reportsDollarPlaces");
const QString vamText = QStringLiteral("VAM");
const QString vamBudgetText = QStringLiteral("VAM Budget");

bool isFantasy()
{
    return rt::CStr(League().val(QStringLiteral("fantasySystem"))) == QLatin1String("fantasy");
}

// A whole-dollar digit that always shows: no money left reads "$0", never a lone "$".
QString dollarFormat()
{
    return DraftModule::GetDollarFormat(QStringLiteral("0"), dollarKey);
}

void pumpEvents()
{
    DraftEngineWindows().PumpEvents();
}

// A load step that fails leaves its controls as they were; the load goes on.
template <class Step>
void tolerant(Step step)
{
    try {
        step();
    } catch (const rt::Error& error) {
        Calculations::WriteErrorLog(QStringLiteral("Drafting: load"), error);
    }
}

FactorMenuItem* findItem(std::vector<FactorMenuItem>& menu, const QString& text)
{
    auto it = std::find_if(menu.begin(), menu.end(), [&](const FactorMenuItem& item) { return item.text == text; });
    return it == menu.end() ? nullptr : &*it;
}

QString cellText(const PlayerS& table, int32_t record, const QString& key)
{
    const int32_t column = table.ColIndex(key);
    return column >= 0 ? table.TextMatrixRawRow(record, column) : QString();
}

double cellNumber(const PlayerS& table, int32_t record, const QString& key)
{
    const int32_t column = table.ColIndex(key);
    return column >= 0 ? table.NumberRawRow(record, column) : 0.0;
}

// The drafted list's Max Bid figure of a team: the highest bid it can still make, in baseball no more
// than the money it has left.
double maxBidFigure(const TeamClass& team)
{
    double figure = team.MaxBid();
    if (Edition::IsBaseball())
        figure = std::min(figure, team.budget() - team.SpentHitting() - team.SpentPitching());
    return figure;
}

// The price the board holds for the pick in the slot the record names, of which the team's figures
// are made; none when the record names no slot of the board.
std::optional<double> slotPrice(const AppEventClass& record, int32_t teamNumber)
{
    const grid::GridModel* board = RosterBoard::Grid();
    const int32_t col = DraftModule::GetRosterCol(teamNumber, DraftModule::fieldCost);
    if (!board || record.rosterRow < DraftModule::kFirstSlotRow || record.rosterRow >= board->Rows() ||
        col >= board->Cols())
        return std::nullopt;
    return rt::ParseNumber(board->TextMatrix(record.rosterRow, col)).value_or(0);
}

// Whether a pick other than a keeper has been made.
bool draftUnderWay()
{
    DraftModule::GetRosterList();
    for (int32_t i = 0; i < gRosterListCount && i < int32_t(gRosterList.size()); ++i)
        if (!League().isKeeper(gRosterList[size_t(i)].playerId))
            return true;
    return false;
}

// The window's logic while it exists: the settings screens reach its recalculate box.
MockDraftPresenter* openWindow = nullptr;

}  // namespace

MockDraftPresenter::MockDraftPresenter()
    : intelWidths_({iRK, iPlayerId, iPlayer, iADP, iVAM, iEAV, iBye, iPercentile, iDollar}),
      draftedWidths_({dNumber, dRound, dTeam, dPos, dPlayer, dADP, dFP, dDollar, dEAV, dVAM, dMaxBid}),
      run_(this, *this)
{
    fgIntell_.AddListener(this);
    for (const QString& key : {askMe, vamSwitch, cheapPlayer, recalc, favorStarters})
        c_.checks[key] = 0;
    c_.boxes.midTier = QStringLiteral("35");
    openWindow = this;
}

MockDraftPresenter::~MockDraftPresenter()
{
    PumpPace::Forget(this);
    if (openWindow == this)
        openWindow = nullptr;
}

void MockDraftPresenter::RecalcOptionStored()
{
    if (!openWindow)
        return;
    openWindow->c_.checks[recalc] = MockDraftSettings::ReadCheckBox(recalc, 1);
    openWindow->changed();
}

int MockDraftPresenter::check(const QString& key) const
{
    auto it = c_.checks.find(key);
    return it == c_.checks.end() ? 0 : it->second;
}

void MockDraftPresenter::changed()
{
    if (changed_)
        changed_();
}

QString MockDraftPresenter::leagueName() const
{
    return AppDefaults().leagueName();
}

int32_t MockDraftPresenter::DefaultPicks()
{
    return MockDraftSettings::DefaultPickCount(League().TotalStartersCount(),
                                               rt::CLng(League().val(QStringLiteral("NumberTeams"))));
}

QString MockDraftPresenter::RoundPickText(int32_t draftOrder, int32_t teams)
{
    const int32_t pick = ((draftOrder - 1) % teams + teams) % teams + 1;
    const int32_t round = (draftOrder - pick) / teams + 1;
    return QStringLiteral("R%1 P%2").arg(round).arg(pick);
}

ChooserOptions MockDraftPresenter::Options() const
{
    ChooserOptions options;
    options.myFactorCaption = c_.factorCaption;
    options.vamSwitch = check(vamSwitch) == 1;
    options.favourStarters = check(favorStarters) == 1;
    return options;
}

// ---- load

void MockDraftPresenter::Load()
{
    HourglassScope busy;
    mockRunning_ = false;
    pumpEvents();
    c_.recalcShown = Edition::IsBaseball();
    setupDraftedList();
    StyleGrids();
    InitDraftState();
    tolerant([&] { startCaption(); });
    tolerant([&] {
        c_.factorCaption = MockDraftSettings::ReadFactor();
        if (DraftModule::IsAuctionDraft() && c_.factorCaption == vamText)
            c_.factorCaption = vamBudgetText;
    });
    tolerant([&] { buildFactorMenus(); });
    tolerant([&] {
        c_.switchCaption = !Edition::IsBaseball() ? QStringLiteral("Switch to FP after              picks")
                                                 : QStringLiteral("Switch to Scoring Value/EAV$ after          picks");
    });
    tolerant([&] {
        c_.checks[vamSwitch] = MockDraftSettings::ReadCheckBox(vamSwitch, 1);
        c_.checks[cheapPlayer] = MockDraftSettings::ReadCheckBox(cheapPlayer, 0);
        c_.checks[recalc] = MockDraftSettings::ReadCheckBox(recalc, 1);
        c_.checks[askMe] = MockDraftSettings::ReadCheckBox(askMe, 1);
        c_.checks[favorStarters] = MockDraftSettings::ReadCheckBox(favorStarters, 1);
    });
    tolerant([&] { loadPickBoxes(); });
    tolerant([&] {
        c_.boxes.midTier = QString::number(
            MockDraftSettings::ReadLeagueNumber(leagueName(), QStringLiteral("MidTier"), 35));
    });
    acceptBoxes();
    tolerant([&] {
        c_.vamSwitchShown = Edition::IsBaseball() && c_.factorCaption == vamText;
        c_.midTierShown = c_.factorCaption == vamBudgetText;
    });
    tolerant([&] { showAuctionColumns(); });
    tolerant([&] { RefreshMockDraft(); });
    pumpEvents();
    c_.tab = 0;
    tolerant([&] { SetFactorTooltip(); });
    changed();
}

void MockDraftPresenter::setupDraftedList()
{
    fgDrafted_.SetCols(draftedCols);
    fgDrafted_.SetRows(1);
    fgDrafted_.SetFixedRows(1);
    fgDrafted_.SetFixedCols(0);
    for (int col = 0; col < draftedCols; ++col) {
        fgDrafted_.SetTextMatrix(0, col, QLatin1String(draftedHeaders[size_t(col)]));
        fgDrafted_.SetColKey(col, QLatin1String(draftedHeaders[size_t(col)]));
    }
    for (int col : {dDollar, dEAV, dMaxBid})
        fgDrafted_.SetColFormat(col, dollarFormat());
    fgDrafted_.SetColNoValue(dVAM, NoBaselineVam);
    fgDrafted_.SetColHidden(dDollar, true);
    fgDrafted_.SetColHidden(dFP, !isFantasy());
    fgIntell_.SetCols(intelCols);
    fgIntell_.SetRows(1);
    fgIntell_.SetFixedRows(1);
    fgIntell_.SetFixedCols(0);
}

void MockDraftPresenter::StyleGrids()
{
    using grid::CellSetting;
    for (grid::GridModel* g : {&fgDrafted_, &fgIntell_}) {
        g->SetCell(CellSetting::BackColor, 0, 0, 0, g->Cols() - 1, rt::Variant(int32_t(0x99CCFF)));
        g->SetCell(CellSetting::FontBold, 0, 0, 0, g->Cols() - 1, rt::Variant(true));
    }
    // Centred, left and right, all vertically centred.
    for (int col : {dRound, dTeam})
        fgDrafted_.SetColAlignment(col, 4);
    fgDrafted_.SetColAlignment(dPos, 1);
    for (int col : {dPlayer, dMaxBid})
        fgDrafted_.SetColAlignment(col, 7);
    fgDrafted_.AutoSize(0, draftedCols - 1);
    fgIntell_.AutoSize(0, intelCols - 1);
}

void MockDraftPresenter::InitDraftState()
{
    run_.setCurrentTeamNumber(DraftModule::GetCurrentTeamNumber());
    startCaption();
}

void MockDraftPresenter::startCaption()
{
    // It resumes a draft under way and starts one that holds only its keepers; with no pick left
    // there is nothing for it to do.
    c_.startEnabled = MockDraftRun::PicksLeft();
    c_.startStopCaption = c_.startEnabled && draftUnderWay() ? QStringLiteral("Resume Mock Draft")
                                                             : QStringLiteral("Start Mock Draft");
}

void MockDraftPresenter::buildFactorMenus()
{
    const bool auction = DraftModule::IsAuctionDraft();
    c_.factorMenu = {{vamText, !auction, false},
                     {vamBudgetText, auction, false},
                     {QStringLiteral("EAV"), true, false},
                     {QStringLiteral("ADP"), true, false}};
    checkFactorItem(c_.factorMenu, c_.factorCaption);
    UpdateStrategyControls();
    if (isFantasy())
        c_.factorMenu.push_back({QStringLiteral("FP"), true, c_.factorCaption == QLatin1String("FP")});
    c_.oppFactorMenu = {{vamText, true, false},
                        {QStringLiteral("EAV"), auction, false},
                        {QStringLiteral("ADP"), true, true}};
    c_.oppFactorCaption = QStringLiteral("ADP");
    if (isFantasy())
        c_.oppFactorMenu.push_back({QStringLiteral("FP"), true, false});
}

void MockDraftPresenter::checkFactorItem(std::vector<FactorMenuItem>& menu, const QString& caption)
{
    for (FactorMenuItem& item : menu)
        item.checked = item.text == caption;
}

void MockDraftPresenter::loadPickBoxes()
{
    const int32_t picks = DefaultPicks();
    c_.boxes.picks = QString::number(MockDraftSettings::ReadLeagueNumber(leagueName(), QStringLiteral("PickMock"), picks));
    c_.boxes.midTierPicks =
        QString::number(MockDraftSettings::ReadLeagueNumber(leagueName(), QStringLiteral("MidTierPick"), picks));
    acceptBoxes();
}

void MockDraftPresenter::showAuctionColumns()
{
    const bool auction = DraftModule::IsAuctionDraft();
    fgDrafted_.SetColHidden(dMaxBid, !auction);
    fgDrafted_.SetColHidden(dEAV, !auction);
}

void MockDraftPresenter::UpdateStrategyControls()
{
    if (FactorMenuItem* item = findItem(c_.factorMenu, vamText))
        item->offered = !DraftModule::IsAuctionDraft();
    if (c_.factorCaption == vamText) {
        // Football never switches, so its switch stays hidden.
        c_.vamSwitchShown = Edition::IsBaseball();
        c_.checks[vamSwitch] = 1;
        c_.midTierShown = false;
    } else if (c_.factorCaption == vamBudgetText) {
        c_.vamSwitchShown = false;
        c_.checks[vamSwitch] = 0;
        c_.midTierShown = true;
    } else {
        c_.midTierShown = false;
    }
}

void MockDraftPresenter::SetFactorTooltip()
{
    const QString& caption = c_.factorCaption;
    if (caption == vamText)
        c_.factorTooltip = Converters::WrapText(MockDraftTexts::vamTip, 70);
    else if (caption == vamBudgetText)
        c_.factorTooltip = Converters::WrapText(MockDraftTexts::vamBudgetTip, 80);
    else if (caption == QLatin1String("ADP"))
        c_.factorTooltip = Converters::WrapText(MockDraftTexts::adpTip, 70);
    else if (caption == QLatin1String("EAV"))
        c_.factorTooltip = Converters::WrapText(MockDraftTexts::eavTip, 70);
    else
        c_.factorTooltip.clear();
}

void MockDraftPresenter::mnuDraftIntel()
{
    c_.tab = 2;
    changed();
}

// ---- refresh

bool MockDraftPresenter::NoPicksYet() const
{
    return gRosterListCount <= 0 || gRosterList.empty();
}

void MockDraftPresenter::RefreshMockDraft()
{
    showAuctionColumns();
    DraftModule::GetRosterList();
    if (NoPicksYet()) {
        c_.txtRound.clear();
        c_.txtPick.clear();
    } else {
        c_.txtRound = QString::number(DraftModule::GetCurrentRound());
        c_.txtPick = QString::number(DraftModule::GetCurrentTeamNumber());
    }
    if (const std::optional<int16_t> mine = League().GetMyTeamNumber()) {
        QString strategy;
        int32_t skip = 0;
        MockStrategy::GetMyStrategyAndSkip(c_.factorCaption, check(vamSwitch) == 1, c_.boxes, strategy, skip);
        acceptBoxes();
        intelList_ = DraftIntell::BuildIntelList(*mine + 1, strategy, skip, check(favorStarters) == 1,
                                                 intelCandidates_);
    } else {
        // No team is the user's: there is no roster to fit.
        emptyWorkingTables();
    }
    FillIntelGrid();
    FillDraftedList();
    c_.draftStyle = rt::CStr(League().val(QStringLiteral("draftType")));
    c_.keeperTipShown = fgDrafted_.Rows() < 2;
    // A run's caption stands until it ends.
    if (!mockRunning_)
        startCaption();
    changed();
}

void MockDraftPresenter::FillDraftedList()
{
    const int32_t picks = NoPicksYet() ? 0 : gRosterListCount;
    // Rows that go take their places' widths with them; the rows written below are measured anew.
    if (picks + 1 < fgDrafted_.Rows())
        draftedWidths_.Reset();
    fgDrafted_.SetRows(picks + 1);
    shownPicks_.resize(size_t(picks));
    const bool refillAll = valuesChanged_;
    valuesChanged_ = false;
    grid::RedrawScope off(fgDrafted_);
    int32_t filled = 0;
    try {
        const int32_t teams = rt::CLng(League().val(QStringLiteral("NumberTeams")));
        while (teams > 0 && filled < picks && fillDraftedRow(filled, teams, refillAll))
            ++filled;
    } catch (const rt::Error& error) {
        // The rows filled so far stay; the refresh goes on.
        Calculations::WriteErrorLog(QStringLiteral("Drafting: drafted list"), error);
    }
    // The fill ends at the first pick it cannot show. The rows from there on are emptied: after an
    // undone pick they would still hold the texts of the picks that shifted up, one player on two rows.
    for (int32_t i = filled; i < picks; ++i) {
        if (shownPicks_[size_t(i)] == ShownPick{})
            continue;
        for (int col = 0; col < fgDrafted_.Cols(); ++col)
            fgDrafted_.SetTextMatrix(i + 1, col, QString());
        shownPicks_[size_t(i)] = {};
        draftedWidths_.RowChanged(i + 1);
    }
    draftedWidths_.RowChanged(0);
    draftedWidths_.Fit(fgDrafted_);
    fgDrafted_.SetTopRow(fgDrafted_.Rows() - 1);
}

bool MockDraftPresenter::fillDraftedRow(int32_t i, int32_t teams, bool refillAll)
{
    const RosterListEntry& entry = gRosterList[size_t(i)];
    if (entry.playerType < 0 || entry.playerType >= int16_t(gPlayerTables.size()))
        return false;
    const PlayerS& table = PlayerModule::PlayerTable(entry.playerType);
    const int32_t record = table.PlayerIdToRow(entry.playerId);
    if (record < 0)
        return false;
    const int r = i + 1;
    const int32_t d = entry.draftOrder;
    const ShownPick pickKey{d, entry.playerId, entry.cost};
    // The row shows this pick already; the player's texts are those of his table.
    if (shownPicks_[size_t(i)] == pickKey && !refillAll)
        return true;
    // After new values most texts are the ones the row shows: only those that differ are written,
    // and the row is measured again only when one did.
    bool rowChanged = false;
    const auto put = [&](int col, const QString& text) {
        if (fgDrafted_.TextMatrix(r, col) == text)
            return;
        fgDrafted_.SetTextMatrix(r, col, text);
        rowChanged = true;
    };
    const QString position = cellText(table, record, QStringLiteral("POS"));
    QString pos = cellText(table, record, QStringLiteral("TM")) + QStringLiteral(" - ") + position;
    if (position != entry.position)
        pos += QStringLiteral(" as ") + entry.position;
    put(dNumber, QString::number(r));
    put(dRound, RoundPickText(d, teams));
    put(dTeam, entry.teamName);
    put(dPos, pos);
    put(dPlayer, cellText(table, record, QStringLiteral("PLAYER")));
    put(dADP, rt::Format(cellNumber(table, record, QStringLiteral("ADP")), u"0.00"));
    put(dFP, rt::Format(cellNumber(table, record, QStringLiteral("FP")), u"0"));
    put(dDollar, rt::Format(cellNumber(table, record, QStringLiteral("$")), u"0.0"));
    const double eav = rt::Val(rt::Format(cellNumber(table, record, QStringLiteral("EAV$")), u"0.0"));
    put(dEAV, DraftModule::FormatDollars(eav, dollarKey));
    put(dVAM, rt::Format(cellNumber(table, record, QStringLiteral("VAM")), u"0.00"));
    auto held = maxBidsBesidePrice_.find(entry.playerId);
    if (held == maxBidsBesidePrice_.end()) {
        const TeamRef team = League().TeamFromTeamId(int16_t(entry.teamId));
        if (!team)
            return false;
        held = maxBidsBesidePrice_.emplace(entry.playerId, maxBidFigure(*team) + entry.cost).first;
    }
    put(dMaxBid, DraftModule::FormatDollars(held->second - entry.cost, dollarKey));
    shownPicks_[size_t(i)] = pickKey;
    if (rowChanged)
        draftedWidths_.RowChanged(r);
    return true;
}

void MockDraftPresenter::FillIntelGrid()
{
    grid::RedrawScope off(fgIntell_);
    const bool baseball = Edition::IsBaseball();
    for (int col = 0; col < intelCols; ++col) {
        fgIntell_.SetTextMatrix(0, col, QLatin1String(intelHeaders[size_t(col)]));
        fgIntell_.SetColHidden(col, col < iPlayer || col > iVAM);
    }
    fgIntell_.SetColHidden(iEAV, !baseball);
    fgIntell_.SetColHidden(iFP, !isFantasy());
    fgIntell_.SetColFormat(iADP, QStringLiteral("#.#0"));
    fgIntell_.SetColFormat(iVAM, QStringLiteral("#.#"));
    fgIntell_.SetColNoValue(iVAM, NoBaselineVam);
    fgIntell_.SetColFormat(iEAV, dollarFormat());
    fgIntell_.SetColFormat(iFP, QStringLiteral("#"));
    fgIntell_.SetColFormat(iDollar, dollarFormat());
    for (int col = 0; col < intelCols; ++col)
        fgIntell_.SetColKey(col, QLatin1String(intelHeaders[size_t(col)]));

    InSeasonModule::SetColumnIndexes(PlayerModule::PlayerTable(0), gStatPeriod);
    const bool hasVam = gColumnIndexes.VAM >= 0;
    const PlayerS& c = MockCandidates::Layout();
    std::vector<IntelRow> rows;
    rows.reserve(intelList_.size());
    for (const DraftIntell::IntelPlace& entry : intelList_) {
        const int32_t k = entry.candidate;
        const MockCandidates& p = intelCandidates_;
        rows.push_back({{p.Text(k, c.GetPlayerIdCol()), p.Text(k, c.GetPlayerNameCol()), p.Text(k, c.GetPositionCol())},
                        {p.Number(k, c.GetPercentileCol()), p.Number(k, c.GetADPCol()), p.Number(k, c.GetFPCol()),
                         p.Number(k, c.GetVAMCol()), p.Number(k, c.GetEAVCol())},
                        hasVam});
    }
    // Icons and colours look each player up; a run refills after every pick, so it goes without.
    // After a pick the rows keep their players' looks, as long as they were filled the same way
    // (both in a run or both outside).
    const bool update = mockRunning_ == intelShownRunning_ && !intelRebuild_ && updateIntelRows(rows);
    if (!update) {
        intelWidths_.Reset();
        fgIntell_.SetRows(1);
        fgIntell_.SetRows(int(rows.size()) + 1);
        for (size_t k = 0; k < rows.size(); ++k)
            writeIntelRow(int(k) + 1, rows[k], nullptr);
        if (!mockRunning_) {
            for (int r = 1; r < fgIntell_.Rows(); ++r)
                PlayerModule::FormatPlayerGridRow(fgIntell_, QStringLiteral("fgintell"),
                                                  int32_t(rt::Val(fgIntell_.TextMatrix(r, iPlayerId))), r);
        }
    }
    shownIntel_ = std::move(rows);
    intelShownRunning_ = mockRunning_;
    intelRebuild_ = false;
    const int n = int(shownIntel_.size());
    GuiUtility::ColorGridRows(fgIntell_, 2, 1, 0, 0xFFFFFF);
    // The names are bold before they are measured.
    if (n > 0)
        fgIntell_.SetCell(grid::CellSetting::FontBold, 1, iPlayer, n, iPlayer, rt::Variant(true));
    intelWidths_.RowChanged(0);
    intelWidths_.Fit(fgIntell_);
    fgIntell_.SetColWidth(iPos, 550);
    fgIntell_.SetColWidth(iFP, 400);
    // The design's width, or the longest name's with room for its flag picture in front.
    constexpr grid::Twips pictureRoom = 300;
    fgIntell_.SetColWidth(iPlayer,
                          std::max<grid::Twips>(baseball ? 1230 : 1460, fgIntell_.ColWidth(iPlayer) + pictureRoom));
}

bool MockDraftPresenter::IntelRow::operator==(const IntelRow& other) const
{
    // Equal bits write equal texts.
    auto bits = [](double x) { return std::bit_cast<uint64_t>(x); };
    for (size_t i = 0; i < numbers.size(); ++i)
        if (bits(numbers[i]) != bits(other.numbers[i]))
            return false;
    return texts == other.texts && hasVam == other.hasVam;
}

void MockDraftPresenter::writeIntelRow(int r, const IntelRow& row, const IntelRow* shown)
{
    for (size_t t = 0; t < intelTextCols.size(); ++t)
        if (!shown || shown->texts[t] != row.texts[t])
            fgIntell_.SetTextMatrix(r, intelTextCols[t], row.texts[t]);
    auto bits = [](double x) { return std::bit_cast<uint64_t>(x); };
    for (size_t t = 0; t < intelNumberCols.size(); ++t) {
        if (shown && bits(shown->numbers[t]) == bits(row.numbers[t]) && shown->hasVam == row.hasVam)
            continue;
        const bool blank = intelNumberCols[t] == iVAM && !row.hasVam;
        fgIntell_.SetTextMatrix(r, intelNumberCols[t], blank ? QString() : rt::CStr(rt::Variant(row.numbers[t])));
    }
}

bool MockDraftPresenter::updateIntelRows(const std::vector<IntelRow>& rows)
{
    // The grid must still show the rows of the last fill (a sort moves them).
    if (fgIntell_.Rows() != int(shownIntel_.size()) + 1)
        return false;
    for (size_t k = 0; k < shownIntel_.size(); ++k)
        if (fgIntell_.TextMatrix(int(k) + 1, iPlayerId) != shownIntel_[k].texts[0])
            return false;
    // Each player still listed keeps his row with its looks, moved to his new place; the rows of
    // the players gone go, and a player new to the list gets a new row, written whole.
    QHash<QString, int> shownRowOf;
    shownRowOf.reserve(qsizetype(shownIntel_.size()));
    for (size_t k = 0; k < shownIntel_.size(); ++k)
        shownRowOf.insert(shownIntel_[k].texts[0], int(k) + 1);
    std::vector<int> sources;
    sources.reserve(rows.size());
    for (const IntelRow& row : rows) {
        const auto found = shownRowOf.find(row.texts[0]);
        if (found == shownRowOf.end()) {
            sources.push_back(-1);
            continue;
        }
        sources.push_back(found.value());
        // A player listed twice keeps one row.
        shownRowOf.erase(found);
    }
    fgIntell_.ArrangeRows(sources);
    intelWidths_.RowsArranged(sources);
    for (size_t k = 0; k < rows.size(); ++k) {
        const int r = int(k) + 1;
        const IntelRow* shown = sources[k] < 0 ? nullptr : &shownIntel_[size_t(sources[k] - 1)];
        if (shown && *shown == rows[k])
            continue;
        writeIntelRow(r, rows[k], shown);
        intelWidths_.RowChanged(r);
        if (!shown && !mockRunning_) {
            const auto playerId = int32_t(rt::Val(rows[k].texts[0]));
            PlayerModule::FormatPlayerGridRow(fgIntell_, QStringLiteral("fgintell"), playerId, r);
        }
    }
    // As a refill leaves the grid: at its top, the current cell in the header row.
    fgIntell_.SetTopRow(1);
    if (fgIntell_.Row() >= 1)
        fgIntell_.SetRow(0);
    return true;
}

// ---- commands

void MockDraftPresenter::StartStop()
{
    if (Comm::IsLinkRunning()) {
        Messages().ShowMessage(QStringLiteral("Please exit the Yahoo Link before running Mock Draft"), 0, QString(), 32);
        return;
    }
    {
        HourglassScope busy;
        c_.startStopCaption = QStringLiteral("Resume Mock Draft");
        changed();
        pumpEvents();
        c_.buttonsEnabled = false;
        mockRunning_ = true;
        changed();
        try {
            run_.RunMockDraft();
        } catch (const rt::Error& error) {
            Calculations::WriteErrorLog(QStringLiteral("Drafting: mock draft"), error);
            Messages().SystemMessage(error.description(), Shared::ProgramTitle);
        }
        if (Progress().Running())
            Progress().StopIt();
        // Each pick changed the values; the lists keep their order until sorted again.
        DraftEngineWindows().SortProjections();
        c_.txtRound = QString::number(DraftModule::GetCurrentRound());
        c_.txtPick = QString::number(DraftModule::GetCurrentTeamNumber());
        mockRunning_ = false;
        c_.buttonsEnabled = true;
        startCaption();
    }
    changed();
    if (closing_ && unload_)
        unload_();
}

void MockDraftPresenter::ShowRoundAndPick()
{
    c_.txtRound = QString::number(DraftModule::GetCurrentRound());
    c_.txtPick = QString::number(DraftModule::GetCurrentTeamNumber());
    changed();
}

void MockDraftPresenter::UserDeclined()
{
    startCaption();
    changed();
}

void MockDraftPresenter::emptyWorkingTables()
{
    intelCandidates_.clear();
    intelList_.clear();
}

void MockDraftPresenter::ClearDraft()
{
    emptyWorkingTables();
    DraftModule::ClearRostersCommand(true);
}

void MockDraftPresenter::ResetDefaults()
{
    const bool auction = DraftModule::IsAuctionDraft();
    c_.factorCaption = auction ? vamBudgetText : vamText;
    UpdateStrategyControls();
    MockDraftSettings::SaveFactor(c_.factorCaption);
    checkFactorItem(c_.factorMenu, c_.factorCaption);
    for (const QString& key : {recalc, askMe, favorStarters})
        c_.checks[key] = 1;
    c_.checks[cheapPlayer] = 0;
    gRecalcMock = true;
    for (const QString& key : {vamSwitch, cheapPlayer, recalc, askMe, favorStarters})
        MockDraftSettings::SaveCheckBox(key, check(key));
    const QString picks = QString::number(DefaultPicks());
    c_.boxes.picks = picks;
    c_.boxes.midTierPicks = picks;
    MockDraftSettings::SaveLeagueText(leagueName(), QStringLiteral("PickMock"), c_.boxes.picks);
    MockDraftSettings::SaveLeagueText(leagueName(), QStringLiteral("MidTierPick"), c_.boxes.midTierPicks);
    MockDraftSettings::SaveLeagueText(leagueName(), QStringLiteral("MidTier"), c_.boxes.midTier);
    acceptBoxes();
    showAuctionColumns();
    SetFactorTooltip();
    RefreshMockDraft();
}

void MockDraftPresenter::ChooseFactor(const QString& factor)
{
    checkFactorItem(c_.factorMenu, factor);
    c_.vamSwitchShown = false;
    c_.midTierShown = false;
    if (factor == vamText) {
        c_.vamSwitchShown = Edition::IsBaseball();
        c_.checks[vamSwitch] = 1;
    } else if (factor == vamBudgetText) {
        c_.midTierShown = true;
        c_.checks[vamSwitch] = 0;
    }
    if (factor == vamText || factor == vamBudgetText)
        MockDraftSettings::SaveCheckBox(vamSwitch, check(vamSwitch));
    c_.factorCaption = factor;
    showAuctionColumns();
    MockDraftSettings::SaveFactor(factor);
    SetFactorTooltip();
    changed();
    pumpEvents();
    RefreshMockDraft();
}

void MockDraftPresenter::ChooseOppFactor(const QString& factor)
{
    checkFactorItem(c_.oppFactorMenu, factor);
    c_.oppFactorCaption = factor;
    changed();
}

void MockDraftPresenter::CheckBoxChanged(const QString& key, int value)
{
    c_.checks[key] = value != 0 ? 1 : 0;
    MockDraftSettings::SaveCheckBox(key, check(key));
    if (key == recalc)
        gRecalcMock = check(key) == 1;
    if (key == favorStarters)
        RefreshMockDraft();
}

QString& MockDraftPresenter::boxText(Box box)
{
    return box == Box::Picks ? c_.boxes.picks : box == Box::MidTierPicks ? c_.boxes.midTierPicks : c_.boxes.midTier;
}

void MockDraftPresenter::saveBox(Box box)
{
    static const QString keys[] = {QStringLiteral("PickMock"), QStringLiteral("MidTierPick"), QStringLiteral("MidTier")};
    MockDraftSettings::SaveLeagueText(leagueName(), keys[int(box)], boxText(box));
}

void MockDraftPresenter::acceptBoxes()
{
    for (Box box : {Box::Picks, Box::MidTierPicks, Box::MidTier})
        accepted_[size_t(box)] = boxText(box);
}

MockDraftPresenter::BoxRange MockDraftPresenter::boxRange(Box box) const
{
    // A number of picks up to the draft's last; a rank up to a place no list reaches.
    const int32_t picks = rt::CLng(League().val(QStringLiteral("NumberTeams"))) *
                          int32_t(League().TotalStartersAndReservesCount());
    switch (box) {
    case Box::Picks:
        return {Edition::IsBaseball() ? QStringLiteral("Switch to Scoring Value/EAV$ after ... picks")
                                      : QStringLiteral("Switch to FP after ... picks"),
                0, std::max(picks, 1)};
    case Box::MidTierPicks:
        return {QStringLiteral("listed for the first ... picks"), 0, std::max(picks, 1)};
    case Box::MidTier:
        break;
    }
    return {QStringLiteral("Select the ... VAM player"), 1, 999};
}

void MockDraftPresenter::BoxEdited(Box box, const QString& text)
{
    boxText(box) = text;
}

void MockDraftPresenter::BoxLeft(Box box)
{
    // Refused once, on leaving, naming the box and its range: the box keeps the value it had, so
    // that no run and no stored option meets a text the box took.
    const BoxRange range = boxRange(box);
    int32_t value = 0;
    if (!MockStrategy::WholeNumber(boxText(box), value) || value < range.low || value > range.high) {
        const QString kept = accepted_[size_t(box)];
        Messages().SystemMessage(QStringLiteral("\"%1\" takes a whole number from %2 to %3; it stays %4.")
                                     .arg(range.name)
                                     .arg(range.low)
                                     .arg(range.high)
                                     .arg(kept),
                                 Shared::ProgramTitle);
        boxText(box) = kept;
        changed();
        return;
    }
    boxText(box) = QString::number(value);
    accepted_[size_t(box)] = boxText(box);
    saveBox(box);
    changed();
    RefreshMockDraft();
}

void MockDraftPresenter::ClearDraftFromMenu()
{
    c_.txtRound.clear();
    c_.txtPick.clear();
    fgDrafted_.SetRows(1);
    shownPicks_.clear();
    // The emptied list is as wide as its headings, as a new window's.
    draftedWidths_.Reset();
    draftedWidths_.Fit(fgDrafted_);
    maxBidsBesidePrice_.clear();
    run_.setCurrentTeamNumber(1);
    mockRunning_ = false;
    startCaption();
    changed();
}

QString MockDraftPresenter::IntelRowNotes(int row) const
{
    if (!gShowTooltips || row <= 0 || row >= fgIntell_.Rows())
        return {};
    const int32_t playerId = int32_t(rt::Val(fgIntell_.TextMatrix(row, iPlayerId)));
    // A player without notes gets no tooltip, not an empty box.
    if (GuiHelper::PlayerNotesText(playerId, true).trimmed().isEmpty())
        return {};
    return GuiHelper::PlayerNotesText(playerId, false);
}

void MockDraftPresenter::DraftStyleClicked()
{
    if (!gSetupForm)
        return;
    HourglassScope busy;
    pumpEvents();
    gSetupForm->JumpTabDraftOptions();
    pumpEvents();
    gSetupForm->Show();
    gSetupForm->BringToFront();
    pumpEvents();
}

void MockDraftPresenter::TabSelected(int tab)
{
    c_.tab = tab;
    changed();
}

void MockDraftPresenter::EnterPressed()
{
    RefreshMockDraft();
}

void MockDraftPresenter::Close()
{
    closing_ = true;
    mockRunning_ = false;
    // A run under way ends before its next pick; the window goes once it has returned.
    if (!c_.buttonsEnabled)
        return;
    if (unload_)
        unload_();
}

void MockDraftPresenter::MouseDown(int button, int, double, double)
{
    const int row = fgIntell_.MouseRow();
    if (row <= 0 || row >= fgIntell_.Rows())
        return;
    if (button == 2)
        fgIntell_.Select(row, 0, row, intelCols - 1);
    else if (button == 1)
        fgIntell_.SetRow(row);
}

void MockDraftPresenter::MouseUp(int button, int, double, double)
{
    const int row = fgIntell_.MouseRow();
    if (button != 2 || row <= 0 || row >= fgIntell_.Rows() || !popup_)
        return;
    GuiHelper::ShowPlayerPopupMenu(*this, *popup_, int32_t(rt::Val(fgIntell_.TextMatrix(row, iPlayerId))),
                                   fgIntell_.TextMatrix(row, iPos), -1, QString());
}

void MockDraftPresenter::LocatePlayer(int32_t playerId)
{
    RoomHost().LocatePlayer(playerId);
}

void MockDraftPresenter::SetBusyPointer(bool busy)
{
    static std::unique_ptr<HourglassScope> pointer;
    if (busy && !pointer)
        pointer = std::make_unique<HourglassScope>();
    else if (!busy)
        pointer.reset();
}

// ---- events

void MockDraftPresenter::PlayerDraftedEvent(AppEventClass& record)
{
    // The team's figure right after its pick, whenever the row is filled, with the pick's price given
    // back: the row takes off the price the pick has then, which the cost popup may set before or
    // after this. A pick that names no team (a drop on the board) takes it when its row is filled,
    // at once outside a run.
    maxBidsBesidePrice_.erase(record.playerId);
    bool named = false;
    const int team = record.teamNo.toInt(&named);
    if (named)
        if (const TeamRef drafting = League().TeamFromTeamNumber(int16_t(team + 1)))
            if (const std::optional<double> price = slotPrice(record, team + 1))
                maxBidsBesidePrice_.emplace(record.playerId, maxBidFigure(*drafting) + *price);
    // During a run the lists follow the picks at the pace the windows paint; the run reads none of them.
    PumpPace::Refresh(this, [this] { RefreshMockDraft(); });
}

void MockDraftPresenter::PlayerUnDraftedEvent(AppEventClass& record)
{
    // Made again, the pick takes the figure of then.
    maxBidsBesidePrice_.erase(record.playerId);
    emptyWorkingTables();
    PumpPace::Refresh(this, [this] { RefreshMockDraft(); });
}

void MockDraftPresenter::RosterChangeEvent(AppEventClass&)
{
    // Only rows already shown: a board change within a pick comes before the pick's own refresh,
    // which writes its row.
    DraftModule::GetRosterList();
    std::vector<int32_t> repriced;
    for (int32_t i = 0; i < int32_t(shownPicks_.size()) && i < gRosterListCount; ++i) {
        const RosterListEntry& entry = gRosterList[size_t(i)];
        const ShownPick& shown = shownPicks_[size_t(i)];
        if (shown.draftOrder == entry.draftOrder && shown.playerId == entry.playerId && shown.price != entry.cost)
            repriced.push_back(i);
    }
    if (repriced.empty())
        return;
    {
        grid::RedrawScope off(fgDrafted_);
        const int32_t teams = rt::CLng(League().val(QStringLiteral("NumberTeams")));
        for (int32_t i : repriced)
            fillDraftedRow(i, teams, false);
        draftedWidths_.Fit(fgDrafted_);
    }
    changed();
}

void MockDraftPresenter::RosterClearedEvent()
{
    run_.setCurrentTeamNumber(1);
    emptyWorkingTables();
    // A reset of the draft from the league setup comes without the clear command's reset call.
    ClearDraftFromMenu();
}

void MockDraftPresenter::SettingsChangedEvent()
{
    valuesChanged_ = true;
    intelRebuild_ = true;
    loadPickBoxes();
    fgDrafted_.SetColHidden(dMaxBid, !(DraftModule::IsAuctionDraft() && League().GetCountKeepers() == 0));
    c_.draftStyle = rt::CStr(League().val(QStringLiteral("draftType")));
    startCaption();
    const bool auction = DraftModule::IsAuctionDraft();
    if (auction && c_.factorCaption == vamText)
        c_.factorCaption = vamBudgetText;
    else if (!auction && c_.factorCaption == vamBudgetText)
        c_.factorCaption = vamText;
    checkFactorItem(c_.factorMenu, c_.factorCaption);
    for (FactorMenuItem& item : c_.factorMenu) {
        if (item.text == vamBudgetText || item.text == QLatin1String("EAV"))
            item.offered = auction;
    }
    gRosterListCount = -1;
    DraftModule::GetRosterList();
    RefreshMockDraft();
    UpdateStrategyControls();
    SetFactorTooltip();
    changed();
}

void MockDraftPresenter::LeagueChangedEvent(AppEventClass&)
{
    Close();
}

void MockDraftPresenter::TeamRenamedEvent()
{
    valuesChanged_ = true;
    DraftModule::GetRosterList();
    FillDraftedList();
    changed();
}

void MockDraftPresenter::RecalcCompletedEvent(AppEventClass&)
{
    // New values only: the intel rows a run shows are compared and rewritten where they differ.
    // During a run they follow at the pace the windows paint, with the picks made meanwhile.
    valuesChanged_ = true;
    PumpPace::Refresh(this, [this] { RefreshMockDraft(); });
}

void MockDraftPresenter::PlayerListUpdatedEvent(AppEventClass& record)
{
    intelRebuild_ = true;
    PlayerModule::FormatPlayerInGrid(fgIntell_, QStringLiteral("fgintell"), record.playerId);
}

void MockDraftPresenter::UpdatePlayerColor(int32_t playerId)
{
    intelRebuild_ = true;
    for (int r = 1; r < fgIntell_.Rows(); ++r) {
        if (int32_t(rt::Val(fgIntell_.TextMatrix(r, iPlayerId))) == playerId) {
            PlayerModule::FormatPlayerGridRow(fgIntell_, QStringLiteral("fgintell"), playerId, r);
            return;
        }
    }
}
