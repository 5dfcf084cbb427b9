#pragma once

#include <cstdint>
#include <functional>

class PlayerMenuOwner;

// The windows above the shell that the draft engine's calls reach through ShellDraftWindows.
// Each registration lasts as long as its object.
namespace DraftWindowTargets {

// How the window whose player menu is `owner` recolours a player after a list flag of his was
// toggled from that menu (the engine names the menu's owner as the sender).
class PlayerColor {
public:
    PlayerColor(const PlayerMenuOwner& owner, std::function<void(int32_t playerId)> recolour);
    ~PlayerColor();
    PlayerColor(const PlayerColor&) = delete;
    PlayerColor& operator=(const PlayerColor&) = delete;

private:
    const void* owner_;
};

// The open mock-draft window's reset after the clear-rosters command.
class MockDraftReset {
public:
    explicit MockDraftReset(std::function<void()> reset);
    ~MockDraftReset();
    MockDraftReset(const MockDraftReset&) = delete;
    MockDraftReset& operator=(const MockDraftReset&) = delete;

private:
    std::function<void()> reset_;
    friend void ResetMockDraft();
};

// The open Draft Advisor window's refresh of its grids.
class AdvisorUpdate {
public:
    explicit AdvisorUpdate(std::function<void()> update);
    ~AdvisorUpdate();
    AdvisorUpdate(const AdvisorUpdate&) = delete;
    AdvisorUpdate& operator=(const AdvisorUpdate&) = delete;

private:
    std::function<void()> update_;
    friend void UpdateAdvisor();
};

// Recolours the player in the window whose player menu is the sender; a sender without a
// registration is not asked.
void RecolourPlayer(const void* sender, int32_t playerId);
// Resets the mock-draft window when one is open.
void ResetMockDraft();
// Refreshes the Draft Advisor window when one is open.
void UpdateAdvisor();

}  // namespace DraftWindowTargets
