#pragma once

#include <QString>

#include <functional>
#include <memory>
#include <utility>
#include <vector>

class PlayerS;

// Answers kept by position code for one pass over the players. A league has a handful of
// positions, so a short list compared in turn beats hashing each player's position.
template <class Answer>
class PositionMemo {
public:
    template <class Ask>
    const Answer& Get(const QString& position, Ask ask)
    {
        for (const auto& [code, answer] : answers_)
            if (code == position)
                return answer;
        answers_.emplace_back(position, ask());
        return answers_.back().second;
    }

private:
    std::vector<std::pair<QString, Answer>> answers_;
};

// The candidates of the chooser and of the draft-intelligence list: a compact player table of
// every player of every player table, by player type and record order, for the current stat
// period.
namespace MockCandidates {

// A new compact table (PlayerS::SetupDummyArray) without rows.
std::unique_ptr<PlayerS> NewCompactTable();
// Appends every player whose name holds no "Dummy" (exact case), who is not frozen, who is
// undrafted unless drafted players are wanted, and whose position fits (asked once per position); the row number field holds
// his record in his table.
void Collect(PlayerS& compact, bool withDrafted, const std::function<bool(const QString& position)>& fits);
// A Drafted cell holds the number of the team that has him; any other text is undrafted.
bool IsDrafted(const QString& draftedText);

}  // namespace MockCandidates
