#pragma once

#include "platform/database/Database.h"
#include "platform/runtime/Variant.h"

#include <functional>
#include <optional>

// The timer's work while the Yahoo link runs: it waits for the companion program to finish
// writing the league, imports it once, then drafts the picks as they arrive.
class YahooLinkPoll {
public:
    using LeagueImport = std::function<bool(const db::DatabaseRef& commDb)>;
    explicit YahooLinkPoll(LeagueImport importLeague);

    // The link command starts the companion: a league written after the link's start is imported.
    void AwaitLeague(rt::Date linkStart);
    // One tick. Answers the milliseconds to the next tick, or 0 once the companion has ended.
    int Tick();
    bool awaitingLeague() const { return awaiting_; }

private:
    void importWhenWritten(const db::DatabaseRef& commDb);

    LeagueImport importLeague_;
    bool awaiting_ = false;
    std::optional<rt::Date> linkStart_;
};
