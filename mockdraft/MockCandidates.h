#pragma once

#include "players/ColumnIndexes.h"
#include "players/PlayerS.h"

#include <QString>

#include <array>
#include <functional>
#include <utility>
#include <vector>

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

// The candidates of the chooser and of the draft-intelligence list: every player of every player
// table, by player type and record order, for the current stat period. A candidate is his table
// and record only; his cells read as a compact player table (PlayerS::SetupDummyArray) holding
// his values would give them, but from his own table when asked, so that a pick's list is not
// copied player by player into a table of its own. Read the cells before the tables change.
class MockCandidates {
public:
    // The compact table whose columns the candidates' cells are addressed by; it holds no rows.
    static const PlayerS& Layout();
    int32_t rows() const { return int32_t(candidates_.size()); }
    void clear() { candidates_.clear(); }

    // Appends every player whose name holds no "Dummy" (exact case), who is not frozen, who is
    // undrafted unless drafted players are wanted, and whose position fits (asked once per
    // position); the row number field holds his record in his table.
    void Collect(bool withDrafted, const std::function<bool(const QString& position)>& fits);

    double Number(int32_t candidate, int32_t column) const;
    QString Text(int32_t candidate, int32_t column) const;
    // The candidates by the column, stable from their collected order: by number where the
    // layout's column is numeric, else by text.
    IndexVector SortByField(int32_t column, bool ascending) const;

    // A Drafted cell holds the number of the team that has him; any other text is undrafted.
    static bool IsDrafted(const QString& draftedText);

private:
    static constexpr size_t compactColumns = 12;
    struct Candidate {
        int16_t type;
        int32_t record;
    };
    // A player table and, by compact column, its column that holds the value: -1 for those the
    // candidate itself gives (type, record) and those the table lacks.
    struct Source {
        const PlayerS* table = nullptr;
        std::array<int32_t, compactColumns> columns{};
    };
    static Source source(const PlayerS& table, const ColumnIndexes& c);

    std::vector<Source> sources_;  // by player type
    std::vector<Candidate> candidates_;
};
