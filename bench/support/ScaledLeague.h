#pragma once

#include "common/Edition.h"
#include "platform/database/Database.h"
#include "platform/database/Transaction.h"
#include "platform/runtime/Convert.h"
#include "platform/runtime/Error.h"
#include "players/PlayerModule.h"
#include "players/PlayerTableLoader.h"

#include <QFile>
#include <QStringList>

#include <algorithm>
#include <map>
#include <set>
#include <utility>
#include <vector>

// A copy of a league database with its players repeated, for the benchmarks that measure how a cost
// grows with the league: every player type holds factor times its players, or as many copies as
// fit one player table for a type that would overflow it. The copies get new ids (none in the range
// of user-added players) with the same names, projections and scoring weights; nothing is drafted.
// Returns the number of players the copy holds.
inline int32_t WriteScaledLeague(const QString& source, int factor, const QString& target)
{
    QFile::remove(target);
    if (!QFile::copy(source, target))
        rt::Raise(rt::errFileNotFound, QStringLiteral("cannot copy %1").arg(source), QStringLiteral("ScaledLeague"));
    auto database = db::Database::Open(target);
    const bool baseball = database->TableNames().contains(QStringLiteral("BBLeagueParameters"));
    const QString s = baseball ? QStringLiteral("BB") : QStringLiteral("FB");
    Edition::Set(s, 2016);  // the range of user-added ids is the sport's

    std::map<int32_t, std::vector<int32_t>> byType;
    std::set<int32_t> used;
    {
        db::Recordset rs = database->OpenRecordset(QStringLiteral("select p.playerId, c.positionCategoryId from %1Players p "
                                                                  "join %1Positions c on c.position = p.position")
                                                       .arg(s));
        for (; !rs.Eof(); rs.MoveNext()) {
            byType[rt::CLng(rs[1])].push_back(rt::CLng(rs[0]));
            used.insert(rt::CLng(rs[0]));
        }
    }
    // Player ids run from 0 to 70000 (the tables' check).
    int32_t nextId = 0;
    const auto freeId = [&] {
        while (used.count(nextId) || PlayerModule::IsDummyPlayerId(nextId))
            ++nextId;
        if (nextId > 70000)
            rt::Raise(rt::errSubscript, QStringLiteral("no player id left for the scaled league"), QStringLiteral("ScaledLeague"));
        used.insert(nextId);
        return nextId;
    };

    db::Transaction transaction(*database);
    database->Execute(QStringLiteral("create temp table idmap (old INTEGER, new INTEGER)"));
    int32_t players = 0;
    for (const auto& [type, ids] : byType) {
        const int copies = std::min<int>(factor, PlayerTableLoader::maxPlayers / int(ids.size()));
        players += copies * int32_t(ids.size());
        for (int copy = 1; copy < copies; ++copy) {
            for (int32_t id : ids)
                database->Execute(QStringLiteral("insert into idmap values (?, ?)"), {id, freeId()});
        }
    }
    QStringList tables = {s + QStringLiteral("Players"), s + QStringLiteral("Projections")};
    if (!database->TableName(s + QStringLiteral("AdvScoringWeights")).isEmpty())
        tables << s + QStringLiteral("AdvScoringWeights");
    for (const QString& table : tables) {
        QStringList columns, values;
        for (const db::Database::FieldInfo& field : database->Fields(table)) {
            columns << QLatin1Char('[') + field.name + QLatin1Char(']');
            values << (field.name.compare(QLatin1String("playerId"), Qt::CaseInsensitive) == 0
                           ? QStringLiteral("m.new")
                           : QStringLiteral("t.[") + field.name + QLatin1Char(']'));
        }
        database->Execute(QStringLiteral("insert into %1 (%2) select %3 from %1 t join idmap m on m.old = t.playerId")
                              .arg(table, columns.join(QLatin1Char(',')), values.join(QLatin1Char(','))));
    }
    database->Execute(QStringLiteral("drop table idmap"));
    transaction.Commit();
    return players;
}
