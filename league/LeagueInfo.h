#pragma once

#include "collections/FastDicPtr.h"
#include "league/DraftOrderClass.h"
#include "league/TeamClass.h"
#include "platform/runtime/Collection.h"
#include "platform/runtime/Variant.h"

#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

class EAVMultiplier;

using TeamRef = std::shared_ptr<TeamClass>;
using DraftPickRef = std::shared_ptr<DraftOrderClass>;

// The name of the grid-columns table after the sport prefix; set by LeagueInfo::reload.
extern QString gGridColumnsTable;

// The current league in memory, loaded from the league database by reload(): its parameters,
// roster positions, slot totals and weightings, drafted counters, fantasy teams, draft order and
// keepers. The program's one instance is League(); tests make their own.
class LeagueInfo {
public:
    LeagueInfo();
    ~LeagueInfo();
    LeagueInfo(const LeagueInfo&) = delete;
    LeagueInfo& operator=(const LeagueInfo&) = delete;

    int16_t InSeason() const { return inSeasonDay_; }

    // Slot totals.
    int32_t maxAllowedCap(const QString& position) const;
    int16_t TotalMaxAllowedCap() const;
    int16_t TotalMaxAllowed(bool includeReserves) const;
    int16_t TotalStartersCount() const;
    int16_t TotalStartersAndReservesCount() const;
    int16_t TotalFBStartersCount() const;
    int16_t TotalBBStartersCount() const;
    int16_t TotalFBStartersAndReservesCount() const;
    int16_t TotalBBStartersAndReservesCount() const;
    int16_t positionCountAllTeams(int16_t playerType) const;

    bool Dirty() const { return dirty_; }
    void setDirty(bool value) { dirty_ = value; }
    const QString& VarName() const { return varName_; }
    void setVarName(QString value) { varName_ = std::move(value); }

    // The VAM-group tables themselves, for the valuation engine.
    rt::Collection& vamGroup() { return vamGroup_; }
    kv::FastDicPtr vamGroupFactor() const { return vamGroupFactor_; }
    rt::Collection& vamGroupName() { return vamGroupName_; }
    rt::Collection& pos2VamGroup() { return pos2VamGroup_; }

    kv::FastDicPtr excludeTeams() const { return excludeTeams_; }
    void setExcludeTeams(kv::FastDicPtr value) { excludeTeams_ = std::move(value); }
    kv::FastDicPtr formattingDict() const { return formattingDict_; }
    void setFormattingDict(kv::FastDicPtr value) { formattingDict_ = std::move(value); }
    void ResetExcludeTeams();

    // Extra slots per position, handed out by the flex-slot allocation.
    QString DebugAdditionalPosAllowedString() const;
    void ResetAdditionalPosAllowed(int16_t playerType);
    void setAdditionalPosAllowed(const QString& position, double value);
    double AdditionalPosAllowed(const QString& position) const;

    // Drafted counters. Every change is written to the position table in one transaction and
    // reaches memory only once the table has it, so the two never differ.
    void ResetDraftedPosCounts();
    QStringList GetPositions(const QString& position) const;
    double DraftedPosCounts(const QString& position) const;
    double DraftedAtPosCounts(const QString& position) const;
    double MyDraftedAtPosCounts(const QString& position) const;
    double MyRealDraftedAtPosCounts(const QString& position) const;
    // slot comes in as a board label and goes out as its position code.
    void AddDraftedCount(const QString& position, QString& slot, int16_t n, int16_t teamNumber);
    void ReplacePlayer(const QString& oldPosition, const QString& newPosition);
    void MovePlayer(QString& fromSlot, int16_t fromTeamId, QString& toSlot, int16_t toTeamId);

    void SetValue(const QString& key, rt::Variant value);
    // An unknown key is logged and shown, and answers the 16-bit integer 0.
    rt::Variant val(const QString& key) const;
    void LoadFormatting();
    void reload();

    double Weighting(const QString& playerType);
    double BatterWeighting();
    double PitcherWeighting();
    std::shared_ptr<EAVMultiplier> getEAVMultiplier() const { return eavMultiplier_; }

    // Teams, picks and keepers.
    void ReloadFantasyTeams();
    int32_t GetCountKeepers() const;
    kv::FastDicPtr GetKeepersDict() const { return keepersDict_; }
    bool isKeeper(int32_t playerId) const;
    DraftPickRef GetDraftOrderForKeeperId(int32_t playerId) const;
    std::vector<TeamRef> GetFantasyTeams() const { return fantasyTeams_; }
    std::vector<DraftPickRef> GetDraftOrder() const { return draftPicks_; }

    // Index in the team list of the user's team; none when no team is marked as the user's.
    std::optional<int16_t> GetMyTeamNumber() const;
    QString GetMyTeamName() const;
    int32_t GetLeagueBudget() const;
    int32_t GetAmountSpentOnKeepers() const;
    int32_t GetNumberFantasyTeams() const { return int32_t(fantasyTeams_.size()); }
    int32_t GetNumberDraftOrder() const { return int32_t(draftPicks_.size()); }
    // Added entries hold no team until the league is reloaded.
    void SetNewNumberTeams(int32_t count);
    void SetNewRow(int32_t index, DraftPickRef pick);
    int32_t GetPreviousDraftOrderForUndo() const;
    void SetNewDraftOrderSize(int32_t count);
    int16_t TeamIdFromTeamNumber(int16_t teamNumber) const;
    int16_t TeamNumberFromTeamId(int16_t teamId) const;
    TeamRef TeamFromTeamId(int16_t teamId) const;
    TeamRef TeamFromTeamName(const QString& name) const;
    TeamRef TeamFromTeamNumber(int16_t teamNumber) const;

    void ResetDraftOptions();

private:
    struct CounterChange {
        kv::FastDicPtr* dict;
        QString position;
        int16_t delta;
        const char* column;
    };
    void applyCounterChanges(const std::vector<CounterChange>& changes);
    void zeroCountersInMemory();
    QString keyEntry(const QString& key) const;
    int16_t sumOfValues(std::initializer_list<const char*> keys) const;
    void LoadBBExtraParameters();
    void AddToVamGroup(const rt::Variant& count, const QString& group);
    void ComputeBBWeightings();
    double ComputeFBWeighting(const QString& playerType);
    double baseballWeighting(std::initializer_list<const char*> keys, double alNlExtraWeight) const;
    double ComputeBatterWeighting();
    double ComputePitcherWeighting();
    void ReloadDraftOrder();

    rt::Collection leagueParams_;
    kv::FastDicPtr excludeTeams_;
    rt::Collection vamGroupName_;
    rt::Collection vamGroup_;
    rt::Collection pos2VamGroup_;
    kv::FastDicPtr vamGroupFactor_;
    kv::FastDicPtr additionalPosAllowedDict_;
    kv::FastDicPtr draftedPosCountsDict_;
    kv::FastDicPtr draftedAtPosCountsDict_;
    kv::FastDicPtr myDraftedAtPosCountsDict_;
    kv::FastDicPtr maxAllowedDict_;
    kv::FastDicPtr maxAllowedCapDict_;
    kv::FastDicPtr myRealDraftedAtPosCountsDict_;
    QString varName_;
    QString validKeys_;
    bool dirty_ = true;
    std::array<double, 21> weightings_{};
    std::vector<double> positionCountByType_;
    int16_t playerTypeCount_ = 0;
    double alNlBatterExtraWeight_ = 0;
    double alNlPitcherExtraWeight_ = 0;
    std::shared_ptr<EAVMultiplier> eavMultiplier_;
    std::vector<TeamRef> fantasyTeams_;
    std::vector<DraftPickRef> draftPicks_;
    int16_t inSeasonDay_ = 0;
    kv::FastDicPtr keepersDict_;
    kv::FastDicPtr formattingDict_;
};

// The program's one league, created on first use.
LeagueInfo& League();
