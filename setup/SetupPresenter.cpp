#include "setup/SetupPresenter.h"

#include "common/AppDefaultsClass.h"
#include "common/AppEventClass.h"
#include "common/AppEventRaiser.h"
#include "common/DataCheck.h"
#include "common/Edition.h"
#include "common/GenericDb.h"
#include "common/SettingsStore.h"
#include "draft/DraftModule.h"
#include "draft/engine/DraftReset.h"
#include "draft/engine/Keepers.h"
#include "draft/engine/RosterBoardWindow.h"
#include "draft/league/DraftModule.h"
#include "league/Converters.h"
#include "mockdraft/MockDraftSettings.h"
#include "online/link/Comm.h"
#include "platform/database/Recordset.h"
#include "platform/database/Transaction.h"
#include "platform/runtime/Convert.h"
#include "players/ScoringParamterList.h"
#include "players/advScoringParameterList.h"
#include "setup/LeagueFormatting.h"
#include "setup/LeagueTemplates.h"
#include "setup/LeagueValues.h"
#include "setup/ScoringBoxes.h"
#include "setup/SetupLinks.h"
#include "setup/SetupMessage.h"
#include "setup/SetupNumbers.h"
#include "setup/SetupSaveRunner.h"
#include "shell/ProjectionsWindow.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <cmath>

namespace {

const QString crLf = QStringLiteral("\r\n");
const QString serpentine = QStringLiteral("Serpentine");
const QString auction = QStringLiteral("Auction");
const char* const groupTags[SetupPresenter::GroupCount] = {"qb", "rb", "wr", "te", "k", "d", "idp"};
const char* const idpRows[] = {"DL", "LB", "DB"};

using LeagueValues::sportTable;
using LeagueValues::leagueText;
using LeagueValues::leagueNumber;
using SetupNumbers::FormatPositionCount;
using SetupNumbers::numberOf;
using SetupNumbers::numberOr0;

}  // namespace

SetupPresenter::SetupPresenter(SetupServices services) : services_(std::move(services)), draftOrder_(*this)
{
    for (const ScoringBox& box : ScoringBoxes()) {
        txtParameter[size_t(box.index)].tag = box.Tag();
        txtParameter[size_t(box.index)].text = box.placeholder;
    }
    for (int g = 0; g < GroupCount; ++g) {
        allocBox_[size_t(g)] = boxOfTag(QStringLiteral("|") + QLatin1String(groupTags[g]) + QStringLiteral("Alloc"));
        ratioBox_[size_t(g)] = boxOfTag(QStringLiteral("|") + QLatin1String(groupTags[g]) + QStringLiteral("Ratio"));
        txtParameter[size_t(allocBox_[size_t(g)])].enabled = false;
        txtParameter[size_t(ratioBox_[size_t(g)])].enabled = false;
        txtParameter[size_t(ratioBox_[size_t(g)])].visible = false;
    }
    for (const QString& group : RuleGroups())
        rangeGrids_.push_back(std::make_unique<RangeGrid>(group, [this] { ownDirty_ = true; }));
    txtDollarsAllowed.text = txtDollarsAllowed.accepted = QStringLiteral("260");
    txtMinBidValue.text = txtMinBidValue.accepted = QStringLiteral("0");
    btnLeagueTemplate = QStringLiteral("Select League Template");
    if (services_.programFolder.isEmpty())
        services_.programFolder =
            QCoreApplication::instance() ? QCoreApplication::applicationDirPath() : QDir::currentPath();
}

SetupPresenter::~SetupPresenter() = default;

const QStringList& SetupPresenter::RuleGroups()
{
    static const QStringList groups = {
        QStringLiteral("Passing_QB"),   QStringLiteral("Rushing_QB"),   QStringLiteral("Rushing_RB"),
        QStringLiteral("Rushing_WR"),   QStringLiteral("Rushing_TE"),   QStringLiteral("Receiving_RB"),
        QStringLiteral("Receiving_WR"), QStringLiteral("Receiving_TE"), QStringLiteral("TeamDefense"),
        QStringLiteral("SpecialTeams"), QStringLiteral("Combinations")};
    return groups;
}

const QStringList& SetupPresenter::FlexChoices()
{
    static const QStringList choices = {QStringLiteral("RB / WR"),     QStringLiteral("RB / WR / TE"),
                                        QStringLiteral("RB / WR / TE / QB"), QStringLiteral("WR / TE"),
                                        QStringLiteral("DL / LB / DB"), QStringLiteral("All Positions")};
    return choices;
}

const QStringList& SetupPresenter::DraftTypes()
{
    static const QStringList types = {serpentine, QStringLiteral("Straight"), auction};
    return types;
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

void SetupPresenter::notify()
{
    if (changed_)
        changed_();
}

int SetupPresenter::boxOfTag(const QString& tag) const
{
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
    activated_ = false;
    keepersWarned_ = false;
    try {
        templateNames_ = LeagueTemplates::TemplateNames(gLeagueDb);
    } catch (const std::exception&) {
        templateNames_.clear();
    }
    currentPage_ = 0;
    ReloadFromObjects();
    loaded_ = true;
    ShowPage(0);
}

void SetupPresenter::Activate()
{
    activated_ = true;
    settings.Refresh();
    notify();
}

void SetupPresenter::ReloadFromObjects()
{
    loading_ = true;
    BindPositions();
    LoadLeagueParameters();
    LoadPositions();
    LoadScoring();
    LoadAdvancedScoring();
    LoadFormatting();
    settings.Load();
    teams_.InitFantasyTeams(this);
    draftOrder_.InitDraftOrder();
    ApplyDraftTypeToColumns();
    btnLeagueTemplate = QStringLiteral("Select League Template");
    lblLeague = AppDefaults().leagueName();
    RefreshAuctionFields();
    UpdateAllocationTotal();
    loading_ = false;
    ResetDirty();
    notify();
}

void SetupPresenter::ProgramSettingsChanged()
{
    settings.LoadDialogOptions();
    notify();
}

void SetupPresenter::ResetDirty()
{
    ownDirty_ = ownDirtyRequiresReset_ = recomputeDraftOrder_ = keepersWarned_ = false;
    teams_.ResetDirty();
    draftOrder_.ResetDirty();
}

void SetupPresenter::BindPositions()
{
    for (PositionRow& row : positions) {
        row.label.clear();
        row.start = SetupBox{};
        row.max = SetupBox{QStringLiteral("10"), {}, true, true, {}};
    }
    positionCount_ = 0;
    db::Recordset rs = GenericDb::Opened(gLeagueDb).OpenRecordset(QStringLiteral("select * from ") +
                                                                 sportTable("PositionParameters") +
                                                                 QStringLiteral(" order by sortKey"));
    for (; !rs.Eof() && positionCount_ < PositionSlots; rs.MoveNext()) {
        PositionRow& row = positions[size_t(positionCount_)];
        const rt::Variant label = rs[QStringLiteral("screenLabel")];
        row.start.tag = row.max.tag = rt::CStr(rs[QStringLiteral("positionName")]);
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
    const int eav = int(leagueNumber("eavOption"));
    sliderEAV = eav >= 1 && eav <= 3 ? eav : 2;
    cheatsheetDisplayOption = leagueText("cheatsheetDisplayOption");
    rankDisplayOption = leagueText("rankDisplayOption");
    btnAdpType = leagueText("adpType");
    btnDraftType = leagueText("draftType");
    txtDollarsAllowed.text = txtDollarsAllowed.accepted = rt::NumberText(leagueNumber("DollarsAllowed"));
    txtMinBidValue.text = txtMinBidValue.accepted = rt::NumberText(leagueNumber("MinBidValue"));
    const int16_t rushing = int16_t(leagueNumber("copyRushingSettings"));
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
    frameDollarAllocation_Check(leagueNumber("manualDollarAllocation") != 0);
    frameBudgetAllocation_Check(leagueNumber("manualBudgetAllocation") != 0);
    SetDraftType(btnDraftType);
    chkSpecialTeams = leagueNumber("usesSpecialTeams") == 1 ? 1 : 0;
    chkCombination = leagueNumber("usesCombinations") == 1 ? 1 : 0;
    chkExcludeWeek17 = leagueNumber("excludeWeek17") == 1 ? 1 : 0;
    // The slider shows the stored inflation, which every save writes back.
    // The league object does not hold the inflation; the row does.
    const rt::Variant inflation = GenericDb::QueryValueOrEmpty(
        gLeagueDb, QStringLiteral("select inflation from ") + sportTable("LeagueParameters"));
    const double stored = rt::IsNumeric(inflation) && !rt::CStr(inflation).isEmpty() ? rt::CDbl(inflation) : 0;
    sliderInflation = std::clamp(int(rt::RoundHalfEven(stored * 100)), -50, 50);
}

void SetupPresenter::LoadPositions()
{
    for (int i = 0; i < positionCount_; ++i) {
        PositionRow& row = positions[size_t(i)];
        if (row.start.tag.isEmpty())
            continue;
        row.start.text = rt::NumberText(rt::CDbl(League().val(row.start.tag)));
        if (row.max.enabled)
            row.max.text = FormatPositionCount(League().maxAllowedCap(row.max.tag));
    }
}

void SetupPresenter::LoadScoring()
{
    for (SetupBox& box : txtParameter) {
        const QString field = box.tag.section(QLatin1Char('|'), 1);
        if (box.tag.count(QLatin1Char('|')) != 1 || field.isEmpty())
            continue;
        struct BoxControl : DBTable::Control {
            SetupBox& b;
            explicit BoxControl(SetupBox& box) : b(box) {}
            bool IsTextBox() const override { return true; }
            QString Tag() const override { return b.tag; }
            QString Text() const override { return b.text; }
            void SetText(const QString& text) override { b.text = text; }
        } control(box);
        try {
            ScoringList().SetValueFromObject(control);
        } catch (const std::exception&) {
            // A field the league's scoring list lacks keeps its design text.
        }
    }
}

void SetupPresenter::LoadAdvancedScoring()
{
    for (auto& grid : rangeGrids_)
        grid->Load(AdvScoringList());
}

void SetupPresenter::LoadFormatting()
{
    places = LeagueFormatting::Load();
}

// ---------------------------------------------------------------------------------------------
// Change state

bool SetupPresenter::Dirty() const
{
    return draftOrder_.Dirty() || teams_.Dirty() || ownDirtyRequiresReset_ || ownDirty_;
}

bool SetupPresenter::DirtyRequiresReset() const
{
    return draftOrder_.DirtyRequiresReset() || teams_.DirtyRequiresReset() || ownDirtyRequiresReset_;
}

// ---------------------------------------------------------------------------------------------
// Pages

void SetupPresenter::ShowPage(int page)
{
    currentPage_ = std::clamp(page, 0, std::max(lastPageIndex_, 0));
    notify();
}

void SetupPresenter::JumpTabDraftOptions()
{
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
    if (pages.contains(member)) {
        ShowPage(pages.value(member));
        return;
    }
    SetupLinks::RunOutside(member, services_);
}

QString SetupPresenter::HelpPage() const
{
    return QDir(services_.programFolder).filePath(QStringLiteral("scoring.htm"));
}

void SetupPresenter::chkHide_Click(bool ticked)
{
    Settings().SaveSetting(Shared::ProgramTitle, QStringLiteral("Setup"), QStringLiteral("ActivateSetup"),
                           ticked ? QStringLiteral("True") : QStringLiteral("False"));
}

bool SetupPresenter::ShowAtStartup()
{
    return Settings()
               .GetSetting(Shared::ProgramTitle, QStringLiteral("Setup"), QStringLiteral("ActivateSetup"),
                           QStringLiteral("True"))
               .compare(QLatin1String("True"), Qt::CaseInsensitive) == 0;
}

// ---------------------------------------------------------------------------------------------
// Team selector and draft order

void SetupPresenter::TeamCountChanged(int16_t count)
{
    txtTeamCount_Change(QString::number(count));
    txtTeamCount.accepted = txtTeamCount.text;
    ownDirtyRequiresReset_ = recomputeDraftOrder_ = true;
    teams_.InitFantasyTeamsByCount(count, numberOr0(txtDollarsAllowed.text));
    UpdateDraftOrderControl();
    notify();
}

void SetupPresenter::UpdateTeamNames()
{
    draftOrder_.UpdateTeamNames(teams_.GetFantasyTeams());
}

void SetupPresenter::UpdateTeamOrder()
{
    draftOrder_.UpdateTeamOrder(teams_.GetFantasyTeams());
}

void SetupPresenter::UpdateDraftOrderControl()
{
    if (!activated_)
        return;
    draftOrder_.PopulateGrid(teams_.GetFantasyTeams(), GetTotalPositionCount(), btnDraftType, recomputeDraftOrder_);
    recomputeDraftOrder_ = false;
}

int32_t SetupPresenter::GetTotalPositionCount() const
{
    double sum = 0;
    for (int i = 0; i < positionCount_; ++i)
        if (const auto value = numberOf(positions[size_t(i)].start.text))
            sum = rt::RoundHalfEven(sum + *value);
    return int32_t(sum);
}

void SetupPresenter::TeamRenamedEvent()
{
    if (!loaded_)
        return;
    teams_.FollowStoredNames();
    draftOrder_.UpdateTeamNames(teams_.GetFantasyTeams());
    notify();
}

void SetupPresenter::LeagueChangedEvent(AppEventClass&)
{
    if (!loaded_)
        return;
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
    ownDirty_ = ownDirtyRequiresReset_ = true;
    // A text that is no count yet is checked once, when the box is left.
    if (!SetupNumbers::IsNumberIn(text, 0, 1000))
        return;
    if (!manualBudgetAllocation && std::any_of(std::begin(idpRows), std::end(idpRows),
                                               [&](const char* t) { return box.tag == QLatin1String(t); })) {
        const double value = numberOr0(text);
        QString column = value > 0 ? QStringLiteral("idpLeagueAutoFill") : QStringLiteral("nonIdpLeagueAutoFill");
        if (value >= 0)
            AutoFillBudgetAllocation(column);
    }
    UpdateDraftOrderControl();
    notify();
}

bool SetupPresenter::txtPosition_Validate(int slot)
{
    PositionRow& row = positions[size_t(slot)];
    const bool cancel = SetupNumbers::ValidatePositionBox(row.start, row);
    notify();
    return cancel;
}

bool SetupPresenter::txtPositionCap_Validate(int slot)
{
    PositionRow& row = positions[size_t(slot)];
    const bool cancel = SetupNumbers::ValidatePositionBox(row.max, row);
    notify();
    return cancel;
}

void SetupPresenter::txtPositionCap_Change(int slot, const QString& text)
{
    positions[size_t(slot)].max.text = text;
    ownDirty_ = true;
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
    flexDefinition[size_t(which)] = text;
    ownDirty_ = ownDirtyRequiresReset_ = true;
    notify();
}

void SetupPresenter::txtTeamCount_Change(const QString& text)
{
    txtTeamCount.text = text;
    ownDirty_ = true;
    WarnKeepersLost(QStringLiteral("the number of fantasy teams"));
}

bool SetupPresenter::txtTeamCount_Validate()
{
    const bool refused = SetupNumbers::RefuseOnLeave(txtTeamCount, QStringLiteral("# Teams"), 1, MaxTeamCount);
    if (refused)
        notify();
    return refused;
}

bool SetupPresenter::txtTeamCount_LostFocus()
{
    if (txtTeamCount_Validate())
        return true;
    const int32_t count = int32_t(rt::RoundHalfEven(numberOr0(txtTeamCount.text)));
    // Only a count that changes the teams resets the rosters and rebuilds the draft order: a
    // refused or retyped count keeps the keepers.
    if (count != teams_.NumberTeams())
        ownDirtyRequiresReset_ = recomputeDraftOrder_ = true;
    teams_.InitFantasyTeamsByCount(count, numberOr0(txtDollarsAllowed.text));
    UpdateDraftOrderControl();
    notify();
    return false;
}

void SetupPresenter::WarnKeepersLost(const QString& words)
{
    if (!activated_ || loading_ || keepersWarned_ || !draftOrder_.HasSelectedKeepers())
        return;
    SetupMessage::Show(QStringLiteral("Changing ") + words +
                           QStringLiteral(" will cause your keepers to be lost.  To prevent loosing your keepers exit "
                                          "out of this screen without saving."),
                       SetupMessage::OkOnly, SetupMessage::Exclamation);
    keepersWarned_ = true;
}

void SetupPresenter::CheckMaxCoverage(int16_t& cancel)
{
    if (DataCheck::IsInvalidNumber(txtMinBidValue.text, 0, 10000)) {
        ShowPage(4);
        cancel = 1;
    }
    double starters = 0;
    double reserves = 0;
    double maxTotal = 0;
    for (int i = 0; i < positionCount_; ++i) {
        const PositionRow& row = positions[size_t(i)];
        const QString& tag = row.start.tag;
        const double s = numberOr0(row.start.text);
        if (DraftModule::IsReserveSlot(tag))
            reserves = rt::RoundHalfEven(reserves + s);
        else
            starters = rt::RoundHalfEven(starters + s);
        if (!DraftModule::IsReserveSlot(tag) && !tag.startsWith(QLatin1String("UF")) && row.max.enabled)
            if (const auto max = numberOf(row.max.text))
                maxTotal += rt::RoundHalfEven(*max);
    }
    if (maxTotal - starters - reserves < 0) {
        cancel = 1;
        ShowPage(1);
        SetupMessage::Show(QStringLiteral("MAX values not high enough to cover Starters, Flex players and reserves") +
                               crLf + crLf + QStringLiteral("Add ") + rt::NumberText(starters + reserves - maxTotal) +
                               QStringLiteral(" to MAX"),
                           SetupMessage::OkOnly, SetupMessage::Question);
    }
}

// ---------------------------------------------------------------------------------------------
// Scoring

void SetupPresenter::writeBox(int index, const QString& text)
{
    if (index < 0)
        return;
    txtParameter_Change(index, text);
}

void SetupPresenter::txtParameter_Change(int index, const QString& text)
{
    SetupBox& box = txtParameter[size_t(index)];
    box.text = text;
    const auto value = rt::ParseNumber(text);
    if (!value || text.contains(u'$'))
        return;
    if (*value != ScoringList().scoreFromScreenFieldName(box.tag.section(QLatin1Char('|'), 1)))
        ownDirty_ = true;
    if (box.tag.contains(QLatin1String("Alloc")) && activated_)
        UpdateAllocationTotal();
}

bool SetupPresenter::txtParameter_Validate(int index)
{
    SetupBox& box = txtParameter[size_t(index)];
    if (!DataCheck::IsInvalidNumber(box.text, -1000, 1000))
        return false;
    box.text = rt::NumberText(ScoringList().scoreFromScreenFieldName(box.tag.section(QLatin1Char('|'), 1)));
    notify();
    return true;
}

int SetupPresenter::FindParameterBox(const QString& field) const
{
    for (int i = 0; i < ScoringBoxCount; ++i)
        if (txtParameter[size_t(i)].tag.endsWith(field))
            return i;
    SetupMessage::Show(QStringLiteral("Internal Error: cannot find txtParameter ") + field, SetupMessage::OkOnly,
                       SetupMessage::Exclamation);
    return -1;
}

void SetupPresenter::CopyParameterValue(const QString& sourceField, const QString& groupWord)
{
    const int source = FindParameterBox(sourceField);
    if (source < 0)
        return;
    const auto value = numberOf(txtParameter[size_t(source)].text);
    if (!value)
        return;
    const QString& tag = txtParameter[size_t(source)].tag;
    const QString key = tag.left(tag.indexOf(QLatin1Char('|')) + 1).mid(2);
    for (int i = 0; i < ScoringBoxCount; ++i) {
        const QString& t = txtParameter[size_t(i)].tag;
        if (t.contains(key) && t.contains(groupWord))
            writeBox(i, rt::NumberText(*value));
    }
}

void SetupPresenter::chkUseRushingRB_Click(int16_t value)
{
    chkUseRushingRB = value;
    for (int tab : {0, 2, 3})
        rushingSubTabEnabled[size_t(tab)] = value == 0;
    rushingSubTab = 1;
    if (value == 1) {
        for (const char* field : {"pointsPerRushingTDforRB", "bonus100Rushing", "bonus1to9Rushing", "bonus10to19Rushing",
                                  "bonus20to29Rushing", "bonus30to39Rushing", "bonus40to49Rushing", "bonus50Rushing",
                                  "2PointConversionsRushing"})
            CopyParameterValue(QLatin1String(field), QStringLiteral("Rushing"));
        for (int target : {1, 3, 4})
            rangeGrid(target).CopyFrom(rangeGrid(2));
    }
    ownDirty_ = true;
    notify();
}

void SetupPresenter::chkUseReceivingWR_Click(int16_t value)
{
    chkUseReceivingWR = value;
    for (int tab : {0, 2})
        receivingSubTabEnabled[size_t(tab)] = value == 0;
    receivingSubTab = 1;
    if (value == 1) {
        for (const char* field : {"pointsPerReceivingTDforWR", "bonus100ReceivingforWR", "bonus1to9ReceivingforWR",
                                  "bonus10to19ReceivingforWR", "bonus20to29ReceivingforWR", "bonus30to39ReceivingforWR",
                                  "bonus40to49ReceivingforWR", "bonus50ReceivingforWR",
                                  "2PointConversionsReceivingforWR"})
            CopyParameterValue(QLatin1String(field), QStringLiteral("Receiving"));
        for (int target : {5, 7})
            rangeGrid(target).CopyFrom(rangeGrid(6));
    }
    ownDirty_ = true;
    notify();
}

void SetupPresenter::chkSpecialTeams_Click(int16_t value)
{
    chkSpecialTeams = value;
    ownDirty_ = true;
    notify();
}

void SetupPresenter::chkCombination_Click(int16_t value)
{
    chkCombination = value;
    ownDirty_ = true;
    notify();
}

void SetupPresenter::SaveRangeGridToFile(int n, const QString& path)
{
    if (!path.isEmpty())
        rangeGrid(n).fg().SaveGrid(path);
}

// ---------------------------------------------------------------------------------------------
// Auction page

QString SetupPresenter::BudgetFrameCaption() const
{
    return manualBudgetAllocation ? QStringLiteral("Budget Allocation Split (manual)")
                                  : QStringLiteral("Budget Allocation Split (autocalc)");
}

QString SetupPresenter::DollarFrameCaption() const
{
    return manualDollarAllocation ? QStringLiteral("Max Player $ Value (manual)")
                                  : QStringLiteral("Max Player $ Value (autocalc)");
}

double SetupPresenter::dollarsAllowedOfLeague() const
{
    return leagueNumber("DollarsAllowed");
}

void SetupPresenter::RefreshMaxPlayerDollars(bool format)
{
    const double starters = League().TotalFBStartersCount();
    const double dollars = dollarsAllowedOfLeague();
    for (int g = 0; g < GroupCount; ++g) {
        const auto ratio = numberOf(txtParameter[size_t(ratioBox_[size_t(g)])].text);
        if (starters == 0 || !ratio)
            continue;
        const QString text = rt::NumberText(dollars * (*ratio * (9 / starters)));
        if (text != dollarFields[size_t(g)].text)
            dollarField_Change(g, text);
    }
    if (!format)
        return;
    for (int g = 0; g < GroupCount; ++g) {
        const auto value = numberOf(dollarFields[size_t(g)].text);
        if (!value)
            continue;
        const QString text = QString::number(*value, 'f', 2);
        if (text != dollarFields[size_t(g)].text)
            dollarField_Change(g, text);
    }
}

void SetupPresenter::dollarField_Change(int group, const QString& text)
{
    dollarFields[size_t(group)].text = text;
    const double starters = League().TotalFBStartersCount();
    double dollars = dollarsAllowedOfLeague();
    const int ratioIndex = ratioBox_[size_t(group)];
    if (const auto value = numberOf(text)) {
        if (dollars == 0) {
            League().SetValue(QStringLiteral("DollarsAllowed"), rt::Variant(1.0));
            dollars = 1;
        }
        writeBox(ratioIndex, rt::NumberText(starters == 0 ? 0 : *value * starters / (9 * dollars)));
    } else if (starters != 0) {
        const double ratio = numberOr0(txtParameter[size_t(ratioIndex)].text);
        dollarFields[size_t(group)].text = rt::NumberText(dollars * (ratio * (9 / starters)));
    }
    notify();
}

void SetupPresenter::btnAlloc_Click(const QString& tag, bool up)
{
    for (int g = 0; g < GroupCount; ++g) {
        if (tag != QLatin1String(groupTags[g]))
            continue;
        const int index = allocBox_[size_t(g)];
        const double p = numberOr0(txtParameter[size_t(index)].text);
        if (up && p < 100)
            writeBox(index, rt::NumberText(p + 1));
        else if (!up && p > 0)
            writeBox(index, rt::NumberText(p - 1));
    }
    UpdateAllocationTotal();
    notify();
}

void SetupPresenter::UpdateAllocationTotal()
{
    auto p = [&](int g) { return numberOr0(txtParameter[size_t(allocBox_[size_t(g)])].text); };
    // Three rounding points, as the shipped split values need them.
    const double t1 = rt::RoundHalfEven(p(0)) + p(1) + p(2);
    const double t2 = rt::RoundHalfEven(t1) + p(3) + p(4);
    const double t3 = rt::RoundHalfEven(t2) + p(5) + p(6);
    const QString text = rt::NumberText(t3);
    allocTotalRed = text != QLatin1String("100");
    lblAllocTotal = text + QLatin1Char('%');
}

QString SetupPresenter::DefaultAutoFillColumn() const
{
    for (int i = 0; i < positionCount_; ++i)
        for (const char* t : idpRows)
            if (positions[size_t(i)].start.tag == QLatin1String(t) && numberOr0(positions[size_t(i)].start.text) > 0)
                return QStringLiteral("idpLeagueAutoFill");
    return QStringLiteral("nonIdpLeagueAutoFill");
}

void SetupPresenter::AutoFillBudgetAllocation(QString& column)
{
    if (column.isEmpty())
        column = DefaultAutoFillColumn();
    const QHash<QString, QString> values = LeagueTemplates::Read(gLeagueDb, column);
    for (int g = 0; g < GroupCount; ++g)
        writeBox(allocBox_[size_t(g)], values.value(QLatin1String(groupTags[g]) + QStringLiteral("alloc")));
    UpdateAllocationTotal();
}

void SetupPresenter::AutoFillMaxPlayerDollars(QString& column)
{
    if (column.isEmpty())
        column = DefaultAutoFillColumn();
    const QHash<QString, QString> values = LeagueTemplates::Read(gLeagueDb, column);
    for (int g = 0; g < GroupCount; ++g)
        writeBox(ratioBox_[size_t(g)], values.value(QLatin1String(groupTags[g]) + QStringLiteral("ratio")));
    RefreshMaxPlayerDollars(true);
}

void SetupPresenter::frameBudgetAllocation_Check(bool manual)
{
    manualBudgetAllocation = manual;
    if (!manual) {
        QString column;
        AutoFillBudgetAllocation(column);
    }
    ownDirty_ = true;
    notify();
}

void SetupPresenter::frameDollarAllocation_Check(bool manual)
{
    manualDollarAllocation = manual;
    if (!manual) {
        QString column;
        AutoFillMaxPlayerDollars(column);
    }
    ownDirty_ = true;
    notify();
}

void SetupPresenter::RefreshAuctionFields()
{
    if (btnDraftType != auction) {
        if (txtDollarsAllowed.text != QLatin1String("260"))
            txtDollarsAllowed_Change(QStringLiteral("260"));
        teams_.SetBudgetColVisible(false);
        teams_.SetTeamBudget(260);
    } else {
        teams_.SetBudgetColVisible(true);
    }
    RefreshMaxPlayerDollars(true);
}

void SetupPresenter::txtDollarsAllowed_Change(const QString& text)
{
    // A text that is no budget yet waits for the box to be left; every keystroke asking would
    // stack messages.
    if (SetupNumbers::TakeText(txtDollarsAllowed, text, 1, MaxDollarsAllowed))
        teams_.SetTeamBudget(numberOr0(txtDollarsAllowed.text));
    ownDirty_ = ownDirtyRequiresReset_ = true;
    notify();
}

bool SetupPresenter::txtDollarsAllowed_Validate()
{
    const bool refused =
        SetupNumbers::RefuseOnLeave(txtDollarsAllowed, QStringLiteral("Dollars Allowed"), 1, MaxDollarsAllowed);
    if (refused)
        notify();
    return refused;
}

void SetupPresenter::txtMinBidValue_Change(const QString& text)
{
    txtMinBidValue.text = text;
    ownDirty_ = true;
}

bool SetupPresenter::txtMinBidValue_Validate()
{
    const bool refused = SetupNumbers::RefuseOnLeave(txtMinBidValue, QStringLiteral("Min Bid Value"), 0, 10000);
    if (refused)
        notify();
    return refused;
}

// ---------------------------------------------------------------------------------------------
// Options

QString SetupPresenter::EavLabel() const
{
    return sliderEAV == 1 ? QStringLiteral("Aggressive") : sliderEAV == 2 ? QStringLiteral("Typical")
                                                                          : QStringLiteral("Conservative");
}

QString SetupPresenter::InflationCaption() const
{
    return inflationMoved ? QStringLiteral("Inflation (") + QString::number(sliderInflation) + QStringLiteral("%):")
                          : QStringLiteral("Inflation (0%)");
}

void SetupPresenter::ChooseDraftType(const QString& type)
{
    // Only a switch into or out of a serpentine draft changes who picks when, so only then are
    // the picks reassigned and the keepers dropped.
    if ((btnDraftType == serpentine) != (type == serpentine)) {
        WarnKeepersLost(QStringLiteral("this setting"));
        recomputeDraftOrder_ = true;
    }
    SetDraftType(type);
    RefreshAuctionFields();
    UpdateDraftOrderControl();
    const bool popup = type == auction;
    gPopupCost = popup;
    settings.setStored(ProgramSettingsPage::PopupCost, popup ? 1 : 0);
    Settings().SaveSetting(Shared::ProgramTitle, QStringLiteral("Settings"), QStringLiteral("PopupCost"),
                           popup ? QStringLiteral("1") : QStringLiteral("0"));
    notify();
}

void SetupPresenter::SetDraftType(const QString& type)
{
    btnDraftType = type;
    ApplyDraftTypeToColumns();
    if (type == auction)
        teams_.SetTeamBudget(numberOr0(txtDollarsAllowed.text));
    lastPageIndex_ = PageCount - 1;
    UpdateDraftOrderControl();
    ownDirty_ = true;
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
    ownDirty_ = true;
    notify();
}

void SetupPresenter::ChooseRankDisplay(const QString& option)
{
    rankDisplayOption = option;
    ownDirty_ = true;
    notify();
}

void SetupPresenter::ChooseCheatsheetDisplay(const QString& option)
{
    cheatsheetDisplayOption = option;
    ownDirty_ = true;
    notify();
}

void SetupPresenter::sliderEAV_Click(int position)
{
    sliderEAV = std::clamp(position, 1, 3);
    ownDirty_ = true;
    notify();
}

void SetupPresenter::sliderInflation_Change(int position)
{
    sliderInflation = std::clamp(position, -50, 50);
    inflationMoved = true;
    ownDirty_ = true;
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
    if (!bare || !QFileInfo(path).isFile()) {
        missing << (fileName.isEmpty() ? RuleGroups().at(grid) : fileName);
        return;
    }
    try {
        rangeGrid(grid).fg().LoadGrid(path);
    } catch (const std::exception&) {
        missing << fileName;
    }
}

void SetupPresenter::ApplyLeagueTemplate(const QString& name)
{
    btnLeagueTemplate = name;
    const QHash<QString, QString> values = LeagueTemplates::Read(gLeagueDb, name);
    for (int i = 0; i < positionCount_; ++i) {
        PositionRow& row = positions[size_t(i)];
        if (values.contains(row.start.tag.toLower()))
            row.start.text = values.value(row.start.tag.toLower());
    }
    for (int i = 0; i < positionCount_; ++i)
        if (positions[size_t(i)].max.enabled)
            positions[size_t(i)].max.text = QStringLiteral("12");
    const char* const flexKeys[] = {"flexdefinition", "flexdefinition2", "flexdefinition3"};
    for (int k = 0; k < 3; ++k) {
        const QString value = values.value(QLatin1String(flexKeys[k]));
        if (FlexChoices().contains(value))
            flexDefinition[size_t(k)] = value;
    }
    frameDollarAllocation_Check(true);
    frameDollarAllocation_Check(false);
    frameBudgetAllocation_Check(true);
    frameBudgetAllocation_Check(false);
    for (int i = 0; i < ScoringBoxCount; ++i) {
        const QString field = txtParameter[size_t(i)].tag.section(QLatin1Char('|'), 1);
        if (!field.isEmpty())
            writeBox(i, values.value(field.toLower()));
    }
    writeBox(FindParameterBox(QStringLiteral("pointsPerKickoffReturnTD")), QStringLiteral("0"));
    writeBox(FindParameterBox(QStringLiteral("pointsPerPuntReturnTD")), QStringLiteral("0"));
    chkSpecialTeams = 0;
    chkCombination = 0;
    txtTeamCount_Change(values.value(QStringLiteral("numberteams")));
    txtTeamCount_LostFocus();

    QStringList missing;
    auto file = [&](const char* key) { return values.value(QString::fromLatin1(key).toLower()); };
    LoadGridFile(0, file("Passing_QB"), missing);
    LoadGridFile(7, file("Receiving_TE"), missing);
    LoadGridFile(8, file("TeamDefense"), missing);
    LoadGridFile(2, file("Rushing_RB"), missing);
    if (file("Rushing_TE") == file("Rushing_WR") && file("Rushing_WR") == file("Rushing_RB") &&
        file("Rushing_RB") == file("Rushing_QB")) {
        chkUseRushingRB_Click(1);
    } else {
        chkUseRushingRB_Click(0);
        LoadGridFile(1, file("Rushing_QB"), missing);
        LoadGridFile(3, file("Rushing_WR"), missing);
        LoadGridFile(4, file("Rushing_TE"), missing);
    }
    LoadGridFile(6, file("Receiving_WR"), missing);
    if (file("Receiving_TE") == file("Receiving_WR") && file("Receiving_WR") == file("Receiving_RB")) {
        chkUseReceivingWR_Click(1);
    } else {
        chkUseReceivingWR_Click(0);
        LoadGridFile(5, file("Receiving_RB"), missing);
    }
    if (!missing.isEmpty())
        SetupMessage::Show(QStringLiteral("These ranged scoring files of the template could not be loaded: ") +
                               missing.join(QStringLiteral(", ")),
                           SetupMessage::OkOnly, SetupMessage::Exclamation);
    if (currentPage_ == 2)
        ShowPage(0);
    ownDirty_ = ownDirtyRequiresReset_ = true;
    notify();
}

// ---------------------------------------------------------------------------------------------
// Saving

QString SetupPresenter::FirstInvalidValue()
{
    struct Check {
        const QString* text;
        double low;
        double high;
        int page;
        QString caption;
    };
    std::vector<Check> checks;
    checks.push_back({&txtTeamCount.text, 1, MaxTeamCount, 1, QStringLiteral("# Teams")});
    for (int i = 0; i < positionCount_; ++i)
        if (!positions[size_t(i)].start.tag.isEmpty())
            checks.push_back({&positions[size_t(i)].start.text, 0, 1000, 1,
                              positions[size_t(i)].label.isEmpty() ? positions[size_t(i)].start.tag
                                                                   : positions[size_t(i)].label});
    checks.push_back({&txtDollarsAllowed.text, 1, MaxDollarsAllowed, 4, QStringLiteral("Dollars Allowed")});
    checks.push_back({&txtMinBidValue.text, 0, 10000, 4, QStringLiteral("Min Bid Value")});
    for (const ScoringBox& box : ScoringBoxes())
        checks.push_back({&txtParameter[size_t(box.index)].text, -1e9, 1e9,
                          box.page == ScoringPage::Auction ? 4 : 1, box.caption.isEmpty() ? box.field : box.caption});
    const char* const placeCaptions[] = {"Cheatsheet decimal places", "Projections decimal places",
                                         "Reports decimal places"};
    for (int k = 0; k < 3; ++k)
        checks.push_back({&places[size_t(k)], 0, 4, 5, QLatin1String(placeCaptions[k])});
    for (const Check& check : checks) {
        const auto value = numberOf(*check.text);
        if (!value || *value < check.low || *value > check.high) {
            ShowPage(check.page);
            return check.caption + QStringLiteral(": This value must be a number");
        }
    }
    return {};
}

void SetupPresenter::SaveLeagueParameters(db::Database& db)
{
    const int eav = sliderEAV >= 1 && sliderEAV <= 3 ? sliderEAV : 2;
    db.Execute(QStringLiteral("update ") + sportTable("LeagueParameters") +
                   QStringLiteral(" set teamCount=?, dollarsAllowed=?, minBidValue=?, copyRushingSettings=?, "
                                  "copyReceivingSettings=?, fantasySystem='fantasy', inflation=?, eavOption=?, "
                                  "cheatsheetDisplayOption=?, rankDisplayOption=?, adpType=?, flexDefinition=?, "
                                  "flexDefinition2=?, flexDefinition3=?, draftType=?, manualBudgetAllocation=?, "
                                  "manualDollarAllocation=?, usesSpecialTeams=?, usesCombinations=?, excludeWeek17=?, "
                                  "useFP=-1, autoInflation=?"),
               {int32_t(rt::RoundHalfEven(numberOr0(txtTeamCount.text))), numberOr0(txtDollarsAllowed.text),
                numberOr0(txtMinBidValue.text), int32_t(chkUseRushingRB), int32_t(chkUseReceivingWR),
                sliderInflation / 100.0, int32_t(eav), cheatsheetDisplayOption, rankDisplayOption, btnAdpType,
                flexDefinition[0], flexDefinition[1], flexDefinition[2], btnDraftType,
                int32_t(manualBudgetAllocation ? -1 : 0), int32_t(manualDollarAllocation ? -1 : 0),
                int32_t(chkSpecialTeams == 1 ? 1 : 0), int32_t(chkCombination == 1 ? 1 : 0),
                int32_t(chkExcludeWeek17 == 1 ? 1 : 0), int32_t(chkAutoInflation)});
}

void SetupPresenter::SavePositions(db::Database& db)
{
    const QString table = sportTable("PositionParameters");
    for (int i = 0; i < positionCount_; ++i) {
        const PositionRow& row = positions[size_t(i)];
        if (row.start.tag.isEmpty())
            continue;
        const double start = numberOr0(row.start.text);
        const auto max = row.max.enabled ? numberOf(row.max.text) : std::nullopt;
        if (max)
            db.Execute(QStringLiteral("update ") + table +
                           QStringLiteral(" set maxAllowed=?, maxAllowedCap=? where positionName=?"),
                       {start, *max, row.start.tag});
        else
            db.Execute(QStringLiteral("update ") + table + QStringLiteral(" set maxAllowed=? where positionName=?"),
                       {start, row.start.tag});
    }
}

void SetupPresenter::SaveScoring()
{
    for (SetupBox& box : txtParameter) {
        struct BoxControl : DBTable::Control {
            const SetupBox& b;
            explicit BoxControl(const SetupBox& box) : b(box) {}
            bool IsTextBox() const override { return true; }
            QString Tag() const override { return b.tag; }
            QString Text() const override { return b.text; }
            void SetText(const QString&) override {}
        } control(box);
        try {
            ScoringList().SetValueFromControl(control);
        } catch (const std::exception&) {
            // A field the scoring list lacks is not written.
        }
    }
    ScoringList().Save();
}

void SetupPresenter::SaveAdvancedScoring()
{
    advScoringParameterList& rules = AdvScoringList();
    rules.clearParameterList();
    for (auto& grid : rangeGrids_)
        grid->Read(rules);
    rules.Save();
}

bool SetupPresenter::SaveFromScreen()
{
    return saveFromScreen(false);
}

bool SetupPresenter::saveFromScreen(bool clearRosters)
{
    const QString invalid = FirstInvalidValue();
    if (!invalid.isEmpty()) {
        SetupMessage::Show(invalid, SetupMessage::OkOnly, SetupMessage::Exclamation);
        notify();
        return false;
    }
    // A save never writes back a copy read before another window's change: it reads again what
    // the user did not change here (the team names now, the program options in settings.Save), and
    // a league switch reloads every page.
    teams_.FollowStoredNames();
    teams_.InitFantasyTeamsByCount(int32_t(rt::RoundHalfEven(numberOr0(txtTeamCount.text))),
                                   numberOr0(txtDollarsAllowed.text));
    UpdateDraftOrderControl();
    chkUseRushingRB_Click(chkUseRushingRB);
    chkUseReceivingWR_Click(chkUseReceivingWR);
    const bool teamsDirty = teams_.Dirty();
    const bool written = SetupSaveRunner::WriteLeague(
        [this](db::Database& db) {
            LeagueFormatting::Save(db, places);
            League().SetNewNumberTeams(int32_t(rt::RoundHalfEven(numberOr0(txtTeamCount.text))));
            SaveLeagueParameters(db);
            SavePositions(db);
            SaveScoring();
            SaveAdvancedScoring();
            teams_.UpdateFantasyTeams();
            draftOrder_.UpdateDraftOrder(teams_.GetFantasyTeams(), btnDraftType);
        },
        clearRosters,
        [this, teamsDirty] {
            // Every table is as before: the memory follows them again, the edits stay on screen.
            teams_.ForgetNewIds(teams_.RowsGivenNewIds());
            if (teamsDirty)
                teams_.MarkChanged();
            League().reload();
            ScoringList().reload();
            AdvScoringList().load(leagueText("fantasySystem"));
        });
    if (!written) {
        notify();
        return false;
    }
    settings.Save();
    League().reload();
    ReloadFromObjects();
    return true;
}

void SetupPresenter::SaveWithChecks(int16_t& cancel)
{
    if (Comm::IsDraftInProgress() && Comm::IsLinkRunning()) {
        SetupMessage::Show(QStringLiteral("Your draft is currently in progress.  Please exit the Yahoo Link before "
                                          "saving.") +
                               crLf + QStringLiteral("After saving changes, you can reestablish the link"),
                           SetupMessage::OkOnly, SetupMessage::Question);
        cancel = 1;
        return;
    }
    UpdateAllocationTotal();
    if (lblAllocTotal != QLatin1String("100") && lblAllocTotal != QLatin1String("100%")) {
        SetupMessage::Show(QStringLiteral("Cant save because Budget Allocation Splits don't add up to 100% in Advanced tab"),
                           SetupMessage::OkOnly, SetupMessage::Exclamation);
        cancel = 1;
        return;
    }
    CheckMaxCoverage(cancel);
    if (cancel == 1)
        return;
    const QString invalid = FirstInvalidValue();
    if (!invalid.isEmpty()) {
        SetupMessage::Show(invalid, SetupMessage::OkOnly, SetupMessage::Exclamation);
        cancel = 1;
        notify();
        return;
    }
    if (gProjections) {
        bool stop = false;
        gProjections->CheckSaveChanges(stop);
        if (stop) {
            cancel = 1;
            return;
        }
    }
    const bool reset = DirtyRequiresReset();
    if (!SetupSaveRunner::ConfirmReset(reset, keepersWarned_)) {
        cancel = 1;
        return;
    }
    SetupSaveRunner::CloseBoardForReset(reset, services_);
    if (services_.unloadWeeklyWindows)
        services_.unloadWeeklyWindows();
    if (services_.pumpEvents)
        services_.pumpEvents();
    if (gProjections)
        gProjections->Freeze();
    if (!saveFromScreen(reset)) {
        if (gProjections)
            gProjections->UnFreeze();
        cancel = 1;
        return;
    }
    SetupSaveRunner::ResetAndRecalc(reset, this, services_);
    MockDraftSettings::SavePickCount(
        AppDefaults().leagueName(),
        MockDraftSettings::DefaultPickCount(League().TotalStartersCount(), int32_t(leagueNumber("NumberTeams"))));
    if (gProjections)
        gProjections->UnFreeze();
    SetupSaveRunner::AnnounceSettingsChanged(this);
    ResetDirty();
    notify();
}

void SetupPresenter::Save()
{
    int16_t cancel = 0;
    SaveWithChecks(cancel);
}

bool SetupPresenter::QueryUnload()
{
    int16_t cancel = 0;
    CheckMaxCoverage(cancel);
    if (cancel == 1)
        return false;
    if (Dirty()) {
        const int16_t answer = SetupMessage::Show(QStringLiteral("Would you like to save changes to Setup?"),
                                                  SetupMessage::YesNoCancel, SetupMessage::Question);
        if (answer == SetupMessage::Cancel || answer == 0)
            return false;
        if (answer == SetupMessage::Yes)
            Save();
        else
            ReloadFromObjects();
    }
    ShowPage(0);
    return true;
}

bool SetupPresenter::cmdOk_Click()
{
    if (services_.pumpEvents)
        services_.pumpEvents();
    if (Dirty()) {
        int16_t cancel = 0;
        SaveWithChecks(cancel);
        if (cancel == 1)
            return false;
    }
    ShowPage(0);
    return true;
}
