/*
 * Drives the baseball league setup: it loads the stored league into page values, takes the user's
 * changes, and tells whether they need a save or a reset. Load prepares the position slots and
 * team names, then ReloadFromObjects reads values, grids, teams and draft order in one snapshot
 * and ends by taking them as the baseline for the change checks. Later changes of system or draft
 * style pass through ShowScoringSystem, which sets what the grids and display choices offer,
 * before display defaults are derived. The fantasy flag, draft caption and auctionStyle are shared
 * by these steps, so their order matters.
 */
#include "setup/BBSetupPresenter.h"

#include "common/AppDefaultsClass.h"
#include "common/GenericDb.h"
#include "gridui/EavOption.h"
#include "gridui/NumberFormats.h"
#include "league/Converters.h"
#include "league/DraftMoney.h"
#include "league/DraftRoster.h"
#include "league/InflationClass.h"
#include "league/LeagueInfo.h"
#include "platform/database/ReadSnapshot.h"
#include "platform/database/Recordset.h"
#include "platform/runtime/Convert.h"
#include "players/PlayerModule.h"
#include "players/ScoringParamterList.h"
#include "setup/LeagueTemplates.h"
#include "setup/LeagueValues.h"
#include "setup/SetupLinks.h"
#include "setup/SetupMessage.h"
#include "setup/SetupNumbers.h"
#include "setup/SetupPresenter.h"
#include "shell/MainModule.h"
#include "valuation/InflationModule.h"


using LeagueValues::sportTable;
using LeagueValues::leagueText;
using LeagueValues::leagueNumber;
using LeagueValues::leagueFlag;
using SetupNumbers::numberOr0;

namespace {

const QString serpentine = QStringLiteral("Serpentine");
const QString auction = QStringLiteral("Auction");
const QString expectedAuctionValue = QStringLiteral("Expected Auction Value");
const QString adjustedInflationValue = QStringLiteral("Adjusted Inflation Value");
const QString fantasyPoints = QStringLiteral("Fantasy Points");
const QString rotoScoringValue = QStringLiteral("Roto Scoring Value");
const QString adpChoice = QStringLiteral("ADP - (Not our Ranking!)");

std::vector<ChoiceEntry> entriesOf(const QStringList& texts)
{
    std::vector<ChoiceEntry> entries;
    for (const QString& text : texts)
        entries.push_back({text, false, true});
    return entries;
}

// Ticked means the text True in any case, or a number other than 0, so "true", "1" and "-1" count
// while "False" and "0" do not.
bool cellTrue(const grid::GridModel& grid, int row, int col)
{
    const QString text = grid.TextMatrix(row, col);
    return text.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0 || numberOr0(text) != 0;
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Grid edit rules

// Team names are fixed; every check cell can be ticked.
class BBSetupPresenter::ExcludeGridRules : public grid::GridListener {
public:
    explicit ExcludeGridRules(BBSetupPresenter& setup) : setup_(setup) {}
    void BeforeEdit(int row, int col, bool& cancel) override
    {
        if (row < 1 || col == 0 || col == 2)
            cancel = true;
    }
    // No flag is set here: SupportsSave compares the ticked teams with those loaded, so a tick
    // taken back leaves nothing to save.
    void AfterEdit(int, int) override { setup_.notify(); }

private:
    BBSetupPresenter& setup_;
};

// ---------------------------------------------------------------------------------------------
// Creation and loading

BBSetupPresenter::BBSetupPresenter(SetupServices services)
    : LeagueSetupPresenter(std::move(services), MaxDollarsAllowed),
      excludeRules_(std::make_unique<ExcludeGridRules>(*this))
{
    btnDraftType.entries = entriesOf({serpentine, auction, QStringLiteral("Straight")});
    btnDraftType.caption = QStringLiteral("Serpentine Draft Order");
    btnAdpType.entries = entriesOf({QStringLiteral("Blended"), QStringLiteral("Yahoo"), QStringLiteral("CBS"),
                                    QStringLiteral("ESPN"), QStringLiteral("NFBC"), QStringLiteral("MFL")});
    btnAdpType.caption = QStringLiteral("Blended");
    const QStringList display = {expectedAuctionValue, adjustedInflationValue, fantasyPoints, rotoScoringValue, adpChoice};
    // Both buttons start from the same five texts. ShowScoringSystem later switches the
    // availability of the first four; the ADP choice is not switched there.
    cheatsheetDisplayOption.entries = entriesOf(display);
    rankDisplayOption.entries = entriesOf(display);
    cheatsheetDisplayOption.caption = rankDisplayOption.caption = QStringLiteral("Expected Auction Value (EAV$)");
    txtTeamCount.text = txtTeamCount.accepted = QStringLiteral("12");
    txtDollarsAllowed.text = txtDollarsAllowed.accepted = QStringLiteral("260");
    txtMinBidValue.text = txtMinBidValue.accepted = QStringLiteral("0");
    txtPositionElig.text = txtPositionElig.accepted = QStringLiteral("0");
    btnLeagueTemplate = QStringLiteral("Select League Template");
    for (PositionRow& row : positions) {
        row.start.text = row.start.accepted = QStringLiteral("0");
        row.max.text = row.max.accepted = QStringLiteral("10");
    }

    // Names sit in columns 0 and 2 with their tick cells one column to the right; the load and
    // GetScreenExcludeTeams rely on that col + 1 layout.
    fgExclude_.SetCols(4);
    fgExclude_.SetRows(2);
    fgExclude_.SetFixedRows(1);
    fgExclude_.SetFixedCols(0);
    fgExclude_.Options().Editable = 2;
    const char* const excludeHeadings[] = {"Team", "Val", "Team", "Val"};
    const grid::Twips excludeWidths[] = {2100, 405, 2100, 405};
    for (int col = 0; col < 4; ++col) {
        fgExclude_.SetTextMatrix(0, col, QLatin1String(excludeHeadings[col]));
        fgExclude_.SetColWidth(col, excludeWidths[col]);
    }
    fgExclude_.SetColDataType(1, grid::DataType::Boolean);
    fgExclude_.SetColDataType(3, grid::DataType::Boolean);
    fgExclude_.AddListener(excludeRules_.get());
}

BBSetupPresenter::~BBSetupPresenter()
{
    // AddListener was given a bare pointer, so it is withdrawn while the rules object still lives.
    fgExclude_.RemoveListener(excludeRules_.get());
}

void BBSetupPresenter::Load()
{
    Freeze();
    activated_ = keepersWarned_ = false;
    currentPage_ = 0;
    // A slot may still show N/A from an earlier load, so each goes back to its plain defaults
    // before BindPositions marks the present ones.
    for (PositionRow& row : positions) {
        row.start.text = row.start.accepted = QStringLiteral("0");
        row.max.text = row.max.accepted = QStringLiteral("10");
    }
    lblLeague = AppDefaults().leagueName();
    places = LeagueFormatting::Load();
    try {
        templateNames_ = LeagueTemplates::TemplateNames(gLeagueDb);
    } catch (const std::exception&) {
        templateNames_.clear();
        SetupMessage::Show(QStringLiteral("The table LeagueTemplates could not be read: the template menu stays empty."),
                           SetupMessage::OkOnly, SetupMessage::Exclamation);
    }
    // Slots get their tags first, because LoadPositionCounts looks up the league's counts by tag,
    // and the team names must stand in the grid before LoadLeagueParameters ticks the excluded
    // ones.
    BindPositions();
    FillExcludeNames();
    ReloadFromObjects();
    // Until the first load gets here, systemChanged answers false and LeagueChangedEvent is
    // ignored, so neither works on half-filled pages.
    loaded_ = true;
    UnFreeze();
    notify();
}

void BBSetupPresenter::BindPositions()
{
    positionCount_ = 0;
    try {
        db::Recordset rs = GenericDb::Opened(gLeagueDb).OpenRecordset(QStringLiteral("select positionName, screenLabel from ") +
                                                                      sportTable("PositionParameters") +
                                                                      QStringLiteral(" order by sortKey"));
        for (; !rs.Eof() && positionCount_ < SlotCount; rs.MoveNext()) {
            PositionRow& row = positions[size_t(positionCount_++)];
            const QString name = rt::CStr(rs[QStringLiteral("positionName")]);
            // A gui-skip row still uses up a slot, so the positions after it keep their index, but
            // it is hidden and its empty tag keeps it out of the loads and templates.
            const bool skipped = name == QLatin1String("gui-skip");
            row.label = skipped ? QString() : rt::CStr(rs[QStringLiteral("screenLabel")]);
            row.start.tag = row.max.tag = skipped ? QString() : name;
            row.start.visible = row.max.visible = !skipped;
            // Starter slots alone get an editable maximum; the others show N/A, which loads and
            // templates leave untouched because they test enabled first.
            row.max.enabled = DraftModule::IsStarterSlot(name);
            if (!row.max.enabled)
                row.max.text = row.max.accepted = QStringLiteral("N/A");
        }
    } catch (const std::exception&) {
        SetupMessage::Show(QStringLiteral("The table ") + sportTable("PositionParameters") +
                               QStringLiteral(" could not be read: the roster positions stay empty."),
                           SetupMessage::OkOnly, SetupMessage::Exclamation);
    }
    // Slots beyond the position rows are hidden, their Max box with them.
    for (int i = positionCount_; i < SlotCount; ++i) {
        positions[size_t(i)].start.visible = positions[size_t(i)].max.visible = false;
        positions[size_t(i)].start.tag = positions[size_t(i)].max.tag = QString();
    }
}

void BBSetupPresenter::FillExcludeNames()
{
    fgExclude_.SetRows(2);
    try {
        db::Recordset rs = GenericDb::Opened(gLeagueDb).OpenRecordset(QStringLiteral("select teamName, longTeamName, league from ") +
                                                                      sportTable("Teams") +
                                                                      QStringLiteral(" order by league, longTeamName"));
        int row = 1;
        int col = 0;
        QString previous;
        for (; !rs.Eof(); rs.MoveNext()) {
            const QString team = rt::CStr(rs[0]);
            if (team == QLatin1String("D/A"))
                continue;
            const QString league = rt::CStr(rs[2]);
            // The second league starts the right-hand column; any later league continues below
            // it rather than writing over its names.
            if (!previous.isEmpty() && league != previous && col == 0) {
                // With 15 teams in each of two leagues, the first fills rows 1 to 15 on the left
                // and the second starts again at row 1 in column 2. The col == 0 test lets this
                // happen once.
                row = 1;
                col = 2;
            }
            if (fgExclude_.Rows() < row + 1)
                fgExclude_.SetRows(row + 1);
            fgExclude_.SetTextMatrix(row, col, rt::CStr(rs[1]));
            // The long name is shown and the short name kept as cell data, which is what the
            // exclusions are compared by.
            fgExclude_.SetCellData(row, col, rt::Variant(team));
            ++row;
            previous = league;
        }
    } catch (const std::exception&) {
        SetupMessage::Show(QStringLiteral("The table ") + sportTable("Teams") +
                               QStringLiteral(" could not be read: no teams can be excluded."),
                           SetupMessage::OkOnly, SetupMessage::Exclamation);
    }
}

void BBSetupPresenter::ReloadFromObjects()
{
    {
        // The pages show one state of the league, read under one lock.
        db::ReadSnapshot snapshot(GenericDb::Opened(gLeagueDb));
        // What was typed goes with the reload.
        scoring_.LoadScoring();
        // Comes before ShowScoringSystem, which reads the fantasy flag, Advanced flag and draft
        // caption set here.
        LoadLeagueParameters();
        // The pages take the league's system and draft style without their defaults: the stored
        // display choices stay as stored, and the value columns take the kind of the league's
        // system, so the save reads the scores as they stand.
        ShowScoringSystem();
        LoadPositionCounts();
        settings.Load();
        places = LeagueFormatting::Load();
        teams_.InitFantasyTeams(this, budgetRule());
        draftOrder_.InitDraftOrder();
    }
    // The pages show the league again, no template.
    btnLeagueTemplate = QStringLiteral("Select League Template");
    // Taken after all the loading, so the values just read become the baseline and the load itself
    // does not count as a change.
    ResetDirty();
    notify();
}

void BBSetupPresenter::LoadLeagueParameters()
{
    txtTeamCount.text = txtTeamCount.accepted = QString::number(League().GetNumberFantasyTeams());
    chkAdvanced = leagueFlag("rotoAdvanced") ? 1 : 0;
    sliderEAV = GuiUtility::ValidEavOption(int16_t(leagueNumber("eavOption")));
    fantasySelected = leagueText("fantasySystem") == QLatin1String("fantasy");
    cheatsheetDisplayOption.Choose(leagueText("cheatsheetDisplayOption"));
    rankDisplayOption.Choose(leagueText("rankDisplayOption"));
    btnAdpType.Choose(leagueText("adpType"));
    if (LeagueTypes().contains(leagueText("leagueType")))
        cmbLeague = leagueText("leagueType");
    // The pitching split is loaded last and decides when the two do not add up.
    sliderHittingSplit = int(rt::RoundHalfEven(100 * leagueNumber("hittingSplit")));
    // The handler sets the other slider too: stored splits of 0.60 and 0.35 give 60 for hitting at
    // first, then 35 for pitching and 65 for hitting. It also marks the setup changed, which
    // ResetDirty clears at the end of the reload.
    sliderPitchingSplit_Change(int(rt::RoundHalfEven(100 * leagueNumber("pitchingSplit"))));
    txtMinBidValue.text = txtMinBidValue.accepted = rt::NumberText(leagueNumber("MinBidValue"));
    txtPositionElig.text = txtPositionElig.accepted = rt::NumberText(leagueNumber("positionEligibility"));
    chkAutoInflation = leagueNumber("autoInflation") != 0 ? 1 : 0;
    chkUseFp = leagueFlag("useFP") ? 1 : 0;
    InflationModule::LoadInflation();
    sliderInflation = int(rt::RoundHalfEven(Inflation().overall));
    SetDraftTypeChoice(leagueText("draftType"));
    // takeStoredMoney needs the stored style, and auctionStyle may still hold the one shown
    // before; ShowScoringSystem sets it again from the caption.
    auctionStyle = DraftModule::IsAuctionDraft();
    auctionBoxCleared_ = false;
    takeStoredMoney(rt::NumberText(leagueNumber("DollarsAllowed")), auctionStyle);
    // Exclusions: the league's keys, compared exactly with the names' short names.
    kv::FastDicPtr excluded = League().excludeTeams();
    for (int row = 1; row < fgExclude_.Rows(); ++row)
        for (int col : {0, 2}) {
            const QString team = rt::CStr(fgExclude_.CellData(row, col));
            const bool ticked = excluded && !team.isEmpty() && excluded.Exists(team);
            fgExclude_.SetTextMatrix(row, col + 1, ticked ? QStringLiteral("True") : QStringLiteral("False"));
        }
}

void BBSetupPresenter::LoadPositionCounts()
{
    for (int i = 0; i < positionCount_; ++i) {
        PositionRow& row = positions[size_t(i)];
        // The tag doubles as the name of the league value, so a slot tagged 1B reads the value
        // named 1B. The Latin-1 bytes live until the statement ends, long enough for the call.
        if (!row.start.tag.isEmpty())
            row.start.text = row.start.accepted = GuiHelper::FormatOneDecimal(leagueNumber(row.start.tag.toLatin1().constData()));
        if (row.max.enabled && !row.max.tag.isEmpty())
            row.max.text = row.max.accepted = GuiHelper::FormatOneDecimal(League().maxAllowedCap(row.max.tag));
        row.maxSet.reset();
    }
}

std::unique_ptr<ScoringParamterList> BBSetupPresenter::GetScreenScoringList() const
{
    return scoring_.GetScreenScoringList();
}

std::vector<LeagueSetupPresenter::NumberBox> BBSetupPresenter::numberBoxes()
{
    std::vector<NumberBox> boxes = LeagueSetupPresenter::numberBoxes();
    // Adds the eligibility box to the common ones, with a range of 1 to 10000 and a step that
    // shows page 4, where RunLink also leads for the auction settings.
    boxes.push_back({&txtPositionElig, QStringLiteral("Position Eligibility"), 1, 10000, [this] { ShowPage(4); }});
    return boxes;
}

// ---------------------------------------------------------------------------------------------
// Change state and pages

bool BBSetupPresenter::Dirty() const
{
    return SupportsSave() || DirtyRequiresReset();
}

// The number boxes, the teams, the draft order, the scoring system and the players included count
// as they compare with the league, so a change undone, or a text refused and put back, asks for no
// save and resets nothing.
bool BBSetupPresenter::DirtyRequiresReset() const
{
    // The flag stands for changes that are not compared, as from a template or the page defaults,
    // while the system and league type are compared with what was loaded and drop out when undone.
    return dirtyRequiresReset_ || draftBasisChanged() || scoring_.goalsCtl1().DirtyRequiresReset() ||
           scoring_.goalsCtl2().DirtyRequiresReset() ||
           systemChanged() || cmbLeague != cmbLeagueLoaded_;
}

bool BBSetupPresenter::SupportsSave() const
{
    // dirty_ is a plain flag, so a slider moved and put back still asks for a save, whereas scores
    // and exclusions are compared with the loaded ones and drop out when undone.
    return draftOrder_.Dirty() || teams_.Dirty() || scoring_.goalsCtl1().Dirty() || scoring_.goalsCtl2().Dirty() || dirty_ || boxesChanged() ||
           placesChanged() || scoring_.ScoresChanged() || GetScreenExcludeTeams() != excludeLoaded_ || settings.Changed();
}

bool BBSetupPresenter::systemChanged() const
{
    // Compares with the stored league at the time of the call; before the first load there is
    // nothing to compare, so the answer is false.
    return loaded_ && fantasySelected != (leagueText("fantasySystem") == QLatin1String("fantasy"));
}

void BBSetupPresenter::ResetDirty()
{
    dirty_ = dirtyRequiresReset_ = keepersWarned_ = false;
    rememberLoaded();
    cmbLeagueLoaded_ = cmbLeague;
    // The later comparison works because both lists come from the same row-by-row walk and so have
    // the same order.
    excludeLoaded_ = GetScreenExcludeTeams();
    for (DisplayChoice& choice : displayChoices_) {
        // The caption shown now becomes the loaded choice that displayShown returns to, and
        // choices given since the last load are dropped.
        choice.loaded = choice.button->caption;
        choice.chosen.Clear();
    }
    scoring_.ResetDirty();
}

void BBSetupPresenter::ShowPage(int page)
{
    currentPage_ = std::clamp(page, 0, PageCount - 1);
    // The goals page shows the categories as the points grid counts them now, saved or not.
    if (currentPage_ == 6)
        scoring_.InitGoalsFromScreen();
    notify();
}

void BBSetupPresenter::RunLink(const QString& member)
{
    // Page numbers here must match ShowPage, where 6 fills the goals; page 0 has no link. Names
    // not listed are run outside this setup.
    static const QHash<QString, int> pages = {{QStringLiteral("mnuLeagueSetup"), 1},   {QStringLiteral("mnuFantasyTeams"), 2},
                                              {QStringLiteral("mnuDraftingOrder"), 3}, {QStringLiteral("mnuAuctionSettings"), 4},
                                              {QStringLiteral("mnuExclude"), 5},       {QStringLiteral("mnuGoals"), 6},
                                              {QStringLiteral("mnuSettings"), 7}};
    if (pages.contains(member)) {
        ShowPage(pages.value(member));
        return;
    }
    SetupLinks::RunOutside(member, services_);
}

void BBSetupPresenter::LeagueChangedEvent(AppEventClass&)
{
    if (!loaded_)
        return;
    ReloadFromObjects();
    lblLeague = AppDefaults().leagueName();
    ShowPage(0);
}

// ---------------------------------------------------------------------------------------------
// Field checks and team count

void BBSetupPresenter::txtPositionElig_Change(const QString& text)
{
    txtPositionElig.text = text;
}

bool BBSetupPresenter::txtPositionElig_Validate()
{
    const bool refused = refuseLeftBox(txtPositionElig);
    if (refused)
        notify();
    return refused;
}

void BBSetupPresenter::txtPosition_Change(int slot, const QString& text)
{
    positions[size_t(slot)].start.text = text;
}

QString BBSetupPresenter::MaxToolTip(int slot) const
{
    static const QHash<QString, QString> tips = {
        {QStringLiteral("1B"), QStringLiteral("Max 1B players including Corner, Utility and Reserves")},
        {QStringLiteral("2B"), QStringLiteral("Max 2B players including MI, Utility and Reserves")},
        {QStringLiteral("3B"), QStringLiteral("Max 3B players including Corner, Utility and Reserves")},
        {QStringLiteral("SS"), QStringLiteral("Max SS players including MI, Utility and Reserves")},
        {QStringLiteral("OF"), QStringLiteral("Max OF players including Utility and Reserves")},
        {QStringLiteral("C"), QStringLiteral("Max C players including Utility and Reserves")},
        {QStringLiteral("P"), QStringLiteral("Max SP players including Utility and Reserves")},
        {QStringLiteral("RP"), QStringLiteral("Max RP players including Utility and Reserves")},
        {QStringLiteral("DH"), QStringLiteral("Max DH players including Utility and Reserves")}};
    return Converters::WrapText(tips.value(positions[size_t(slot)].max.tag), 70);
}

bool BBSetupPresenter::keepersWarningHeld() const
{
    return gSwitchingLeague;
}

void BBSetupPresenter::UpdateDraftOrderControl()
{
    if (!activated_)
        return;
    draftOrder_.PopulateGrid(teams_.GetFantasyTeams(), GetTotalPositionCount(), btnDraftType.caption);
}

int BBSetupPresenter::slotOf(const QString& tag) const
{
    int found = -1;
    for (int i = 0; i < SlotCount; ++i)
        if (positions[size_t(i)].max.tag == tag)
            found = i;
    return found;
}

// ---------------------------------------------------------------------------------------------
// Auction style, scoring system and draft type

QString BBSetupPresenter::PointsFrameCaption() const
{
    return fantasySelected ? QStringLiteral("Fantasy Points System") : QStringLiteral("Rotisserie Points System");
}

void BBSetupPresenter::tbtnFantasy_Click()
{
    fantasySelected = true;
    ApplyScoringSystem();
}

void BBSetupPresenter::tbtnRoto_Click()
{
    fantasySelected = false;
    ApplyScoringSystem();
}

void BBSetupPresenter::frameAuctionStyle_Click(bool ticked)
{
    if (ticked == auctionStyle) {
        notify();
        return;
    }
    // Records that the user cleared the box. An auction chosen from the draft menu or a template
    // sets it back to false, as does a load.
    auctionBoxCleared_ = !ticked;
    reshapeDraft(QStringLiteral("this setting"), [&] { SetDraftTypeChoice(ticked ? auction : serpentine); });
    ApplyScoringSystem();
    deriveMoney();
    notify();
}

QString BBSetupPresenter::displayDefault() const
{
    // Auction comes before system: an auction league gives Expected Auction Value even with
    // fantasy points, a fantasy league without auction gives ADP, and a roto league without
    // auction its scoring value. It reads auctionStyle, so ShowScoringSystem must have run since
    // the draft type changed.
    return auctionStyle ? expectedAuctionValue : fantasySelected ? adpChoice : rotoScoringValue;
}

void BBSetupPresenter::ApplyScoringSystem()
{
    ShowScoringSystem();
    deriveDisplayChoices();
    notify();
}

void BBSetupPresenter::deriveDisplayChoices()
{
    for (DisplayChoice& choice : displayChoices_)
        choice.button->Choose(displayShown(choice, choice.chosen.All()));
}

// Picks by precedence: the user's last choice if offered; then the loaded choice, if the league is
// back at its stored system and auction state, or if nothing was chosen and it is still offered;
// then the default. A roto league stored with Roto Scoring Value and switched to auction loses
// that choice and shows Expected Auction Value; switched back, it shows the stored one again.
QString BBSetupPresenter::displayShown(const DisplayChoice& choice, const UserEdits<QString, bool>::Edits& chosen) const
{
    // Back at the league's system and style, what is offered is what the league was stored with.
    const bool asLoaded = !systemChanged() && (btnDraftType.caption == auction) == (draftTypeLoaded() == auction);
    // Serpentine and Straight count as the same style in the test above; only auction or not
    // matters.
    const ChoiceButton& button = *choice.button;
    // The user's choice shows while it is offered; where it is not, it gives way to the system's
    // default.
    if (!chosen.empty() && button.Available(chosen.back().value))
        return chosen.back().value;
    if (asLoaded || (chosen.empty() && button.Available(choice.loaded)))
        return choice.loaded;
    return displayDefault();
}

void BBSetupPresenter::chooseDisplay(DisplayChoice& choice, const QString& option)
{
    // Give gets displayShown as a callback, so what a list of choices would show follows the same
    // rule as the button, which is then set from the choices kept.
    choice.chosen.Give(option, false, [&](const auto& chosen) { return displayShown(choice, chosen); });
    choice.button->Choose(displayShown(choice, choice.chosen.All()));
}

void BBSetupPresenter::ShowScoringSystem()
{
    const bool f = fantasySelected;
    const bool a = btnDraftType.caption == auction;
    for (ChoiceButton* button : {&cheatsheetDisplayOption, &rankDisplayOption}) {
        button->SetAvailable(fantasyPoints, f);
        button->SetAvailable(expectedAuctionValue, true);
        button->SetAvailable(adjustedInflationValue, true);
        button->SetAvailable(rotoScoringValue, !a && !f);
    }
    auctionStyle = a;
    teams_.SetBudgetColVisible(a);
    draftOrder_.SetCostColVisible(a);
    // The column type goes before the fill, so scores are written into columns already of the
    // right kind; the refill also swaps in the categories of the system now selected.
    scoring_.ApplyScoreColumnType();
    scoring_.LoadScoringGrid();
}

void BBSetupPresenter::cmbLeague_Change(const QString& text)
{
    cmbLeague = text;
    notify();
}

void BBSetupPresenter::cmbLeague_LostFocus()
{
    notify();
}

void BBSetupPresenter::SetDraftTypeChoice(const QString& type)
{
    btnDraftType.Choose(type);
}

// ---------------------------------------------------------------------------------------------
// Templates

void BBSetupPresenter::ApplyLeagueTemplate(const QString& name)
{
    const QHash<QString, QString> values = LeagueTemplates::Read(gLeagueDb, name);
    if (values.isEmpty())
        return;
    btnLeagueTemplate = name;
    // Only slots that the template names change their count; a slot tagged 1B looks for the key
    // 1b. Each enabled maximum goes to 12, also recorded in maxSet, whatever the template holds.
    for (PositionRow& row : positions) {
        if (!row.start.tag.isEmpty() && values.contains(row.start.tag.toLower()))
            row.start.text = values.value(row.start.tag.toLower());
        if (row.max.enabled)
            row.maxSet = row.max.text = QStringLiteral("12");
    }
    if (LeagueTypes().contains(values.value(QStringLiteral("leagues"))))
        cmbLeague = values.value(QStringLiteral("leagues"));
    // Set before the scores are taken, because TakeTemplateScores fills only the categories of the
    // system now selected.
    fantasySelected = values.value(QStringLiteral("fantasysystem")) == QLatin1String("1");
    // A fantasy league shows weights whatever chkAdvanced says, so the flag is left alone there.
    if (!fantasySelected)
        chkAdvanced = values.value(QStringLiteral("advanced")) == QLatin1String("1") ? 1 : 0;
    const bool templateAuction = numberOr0(values.value(QStringLiteral("auction"))) == 1;
    SetDraftTypeChoice(templateAuction ? auction : serpentine);
    if (templateAuction)
        auctionBoxCleared_ = false;
    // The template's scores are the grid's from now on, over the ticks and scores given before.
    scoring_.TakeTemplateScores(values);
    // Refills the grid with the template's scores and sets auctionStyle, which displayDefault and
    // the budget branch below read.
    ShowScoringSystem();
    // The template's league takes the system's display choices, and gives every team its budget;
    // one without a usable budget keeps the one there was.
    for (DisplayChoice& choice : displayChoices_)
        choice.chosen.Replace(displayDefault(), false);
    // Puts the replaced choices on the buttons: with the default as the last choice, displayShown
    // takes it over the league's stored one when it is offered.
    deriveDisplayChoices();
    const bool templateBudget = SetupNumbers::IsNumberIn(values.value(QStringLiteral("budget")), 1, MaxDollarsAllowed);
    if (templateBudget)
        giveDollarsAllowed(values.value(QStringLiteral("budget")));
    if (auctionStyle || templateBudget)
        everyBudgetFollows();
    else
        deriveMoney();
    // Entered as if typed and the box then left, so the team count passes the same steps as the
    // user's own.
    txtTeamCount_Change(values.value(QStringLiteral("numberteams")));
    txtTeamCount_LostFocus();
    // Done once the grid holds the template's scores, since the goals are built from its cells.
    scoring_.InitGoalsFromScreen();
    // Set outright, so taking a template asks for a save and a reset even if its values equal the
    // league's.
    dirty_ = dirtyRequiresReset_ = true;
    notify();
}

void BBSetupPresenter::cmdCreateTemplate_Click()
{
    // The template copies the league's tables, so it must hold what the pages show.
    if (Dirty()) {
        SetupMessage::Show(QStringLiteral("First save changes before creating template"), SetupMessage::OkOnly,
                           SetupMessage::Information);
        return;
    }
    PlayerModule::CreateLeagueTemplate(services_.inputBox);
}

// ---------------------------------------------------------------------------------------------
// Excluded teams

QStringList BBSetupPresenter::GetScreenExcludeTeams() const
{
    // Walks row by row, left name before right, and gives the short names from the cell data; a
    // ticked cell without a team is left out. With the left team of row 1 and the right teams of
    // rows 1 and 2 ticked, the order is row 1 left, row 1 right, row 2 right.
    QStringList teams;
    for (int row = 1; row < fgExclude_.Rows(); ++row)
        for (int col : {0, 2})
            if (cellTrue(fgExclude_, row, col + 1) && !rt::CStr(fgExclude_.CellData(row, col)).isEmpty())
                teams << rt::CStr(fgExclude_.CellData(row, col));
    return teams;
}
