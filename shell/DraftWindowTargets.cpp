/*
 * Lets the draft engine reach open windows through callbacks they register by constructing an
 * object and withdraw by destroying it. Recolouring callbacks are kept per menu owner; the mock
 * draft and the advisor have one slot each, where the newest registration wins. Calls without a
 * registration do nothing.
 */
#include "shell/DraftWindowTargets.h"

#include <map>

namespace DraftWindowTargets {

namespace {

std::map<const void*, std::function<void(int32_t)>>& colourTargets()
{
    static std::map<const void*, std::function<void(int32_t)>> targets;
    return targets;
}

MockDraftReset* gMockDraftReset = nullptr;
AdvisorUpdate* gAdvisorUpdate = nullptr;

}  // namespace

PlayerColor::PlayerColor(const PlayerMenuOwner& owner, std::function<void(int32_t)> recolour) : owner_(&owner)
{
    colourTargets()[owner_] = std::move(recolour);
}

PlayerColor::~PlayerColor()
{
    colourTargets().erase(owner_);
}

MockDraftReset::MockDraftReset(std::function<void()> reset) : reset_(std::move(reset))
{
    gMockDraftReset = this;
}

MockDraftReset::~MockDraftReset()
{
    // If a newer window has already taken the slot, destroying the older one must not clear it.
    if (gMockDraftReset == this)
        gMockDraftReset = nullptr;
}

AdvisorUpdate::AdvisorUpdate(std::function<void()> update) : update_(std::move(update))
{
    gAdvisorUpdate = this;
}

AdvisorUpdate::~AdvisorUpdate()
{
    if (gAdvisorUpdate == this)
        gAdvisorUpdate = nullptr;
}

void RecolourPlayer(const void* sender, int32_t playerId)
{
    // Matched by address, so the sender must be the PlayerMenuOwner pointer itself.
    const auto target = colourTargets().find(sender);
    if (target != colourTargets().end())
        target->second(playerId);
}

void ResetMockDraft()
{
    if (gMockDraftReset)
        gMockDraftReset->reset_();
}

void UpdateAdvisor()
{
    if (gAdvisorUpdate)
        gAdvisorUpdate->update_();
}

}  // namespace DraftWindowTargets
