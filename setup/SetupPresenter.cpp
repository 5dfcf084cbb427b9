/*
 * Fills the setup pages with the league's stored values, takes the user's edits into the same
 * boxes and works out whether a save or a draft reset is due. A load binds the position slots,
 * reads the values through the scoring, auction, team and draft-order helpers, and ends by
 * recording what was read as the baseline. Later edits are either compared with that baseline or
 * raise a flag. Handlers change state first and call notify() afterwards, since the window only
 * mirrors what is held here. A league change runs the same load again, and a template overwrites
 * the boxes without moving the baseline.
 */
#include "setup/SetupPresenter.h"

#include "common/AppDefaultsClass.h"
#include "common/AppEventClass.h"
#include "common/AppEventRaiser.h"
#include "common/DataCheck.h"
#include "common/Edition.h"
#include "common/GenericDb.h"
#include "common/SettingsStore.h"
#include "draft/DraftReset.h"
#include "draft/Keepers.h"
#include "draft/RosterBoardWindow.h"
#include "gridui/NumberFormats.h"
#include "gridui/EavOption.h"
#include "league/Converters.h"
#include "league/DraftMoney.h"
#include "league/DraftRoster.h"
#include "platform/database/ReadSnapshot.h"
#include "platform/database/Recordset.h"
#include "platform/database/Transaction.h"
#include "platform/runtime/Convert.h"
#include "players/advScoringParameterList.h"
#include "players/ScoringParamterList.h"
#include "setup/LeagueFormatting.h"
#include "setup/LeagueTemplates.h"
#include "setup/LeagueValues.h"
#include "setup/ScoringBoxes.h"
#include "setup/SetupLinks.h"
#include "setup/SetupMessage.h"
#include "setup/SetupNumbers.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <cmath>

namespace {

const QString serpentine = QStringLiteral("Serpentine");
// Compared letter for letter with btnDraftType, which holds the text stored in the league. A
// different spelling here would hide the budget and cost columns and fix the money of leagues
// stored as "Auction".
const QString auction = QStringLiteral("Auction");

using LeagueValues::sportTable;
using LeagueValues::leagueText;
using LeagueValues::leagueNumber;
using SetupNumbers::numberOf;
using SetupNumbers::numberOr0;

}  // namespace

// The services argument is moved into the base class, so the body must read services_ and not the
// parameter. The tags have to be set by the first loop before the second one can find boxes by
// tag.
SetupPresenter::SetupPresenter(SetupServices services) : LeagueSetupPresenter(std::move(services), MaxDollarsAllowed)
{
    for (const ScoringBox& box : ScoringBoxes()) {
        txtParameter[size_t(box.index)].tag = box.Tag();
        txtParameter[size_t(box.index)].text = txtParameter[size_t(box.index)].accepted = box.placeholder;
    }
    for (int g = 0; g < GroupCount; ++g) {
        // The tags looked up are the group tag between a bar and a suffix, such as "|qbAlloc" and
        // "|qbRatio". ScoringBoxes() must hold both for each group: boxOfTag answers -1 for a tag
        // it does not find, and that is no valid index for the lines below.
        allocBox_[size_t(g)] = boxOfTag(QStringLiteral("|") + QLatin1String(SetupPresenter::groupTags[g]) + QStringLiteral("Alloc"));
        ratioBox_[size_t(g)] = boxOfTag(QStringLiteral("|") + QLatin1String(SetupPresenter::groupTags[g]) + QStringLiteral("Ratio"));
        txtParameter[size_t(allocBox_[size_t(g)])].enabled = false;
        txtParameter[size_t(ratioBox_[size_t(g)])].enabled = false;
        txtParameter[size_t(ratioBox_[size_t(g)])].visible = false;
    }
    // Grid n belongs to RuleGroups()[n], because the grids are created in that order. A grid
    // reports a change through the callback, which raises dirty_; there is no comparison with the
    // loaded rules here.
    for (const QString& group : RuleGroups())
        rangeGrids_.push_back(std::make_unique<RangeGrid>(group, [this] { dirty_ = true; }));
    // Starting values for the time before a load; LoadLeagueParameters replaces them with the
    // league's own.
    txtDollarsAllowed.text = txtDollarsAllowed.accepted = QStringLiteral("260");
    txtMinBidValue.text = txtMinBidValue.accepted = QStringLiteral("0");
    btnLeagueTemplate = QStringLiteral("Select League Template");
    // A folder given by the caller wins. Qt knows the program's directory only while an
    // application object exists, so without one the current directory serves.
    if (services_.programFolder.isEmpty())
        services_.programFolder =
            QCoreApplication::instance() ? QCoreApplication::applicationDirPath() : QDir::currentPath();
}

SetupPresenter::~SetupPresenter() = default;

// The position in this list is the grid number that rangeGrid() and LoadGridFile take, for example
// 2 for "Rushing_RB" and 7 for "Receiving_TE". ApplyLeagueTemplate passes these numbers as
// literals, so reordering the list would put template files into the wrong grids.
const QStringList& SetupPresenter::RuleGroups()
{
    static const QStringList groups = {
        QStringLiteral("Passing_QB"),   QStringLiteral("Rushing_QB"),   QStringLiteral("Rushing_RB"),
        QStringLiteral("Rushing_WR"),   QStringLiteral("Rushing_TE"),   QStringLiteral("Receiving_RB"),
        QStringLiteral("Receiving_WR"), QStringLiteral("Receiving_TE"), QStringLiteral("TeamDefense"),
        QStringLiteral("SpecialTeams"), QStringLiteral("Combinations")};
    return groups;
}

// A flex text from the league or a template is taken only when it equals one of these entries
// exactly, spaces around the slashes included.
const QStringList& SetupPresenter::FlexChoices()
{
    static const QStringList choices = {QStringLiteral("RB / WR"),     QStringLiteral("RB / WR / TE"),
                                        QStringLiteral("RB / WR / TE / QB"), QStringLiteral("WR / TE"),
                                        QStringLiteral("DL / LB / DB"), QStringLiteral("All Positions")};
    return choices;
}

// The order counts: DraftTypeEntry treats the first two entries as exact matches and the third as
// the answer for everything else, so an unknown type gives "Auction".
const QStringList& SetupPresenter::DraftTypes()
{
    static const QStringList types = {serpentine, QStringLiteral("Straight"), auction};
    return types;
}

QString SetupPresenter::DraftTypeEntry(const QString& type)
{
    return DraftTypes().first(2).contains(type) ? type : DraftTypes().at(2);
}

const QStringList& SetupPresenter::AdpVendors()
{
    static const QStringList vendors = {QStringLiteral("Blended"), QStringLiteral("Yahoo"), QStringLiteral("CBS"),
                                        QStringLiteral("ESPN"),    QStringLiteral("NFFC"),  QStringLiteral("MFL"),
                                        QStringLiteral("MFL PPR")};
    return vendors;
}

const QStringList& SetupPresenter::DisplayOptions()
{
    static const QStringList options = {QStringLiteral("Expected Auction Value"), QStringLiteral("Adjusted Inflation Value"),
                                        QStringLiteral("Fantasy Points"), QStringLiteral("ADP - (Not our Ranking!)")};
    return options;
}

int SetupPresenter::boxOfTag(const QString& tag) const
{
    // The search is exact, including case, and runs to the end, so the last box wins if two share
    // a tag. The answer is -1 when none matches.
    int found = -1;
    for (int i = 0; i < ScoringBoxCount; ++i)
        if (txtParameter[size_t(i)].tag == tag)
            found = i;
    return found;
}

// ---------------------------------------------------------------------------------------------
// Loading

void SetupPresenter::Load()
{
    // loaded_ goes up only after the first complete reload, and LeagueChangedEvent does nothing
    // until then. The freeze spans the whole load, so the several notifications inside it fall
    // between Freeze and UnFreeze.
    Freeze();
    activated_ = false;
    keepersWarned_ = false;
    try {
        templateNames_ = LeagueTemplates::TemplateNames(gLeagueDb);
    } catch (const std::exception&) {
        // Failing to read the template names does not stop the load; the pages open with an empty
        // template list.
        templateNames_.clear();
    }
    currentPage_ = 0;
    ReloadFromObjects();
    loaded_ = true;
    ShowPage(0);
    UnFreeze();
}

void SetupPresenter::ReloadFromObjects()
{
    // keepersWarningHeld() answers with this flag, so the keepers warning is held back while the
    // loaders, and not the user, change the boxes.
    loading_ = true;
    {
        // The pages show one state of the league, read under one lock.
        db::ReadSnapshot snapshot(GenericDb::Opened(gLeagueDb));
        // Has to come first: it gives the slots their tags and sets positionCount_, and
        // LoadPositions looks up each value by those.
        BindPositions();
        LoadLeagueParameters();
        LoadPositions();
        scoring_.LoadScoring();
        scoring_.LoadAdvancedScoring();
        LoadFormatting();
        settings.Load();
        teams_.InitFantasyTeams(this, budgetRule());
        draftOrder_.InitDraftOrder();
    }
    // Applied again now that both grids have been initialised, so the budget and cost columns
    // agree with the league's draft type.
    ApplyDraftTypeToColumns();
    btnLeagueTemplate = QStringLiteral("Select League Template");
    lblLeague = AppDefaults().leagueName();
    RefreshMaxPlayerDollars(true);
    UpdateAllocationTotal();
    loading_ = false;
    // Comes after all the loaders, so that whatever flags they raised are dropped and the values
    // now shown become the ones later edits are compared with.
    ResetDirty();
    notify();
}

void SetupPresenter::ResetDirty()
{
    // Makes the present state the unchanged one: the flags go down and the comparison copies, such
    // as flexLoaded_, are taken afresh.
    dirty_ = dirtyRequiresReset_ = keepersWarned_ = false;
    rememberLoaded();
    flexLoaded_ = flexDefinition;
    // A setting that a draft-type change of a visit closed without saving wrote for another kind
    // of draft than the league's is not the league's: the popup the league's type had stays.
    const int16_t popup = settings.value(ProgramSettingsPage::PopupCost);
    // The stored popup is taken as the league's own unless it is still the value a draft-type
    // change wrote for the other kind of draft. Say a Serpentine league with popup 0 was switched
    // to Auction, which wrote 1, and the window was closed unsaved. On the next load the setting
    // is 1, the write is {1, auction} and the league is no auction, so popupLoaded_ stays 0.
    if (!popupTypeWrite_ || popupTypeWrite_->value != popup || popupTypeWrite_->auction == (btnDraftType == auction)) {
        popupLoaded_ = popup;
        popupTypeWrite_.reset();
    }
    popupEdits_.Clear();
    popupWritten_ = false;
    auction_.TakeLoaded();
}

void SetupPresenter::BindPositions()
{
    // Every slot is emptied first, because the next league may have fewer positions and would
    // otherwise show rows of the one before.
    for (PositionRow& row : positions) {
        row.label.clear();
        row.start = SetupBox{};
        row.max = SetupBox{QStringLiteral("10"), {}, true, true, QStringLiteral("10"), QStringLiteral("10")};
    }
    positionCount_ = 0;
    // The sort order decides the slot number, and the rules on slots 6 and 10 upward below depend
    // on it. Rows beyond PositionSlots are not read.
    db::Recordset rs = GenericDb::Opened(gLeagueDb).OpenRecordset(QStringLiteral("select positionName, screenLabel from ") +
                                                                 sportTable("PositionParameters") +
                                                                 QStringLiteral(" order by sortKey"));
    for (; !rs.Eof() && positionCount_ < PositionSlots; rs.MoveNext()) {
        PositionRow& row = positions[size_t(positionCount_)];
        const rt::Variant label = rs[QStringLiteral("screenLabel")];
        row.start.tag = row.max.tag = rt::CStr(rs[QStringLiteral("positionName")]);
        // A position without a label is hidden but still takes a slot and keeps its tag. The rows
        // after it therefore do not move up, and LoadPositions still reads its starters.
        if (label.isNull()) {
            row.start.visible = row.max.visible = false;
        } else {
            row.label = rt::CStr(label);
        }
        ++positionCount_;
    }
    for (int k = 0; k < PositionSlots; ++k) {
        PositionRow& row = positions[size_t(k)];
        // Reserve and flex slots have no maximum.
        const bool hasMax = k < positionCount_ && row.start.visible && k != 6 && k < 10;
        row.max.visible = row.max.enabled = hasMax;
        if (k >= positionCount_)
            row.start.visible = false;
    }
}

void SetupPresenter::LoadLeagueParameters()
{
    txtTeamCount.text = txtTeamCount.accepted = QString::number(League().GetNumberFantasyTeams());
    sliderEAV = GuiUtility::ValidEavOption(int16_t(leagueNumber("eavOption")));
    cheatsheetDisplayOption = leagueText("cheatsheetDisplayOption");
    rankDisplayOption = leagueText("rankDisplayOption");
    btnAdpType = leagueText("adpType");
    btnDraftType = leagueText("draftType");
    // A league that drafts by no auction shows the fixed money.
    takeStoredMoney(rt::NumberText(leagueNumber("DollarsAllowed")), btnDraftType == auction);
    txtMinBidValue.text = txtMinBidValue.accepted = rt::NumberText(leagueNumber("MinBidValue"));
    const int16_t rushing = int16_t(leagueNumber("copyRushingSettings"));
    // The click handler runs only when the stored flag differs from the one held, so a reload of
    // the same setting does not go through it.
    if (rushing != chkUseRushingRB)
        chkUseRushingRB_Click(rushing);
    const int16_t receiving = int16_t(leagueNumber("copyReceivingSettings"));
    if (receiving != chkUseReceivingWR)
        chkUseReceivingWR_Click(receiving);
    const char* const flexKeys[] = {"flexDefinition", "flexDefinition2", "flexDefinition3"};
    for (int k = 0; k < 3; ++k) {
        const QString stored = leagueText(flexKeys[k]);
        if (FlexChoices().contains(stored))
            flexDefinition[size_t(k)] = stored;
    }
    chkAutoInflation = int16_t(leagueNumber("autoInflation"));
    auction_.LoadAllocations(leagueNumber("manualDollarAllocation") != 0, leagueNumber("manualBudgetAllocation") != 0);
    // btnDraftType already holds this text; the call is for its other effects, the column
    // visibility and lastPageIndex_, without which ShowPage would not leave page 0.
    SetDraftType(btnDraftType);
    // Only a stored 1 ticks these three boxes. Any other number, -1 included, leaves them clear.
    chkSpecialTeams = leagueNumber("usesSpecialTeams") == 1 ? 1 : 0;
    chkCombination = leagueNumber("usesCombinations") == 1 ? 1 : 0;
    chkExcludeWeek17 = leagueNumber("excludeWeek17") == 1 ? 1 : 0;
    // The slider shows the stored inflation, which every save writes back.
    // The league object does not hold the inflation; the row does.
    const rt::Variant inflation = GenericDb::QueryValueOrEmpty(
        gLeagueDb, QStringLiteral("select inflation from ") + sportTable("LeagueParameters"));
    // A missing or non-numeric inflation counts as 0.
    const double stored = rt::IsNumeric(inflation) && !rt::CStr(inflation).isEmpty() ? rt::CDbl(inflation) : 0;
    // The row holds a fraction and the slider whole percent: 0.08 becomes 8, and 0.75 becomes 75
    // and is then held to 50.
    sliderInflation = std::clamp(int(rt::RoundHalfEven(stored * 100)), -50, 50);
}

void SetupPresenter::LoadPositions()
{
    for (int i = 0; i < positionCount_; ++i) {
        PositionRow& row = positions[size_t(i)];
        if (row.start.tag.isEmpty())
            continue;
        row.start.text = row.start.accepted = rt::NumberText(rt::CDbl(League().val(row.start.tag)));
        if (row.max.enabled)
            row.max.text = row.max.accepted = GuiHelper::FormatOneDecimal(League().maxAllowedCap(row.max.tag));
        // ApplyLeagueTemplate puts its "12" into maxSet as well as into the text; a load drops it
        // so that the league's own maximum stands alone.
        row.maxSet.reset();
    }
}

void SetupPresenter::LoadFormatting()
{
    places = LeagueFormatting::Load();
}

// ---------------------------------------------------------------------------------------------
// Change state

// The number boxes, the decimal places, the program options, the teams and the draft order count
// as they compare with the league, so a change undone, or a text refused and put back, asks for no
// save and resets nothing.
bool SetupPresenter::Dirty() const
{
    // dirty_ covers the choices that are not compared, such as the ADP vendor, the display options
    // and the sliders. Picking another vendor and then the old one again therefore still asks for
    // a save. Whatever needs a draft reset also counts as a change.
    return dirty_ || DirtyRequiresReset() || boxesChanged() || placesChanged() || settings.Changed() ||
           teams_.Dirty() || draftOrder_.Dirty();
}

bool SetupPresenter::DirtyRequiresReset() const
{
    // The flag stays up until ResetDirty, whereas the comparisons fall back to false when the user
    // restores the loaded value. A template raises the flag, so undoing its values by hand does
    // not avoid the reset.
    return dirtyRequiresReset_ || draftBasisChanged() || flexChanged() || boxChanged(txtDollarsAllowed);
}

std::vector<LeagueSetupPresenter::NumberBox> SetupPresenter::numberBoxes()
{
    // Extends the base list with the auction and scoring boxes. Each entry pairs a box with its
    // caption, its lowest and highest value and an action that brings the box into view; the
    // dollar fields add one that undoes their typing.
    std::vector<NumberBox> boxes = LeagueSetupPresenter::numberBoxes();
    // The scoring tabs in the order of the league page's tab set, League Info first.
    static const ScoringPage tabs[] = {ScoringPage::Passing,      ScoringPage::Rushing,           ScoringPage::Receiving,
                                       ScoringPage::Kicking,      ScoringPage::TeamDefense,       ScoringPage::IndividualDefense,
                                       ScoringPage::SpecialTeams, ScoringPage::Combination};
    // The upper limit of a dollar field is asked from the auction page on each call, so the list
    // should be built anew when it is needed rather than kept.
    for (int g = 0; g < GroupCount; ++g)
        boxes.push_back({&dollarFields[size_t(g)], FBAuctionPage::DollarCaption(g), 0, auction_.DollarsHigh(g),
                         [this] { ShowPage(4); }, [this, g] { auction_.UndoDollarsTyping(g); }});
    for (const ScoringBox& box : ScoringBoxes()) {
        SetupBox* shown = &txtParameter[size_t(box.index)];
        if (box.page == ScoringPage::Auction) {
            // The split and ratio boxes take no typing; their template values are checked for numbers.
            boxes.push_back({shown, ScoringBoxCaption(box), -1e9, 1e9, [this] { ShowPage(4); }});
            continue;
        }
        // Tab 0 is League Info, so the scoring tabs start at 1: Receiving is at index 2 of the
        // array and gives tab 3. The array must follow the order of the tab set, or a box would be
        // looked for on the wrong tab.
        const int tab = 1 + int(std::find(std::begin(tabs), std::end(tabs), box.page) - std::begin(tabs));
        // The action keeps its own copy of the box description. It picks the tab and sub-tab
        // before ShowPage, because ShowPage notifies the window.
        boxes.push_back({shown, ScoringBoxCaption(box), -1000, 1000, [this, tab, box] {
                             leagueTab_ = tab;
                             if (box.page == ScoringPage::Rushing)
                                 rushingSubTab = box.subTab;
                             if (box.page == ScoringPage::Receiving)
                                 receivingSubTab = box.subTab;
                             ShowPage(1);
                         }});
    }
    return boxes;
}

// ---------------------------------------------------------------------------------------------
// Pages

void SetupPresenter::ShowPage(int page)
{
    // With a last page of 5, a request for 9 opens 5 and -1 opens 0. The inner max keeps the upper
    // bound from falling below the lower one, which std::clamp does not allow.
    currentPage_ = std::clamp(page, 0, std::max(lastPageIndex_, 0));
    notify();
}

void SetupPresenter::JumpTabDraftOptions()
{
    // The tab is chosen first so that the notification from ShowPage already finds it in place.
    leagueTab_ = 0;
    ShowPage(1);
}

void SetupPresenter::JumpTabGoals()
{
    Shared::ShowMessage(QStringLiteral("JumpTabGoals called"));
}

void SetupPresenter::RunLink(const QString& member)
{
    static const QHash<QString, int> pages = {{QStringLiteral("mnuLeagueSetup"), 1},
                                              {QStringLiteral("mnuFantasyTeams"), 2},
                                              {QStringLiteral("mnuDraftingOrder"), 3},
                                              {QStringLiteral("mnuAuctionSettings"), 4},
                                              {QStringLiteral("mnuProgramSettings"), 5}};
    // The links that lead to a setup page are answered here; all other member names are handed on
    // with the services.
    if (pages.contains(member)) {
        ShowPage(pages.value(member));
        return;
    }
    SetupLinks::RunOutside(member, services_);
}

void SetupPresenter::HyperClick(int tag)
{
    static const QHash<int, QString> commands = {{163, QStringLiteral("mnuWebUpdate_Click")},
                                                 {150, QStringLiteral("mnuExpandedCheatsheet_Click")},
                                                 {160, QStringLiteral("mnuRosters_Click")},
                                                 {203, QStringLiteral("mnuDraftAdvisor_click")},
                                                 {161, QStringLiteral("mnuDraftSummary_Click")}};
    // Page numbers are tried first. A number found in neither place does nothing, and neither does
    // a command when no main window callback is set.
    if (tag >= 0 && tag < PageCount)
        ShowPage(tag);
    else if (commands.contains(tag) && services_.mainWindowMember)
        services_.mainWindowMember(commands.value(tag));
}

void SetupPresenter::Hyperlink_MouseRightButtonUpEvent(const QString& tag)
{
    Shared::ShowMessage(tag + QStringLiteral(" has been right clicked"));
}

QString SetupPresenter::HelpPage() const
{
    return QDir(services_.programFolder).filePath(QStringLiteral("scoring.htm"));
}

void SetupPresenter::chkHide_Click(bool ticked)
{
    // Despite the method's name, a tick stores "True", which ShowAtStartup reads as a wish to show
    // the window.
    Settings().SaveSetting(Shared::ProgramTitle, QStringLiteral("Setup"), QStringLiteral("ActivateSetup"),
                           ticked ? QStringLiteral("True") : QStringLiteral("False"));
}

bool SetupPresenter::ShowAtStartup()
{
    // When nothing has been stored the default is "True", so the window shows. Letter case is
    // ignored, and any other text counts as no.
    return Settings()
               .GetSetting(Shared::ProgramTitle, QStringLiteral("Setup"), QStringLiteral("ActivateSetup"),
                           QStringLiteral("True"))
               .compare(QLatin1String("True"), Qt::CaseInsensitive) == 0;
}

// ---------------------------------------------------------------------------------------------
// Team selector and draft order

void SetupPresenter::UpdateDraftOrderControl()
{
    // Load clears activated_, and until it is set again edits to positions do not fill the order
    // grid.
    if (!activated_)
        return;
    draftOrder_.PopulateGrid(teams_.GetFantasyTeams(), GetTotalPositionCount(), btnDraftType);
}

void SetupPresenter::LeagueChangedEvent(AppEventClass&)
{
    if (!loaded_)
        return;
    // The reload has already notified the window before the tab goes back to League Info, which is
    // why a second notify follows.
    ReloadFromObjects();
    leagueTab_ = 0;
    notify();
}

// ---------------------------------------------------------------------------------------------
// Roster positions and team count

void SetupPresenter::txtPosition_Change(int slot, const QString& text)
{
    SetupBox& box = positions[size_t(slot)].start;
    box.text = text;
    // A text that is no count yet is checked once, when the box is left.
    if (!SetupNumbers::IsNumberIn(text, 0, 1000))
        return;
    // Reached only for a whole valid entry. Half-typed text stays in the box but neither moves the
    // split nor rebuilds the draft order, whose size depends on the total position count.
    startShown(slot);
    UpdateDraftOrderControl();
    notify();
}

void SetupPresenter::startShown(int slot)
{
    // The autocalc split follows the defensive starters.
    const QString& tag = positions[size_t(slot)].start.tag;
    if (std::any_of(std::begin(idpRows), std::end(idpRows), [&](const char* t) { return tag == QLatin1String(t); }))
        auction_.Derive();
}

bool SetupPresenter::dollarField_Validate(int group)
{
    // The refusal is settled before the auction page hears that the field was left, and the result
    // is kept so that this second step runs for accepted and refused text alike.
    const bool refused = refuseLeftBox(dollarFields[size_t(group)]);
    auction_.dollarField_Left(group);
    if (refused)
        notify();
    return refused;
}

QString SetupPresenter::MaxToolTip(int slot) const
{
    const SetupBox& box = positions[size_t(slot)].max;
    if (box.tag.isEmpty() || !box.enabled)
        return {};
    return Converters::WrapText(QStringLiteral("Max ") + box.tag + QStringLiteral(" players including Flex and Reserves"),
                                70);
}

void SetupPresenter::comboFlexDefinition_Click(int which, const QString& text)
{
    // No flag is raised, since flexChanged() compares all three texts with the loaded ones;
    // choosing the old text again takes the change back. The index must be 0 to 2.
    flexDefinition[size_t(which)] = text;
    notify();
}

// ---------------------------------------------------------------------------------------------
// Scoring

void SetupPresenter::writeBox(int index, const QString& text)
{
    // A box lookup answers -1 for a field it does not know, and such a write is dropped. Other
    // writes take the same path as typing.
    if (index < 0)
        return;
    txtParameter_Change(index, text);
}

// ---------------------------------------------------------------------------------------------
// Options

QString SetupPresenter::InflationCaption() const
{
    // The slider stands at the stored inflation from the load on.
    return QStringLiteral("Inflation (") + QString::number(sliderInflation) +
           (inflationMoved ? QStringLiteral("%):") : QStringLiteral("%)"));
}

void SetupPresenter::ChooseDraftType(const QString& type)
{
    // The type in force chosen again changes nothing.
    if (type == btnDraftType) {
        notify();
        return;
    }
    // The new type is handed over as a callback for reshapeDraft to run. The money and the popup
    // are derived afterwards because moneyFixed and popupFor read btnDraftType.
    reshapeDraft(QStringLiteral("this setting"), [&] { SetDraftType(type); });
    deriveMoney();
    derivePopup();
    notify();
}

bool SetupPresenter::moneyFixed() const
{
    return btnDraftType != auction;
}

int16_t SetupPresenter::popupFor(const UserEdits<int16_t, bool>::Edits& edits) const
{
    const bool auctionNow = btnDraftType == auction;
    // Only auction or not matters here, so a change from Serpentine to Straight still counts as
    // the loaded kind.
    const bool asLoaded = auctionNow == (draftTypeLoaded() == auction);
    // The user's last choice holds if it was made under the present kind of draft, or if the draft
    // is back to the loaded kind. Otherwise the default applies: a league loaded as Straight with
    // popup 0 gets 1 on changing to Auction, and 0 again on changing back.
    if (!edits.empty() && (edits.back().state == auctionNow || asLoaded))
        return edits.back().value;
    return asLoaded ? popupLoaded_ : int16_t(auctionNow ? 1 : 0);
}

void SetupPresenter::derivePopup()
{
    const int16_t popup = popupFor(popupEdits_.All());
    const QString text = popup != 0 ? QStringLiteral("1") : QStringLiteral("0");
    // Set ahead of the early return, so the running program follows the derived value even when
    // the stored setting needs no write.
    gPopupCost = popup != 0;
    if (Settings().GetSetting(Shared::ProgramTitle, QStringLiteral("Settings"), QStringLiteral("PopupCost")) == text &&
        settings.value(ProgramSettingsPage::PopupCost) == popup)
        return;
    // This write happens at once and does not wait for a save. popupTypeWrite_ records the value
    // and the kind of draft it was for, which lets ResetDirty tell it from the league's own
    // setting after an unsaved close.
    settings.setStored(ProgramSettingsPage::PopupCost, popup);
    Settings().SaveSetting(Shared::ProgramTitle, QStringLiteral("Settings"), QStringLiteral("PopupCost"), text);
    popupWritten_ = true;
    popupTypeWrite_ = PopupWrite{popup, btnDraftType == auction};
}

void SetupPresenter::programOptionClicked(ProgramSettingsPage::Option option, int16_t value)
{
    settings.setValue(option, value);
    if (option != ProgramSettingsPage::PopupCost)
        return;
    // Once the user sets the popup, the value no longer stems from a draft-type change, so the
    // next load may take it as the league's.
    popupTypeWrite_.reset();
    popupEdits_.Give(value, btnDraftType == auction, [this](const auto& edits) { return popupFor(edits); });
    // Once a draft-type change wrote the setting, it follows the box too, so that it never holds
    // a value the user took back.
    if (popupWritten_)
        derivePopup();
}

void SetupPresenter::programSettingsStored()
{
    // Treats the popup value the settings page now holds like a click on that option under the
    // present draft type, but does not derive or write the setting again.
    const int16_t popup = settings.value(ProgramSettingsPage::PopupCost);
    popupTypeWrite_.reset();
    popupEdits_.Give(popup, btnDraftType == auction, [this](const auto& edits) { return popupFor(edits); });
}

void SetupPresenter::SetDraftType(const QString& type)
{
    // Changes state only, with no notification, money or popup write, so the load can use it as
    // well as the user's choice.
    btnDraftType = type;
    ApplyDraftTypeToColumns();
    lastPageIndex_ = PageCount - 1;
}

void SetupPresenter::ApplyDraftTypeToColumns()
{
    const bool isAuction = btnDraftType == auction;
    teams_.SetBudgetColVisible(isAuction);
    draftOrder_.SetCostColVisible(isAuction);
}

void SetupPresenter::ChooseAdpType(const QString& vendor)
{
    btnAdpType = vendor;
    dirty_ = true;
    notify();
}

void SetupPresenter::ChooseRankDisplay(const QString& option)
{
    rankDisplayOption = option;
    dirty_ = true;
    notify();
}

void SetupPresenter::ChooseCheatsheetDisplay(const QString& option)
{
    cheatsheetDisplayOption = option;
    dirty_ = true;
    notify();
}

void SetupPresenter::sliderEAV_Click(int position)
{
    // Positions outside 1 to 3 are moved to the nearer end; the flag goes up even if the position
    // did not change.
    sliderEAV = std::clamp(position, 1, 3);
    dirty_ = true;
    notify();
}

void SetupPresenter::sliderInflation_Change(int position)
{
    sliderInflation = std::clamp(position, -50, 50);
    inflationMoved = true;
    dirty_ = true;
    notify();
}

// ---------------------------------------------------------------------------------------------
// Templates

void SetupPresenter::LoadGridFile(int grid, const QString& fileName, QStringList& missing)
{
    // Only a bare file name of the program folder is loaded.
    const bool bare = !fileName.isEmpty() && !fileName.contains(QLatin1Char('/')) &&
                      !fileName.contains(QLatin1Char('\\')) && fileName != QLatin1String("..") &&
                      fileName != QLatin1String(".");
    const QString path = QDir(services_.programFolder).filePath(fileName);
    // A refused or absent file leaves the grid as it was and is reported to the caller. An empty
    // name has nothing to show, so the rule group stands in: grid 3 is reported as "Rushing_WR".
    if (!bare || !QFileInfo(path).isFile()) {
        missing << (fileName.isEmpty() ? RuleGroups().at(grid) : fileName);
        return;
    }
    try {
        rangeGrid(grid).fg().LoadGrid(path);
    } catch (const std::exception&) {
        // A file that fails while loading joins the same list, so one bad file does not keep the
        // other grids from loading.
        missing << fileName;
    }
}

void SetupPresenter::ApplyLeagueTemplate(const QString& name)
{
    btnLeagueTemplate = name;
    // The lookups below use lower-case keys, so each tag or field name is lowered before it is
    // asked for.
    const QHash<QString, QString> values = LeagueTemplates::Read(gLeagueDb, name);
    for (int i = 0; i < positionCount_; ++i) {
        PositionRow& row = positions[size_t(i)];
        // A position the template does not mention keeps its starters. The text is set directly,
        // so the draft order is not rebuilt once per row.
        if (values.contains(row.start.tag.toLower()))
            row.start.text = values.value(row.start.tag.toLower());
    }
    for (int i = 0; i < positionCount_; ++i)
        if (positions[size_t(i)].max.enabled)
            positions[size_t(i)].maxSet = positions[size_t(i)].max.text = QStringLiteral("12");
    if (const QString league = values.value(QStringLiteral("leagues")); LeagueTypes().contains(league))
        cmbLeague = league;
    const char* const flexKeys[] = {"flexdefinition", "flexdefinition2", "flexdefinition3"};
    for (int k = 0; k < 3; ++k) {
        const QString value = values.value(QLatin1String(flexKeys[k]));
        if (FlexChoices().contains(value))
            flexDefinition[size_t(k)] = value;
    }
    for (int i = 0; i < ScoringBoxCount; ++i) {
        // The field name is the part of the tag after the first bar: "|qbAlloc" gives "qbAlloc"
        // and is looked up as "qballoc". A tag without a bar has no field and its box is left
        // alone.
        const QString field = txtParameter[size_t(i)].tag.section(QLatin1Char('|'), 1);
        if (!field.isEmpty())
            writeBox(i, values.value(field.toLower()));
    }
    // Both frames in autocalc, with the template's split and maximum dollars, which are also what
    // manual mode starts from.
    auction_.TakeTemplate(values);
    // Follows the loop over all boxes, because a template value written there would otherwise
    // replace the zero.
    writeBox(FindParameterBox(QStringLiteral("pointsPerKickoffReturnTD")), QStringLiteral("0"));
    writeBox(FindParameterBox(QStringLiteral("pointsPerPuntReturnTD")), QStringLiteral("0"));
    chkSpecialTeams = 0;
    chkCombination = 0;
    // The same two steps as typing a count and leaving the box, so the template's team count meets
    // the same handling as the user's.
    txtTeamCount_Change(values.value(QStringLiteral("numberteams")));
    txtTeamCount_LostFocus();

    QStringList missing;
    auto file = [&](const char* key) { return values.value(QString::fromLatin1(key).toLower()); };
    LoadGridFile(0, file("Passing_QB"), missing);
    LoadGridFile(7, file("Receiving_TE"), missing);
    LoadGridFile(8, file("TeamDefense"), missing);
    LoadGridFile(2, file("Rushing_RB"), missing);
    // Every grid takes its own file, also where one file serves all and the copy shows it: a copy
    // cleared later shows the template's grids, not those of before it.
    LoadGridFile(1, file("Rushing_QB"), missing);
    LoadGridFile(3, file("Rushing_WR"), missing);
    LoadGridFile(4, file("Rushing_TE"), missing);
    // The copy is ticked only when all four rushing files are the same; a single different name,
    // say for the tight ends, clears it. The receiving copy below compares its three files in the
    // same way.
    chkUseRushingRB_Click(file("Rushing_TE") == file("Rushing_WR") && file("Rushing_WR") == file("Rushing_RB") &&
                                  file("Rushing_RB") == file("Rushing_QB")
                              ? 1
                              : 0);
    LoadGridFile(6, file("Receiving_WR"), missing);
    LoadGridFile(5, file("Receiving_RB"), missing);
    chkUseReceivingWR_Click(file("Receiving_TE") == file("Receiving_WR") && file("Receiving_WR") == file("Receiving_RB") ? 1 : 0);
    // One file may serve several grids and would then be listed once for each of them.
    missing.removeDuplicates();
    if (!missing.isEmpty())
        SetupMessage::Show(QStringLiteral("These ranged scoring files of the template could not be loaded: ") +
                               missing.join(QStringLiteral(", ")),
                           SetupMessage::OkOnly, SetupMessage::Exclamation);
    if (currentPage_ == 2)
        ShowPage(0);
    // Applying a template counts as a change that resets the draft, even where its values equal
    // the loaded ones.
    dirty_ = dirtyRequiresReset_ = true;
    notify();
}

bool SetupPresenter::LoadLeagueDataUseOnce()
{
    db::Database& db = GenericDb::Opened(gLeagueDb);
    try {
        // Declared inside the try block, so that the transaction object is already gone when the
        // message box waits for the user.
        db::Transaction transaction(db);
        for (const ScoringBox& box : ScoringBoxes()) {
            // The caption is copied because remove() alters the string it is called on.
            // Apostrophes are dropped, and a box without a caption is described by its field name.
            const QString description = box.caption.isEmpty() ? box.field : QString(box.caption).remove(QLatin1Char('\''));
            // The two numbers let a box be recognised in either column: box 12 writes 12 into the
            // first and 112 into the second.
            db.Execute(QStringLiteral("insert into LeagueTemplates (parameterDescription, parameterName, playerType, "
                                      "[Fantasy Points Generic], [Yahoo 5x5]) values (?, ?, -1, ?, ?)"),
                       {description, box.field, int32_t(box.index), int32_t(box.index + 100)});
        }
        transaction.Commit();
    } catch (const std::exception& error) {
        SetupMessage::Show(QStringLiteral("The template rows could not be written: ") + QString::fromUtf8(error.what()),
                           SetupMessage::OkOnly, SetupMessage::Critical);
        return false;
    }
    return true;
}
