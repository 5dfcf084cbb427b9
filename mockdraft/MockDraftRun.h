#pragma once

#include "collections/FastDicPtr.h"
#include "mockdraft/BestPlayerChooser.h"
#include "mockdraft/PositionCaps.h"

#include <QString>

#include <cstdint>
#include <vector>

// What a mock-draft run reads of its window and tells it.
class MockDraftRunWindow {
public:
    virtual ~MockDraftRunWindow() = default;

    // False once the window stopped the run (clear, close, league change): it ends before the next pick.
    virtual bool MockRunning() const = 0;
    virtual ChooserOptions Options() const = 0;
    virtual StrategyBoxes& Boxes() = 0;
    virtual QString OpponentsFactor() const = 0;
    virtual bool AskMe() const = 0;
    // The round and team boxes follow the current pick.
    virtual void ShowRoundAndPick() = 0;
    // The user declined the pick offered.
    virtual void UserDeclined() = 0;
};

// One mock draft from the league's current pick through the draft order under the progress
// window: keeper picks and full teams passed, the computer teams by the opponents' factor, the
// user's team by his. Every pick is a real pick through the draft engine.
class MockDraftRun {
public:
    MockDraftRun(const void* sender, MockDraftRunWindow& window) : sender_(sender), window_(window) {}

    void RunMockDraft();
    // Whether the draft order holds a pick for a run to make, at or after the league's current pick.
    static bool PicksLeft();
    // One computer pick; false when no player was drafted (the message then shown).
    bool AutoDraftForTeam(int32_t teamNumber, const QString& factor);

    int32_t currentTeamNumber() const { return currentTeamNumber_; }
    void setCurrentTeamNumber(int32_t team) { currentTeamNumber_ = team; }
    const kv::FastDicPtr& positionCounts() const { return positionCounts_; }

private:
    // Refused: the draft engine did not take the pick chosen (the message is shown).
    enum class UserPick { Drafted, NoPlayer, Declined, Refused };
    UserPick draftForUser(const QString& factor);
    BestPlayerType choose(int32_t teamNumber, const QString& factor);
    // The chosen player drafted and counted; false, after a message, when the engine refuses him.
    bool draft(int32_t teamNumber, const BestPlayerType& best);
    bool refused(const BestPlayerType& best);
    // In an auction, a team whose money is below the minimum bid can take nobody: its picks pass.
    bool cannotPayMinimumBid(int32_t teamNumber) const;
    bool tellOpenSlots();

    const void* sender_;
    MockDraftRunWindow& window_;
    int32_t currentTeamNumber_ = 1;
    kv::FastDicPtr positionCounts_;
    PositionCaps caps_;
    // The teams whose picks passed for want of money, in the order they were met.
    std::vector<int32_t> brokeTeams_;
};
