/*
 * Gathers players from the player tables as pairs of type and record, and reads their cells on
 * demand through one compact column layout. Collect notes for each player type which of the
 * table's own columns stands behind each compact column; Number and Text translate through that
 * note, and SortByField sorts on what they return. The tables are pointed to, not owned, so they
 * must outlive the candidates. Collect has to run before any cell is read.
 */
#include "mockdraft/MockCandidates.h"

#include "platform/runtime/Convert.h"
#include "players/InSeasonModule.h"
#include "players/PlayerModule.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace {

double number(const PlayerS& table, int32_t record, int32_t column)
{
    // A column the table lacks has index -1 and reads as 0, or as empty text in the function
    // below.
    return column >= 0 ? table.NumberRawRow(record, column) : 0.0;
}

QString text(const PlayerS& table, int32_t record, int32_t column)
{
    return column >= 0 ? table.TextMatrixRawRow(record, column) : QString();
}

// The stable sort of PlayerS: equal keys keep their order.
template <class Key, class Read>
IndexVector stableSortBy(int32_t count, bool ascending, Read read)
{
    // Each key is read once here, not at every comparison, since a read goes through the layout
    // and the player's table.
    std::vector<std::pair<Key, int32_t>> keyed;
    keyed.reserve(size_t(count));
    for (int32_t k = 0; k < count; ++k)
        keyed.emplace_back(read(k), k);
    std::stable_sort(keyed.begin(), keyed.end(), [ascending](const auto& a, const auto& b) {
        // Descending order swaps the operands instead of reversing the result, so equal keys keep
        // their collected order both ways.
        return ascending ? a.first < b.first : b.first < a.first;
    });
    IndexVector order;
    order.reserve(keyed.size());
    for (const auto& entry : keyed)
        order.push_back(entry.second);
    return order;
}

}  // namespace

const PlayerS& MockCandidates::Layout()
{
    // Built at the first call and shared from then on, as only its column numbers are needed.
    static const std::unique_ptr<PlayerS> layout = [] {
        auto table = std::make_unique<PlayerS>();
        table->SetupDummyArray();
        return table;
    }();
    return *layout;
}

bool MockCandidates::IsDrafted(const QString& draftedText)
{
    // "3" counts as drafted; an empty or blank cell and a text such as "x" do not.
    return !draftedText.trimmed().isEmpty() && rt::IsNumeric(rt::Variant(draftedText));
}

void MockCandidates::Collect(bool withDrafted, const std::function<bool(const QString& position)>& fits)
{
    // The answer depends on the position alone: asked once per position.
    PositionMemo<bool> fitting;
    // Rebuilt by each call, while the candidates are appended to those already held; clear() drops
    // only the candidates.
    sources_.resize(size_t(std::max<int16_t>(gPlayerTypeCount, 0)));
    for (int16_t type = 0; type < gPlayerTypeCount; ++type) {
        const PlayerS& table = PlayerModule::PlayerTable(type);
        // This fills the shared gColumnIndexes for one table, and the next type overwrites it, so
        // source() copies the columns it needs right away.
        InSeasonModule::SetColumnIndexes(table, gStatPeriod);
        const ColumnIndexes& c = gColumnIndexes;
        sources_[size_t(type)] = source(table, c);
        for (int32_t record = 0; record < table.rows(); ++record) {
            // The cheap tests first: most players are passed over by one of them.
            if (number(table, record, c.Frozen) != 0)
                continue;
            if (!withDrafted && IsDrafted(text(table, record, c.Drafted)))
                continue;
            const QString position = text(table, record, c.POS);
            if (!fitting.Get(position, [&] { return fits(position); }))
                continue;
            if (text(table, record, c.PLAYER).contains(QLatin1String("Dummy")))
                continue;
            candidates_.push_back({type, record});
        }
    }
}

MockCandidates::Source MockCandidates::source(const PlayerS& table, const ColumnIndexes& c)
{
    const PlayerS& l = Layout();
    Source s{&table, {}};
    // The type and record columns have no entry in the list below and stay at -1; Number and Text
    // answer them before they look here.
    s.columns.fill(-1);
    const std::pair<int32_t, int32_t> columns[] = {
        {l.GetPlayerIdCol(), c.playerId}, {l.GetPlayerNameCol(), c.PLAYER}, {l.GetVAMCol(), c.VAM},
        {l.GetPositionCol(), c.POS},      {l.GetEAVCol(), c.EAVDollar},     {l.GetADPCol(), c.ADP},
        {l.GetFPCol(), c.FP},             {l.GetDraftedCol(), c.Drafted},   {l.GetEffVAMCol(), c.effVAM},
        {l.GetPercentileCol(), c.Percentile}};
    // at() throws if the layout ever has a column number beyond the array, instead of writing past
    // its end.
    for (const auto& [compact, own] : columns)
        s.columns.at(size_t(compact)) = own;
    return s;
}

double MockCandidates::Number(int32_t candidate, int32_t column) const
{
    const Candidate& p = candidates_.at(size_t(candidate));
    const PlayerS& l = Layout();
    // Type and record come from the candidate itself; read through the source they would give 0.
    if (column == l.GetPlayerTypeCol())
        return p.type;
    if (column == l.GetRowInFullPlayerArrCol())
        return p.record;
    const Source& source = sources_[size_t(p.type)];
    const int32_t own = source.columns.at(size_t(column));
    // The compact table keeps the id as a whole number and the texts as texts.
    if (column == l.GetPlayerIdCol())
        return int32_t(number(*source.table, p.record, own));
    // A drafted cell "3" gives 3, while a text that is no number, such as the position "QB", gives
    // 0.
    if (column == l.GetPlayerNameCol() || column == l.GetPositionCol() || column == l.GetDraftedCol())
        return rt::TextNumber(text(*source.table, p.record, own)).value_or(0.0);
    return number(*source.table, p.record, own);
}

QString MockCandidates::Text(int32_t candidate, int32_t column) const
{
    const Candidate& p = candidates_.at(size_t(candidate));
    const PlayerS& l = Layout();
    if (column == l.GetPlayerTypeCol())
        return rt::CStr(rt::Variant(p.type));
    if (column == l.GetRowInFullPlayerArrCol())
        return rt::CStr(rt::Variant(p.record));
    const Source& source = sources_[size_t(p.type)];
    const int32_t own = source.columns.at(size_t(column));
    if (column == l.GetPlayerNameCol() || column == l.GetPositionCol() || column == l.GetDraftedCol())
        return text(*source.table, p.record, own);
    // Cut to a whole number first, so that the text agrees with the id Number returns.
    if (column == l.GetPlayerIdCol())
        return rt::CStr(rt::Variant(int32_t(number(*source.table, p.record, own))));
    return rt::CStr(rt::Variant(number(*source.table, p.record, own)));
}

IndexVector MockCandidates::SortByField(int32_t column, bool ascending) const
{
    if (Layout().NumericCol(column)) {
        return stableSortBy<double>(rows(), ascending, [&](int32_t k) {
            // NaN compares false with everything, which would break the ordering std::stable_sort
            // requires; as 0 it sorts among the zeros.
            const double x = Number(k, column);
            return std::isnan(x) ? 0.0 : x;  // keeps the order total
        });
    }
    // Texts compare character by character, so "10" comes before "9" in ascending order.
    return stableSortBy<QString>(rows(), ascending, [&](int32_t k) { return Text(k, column); });
}
