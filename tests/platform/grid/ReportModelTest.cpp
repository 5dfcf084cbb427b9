/*
 * Checks how report items turn into display text, and how records are grouped, sorted, hidden and
 * exported. The fixture fills one ReportModel with five records; a test then sets group or sort
 * columns, calls Populate and compares the rows shown or the tab-separated text that exportText
 * builds from ExportedColumns and ExportedRecords.
 */
#include "platform/grid/ReportModel.h"

#include <QStringList>

#include <gtest/gtest.h>

namespace grid {
namespace {

TEST(ReportModelTest, ItemFormats)
{
    // In %#9.7s the precision cuts before the width pads: 1234.56789 becomes the seven characters
    // 1234.56, then two leading spaces make nine. An empty format passes the text through, and %d
    // is left as it stands.
    const std::tuple<const char*, const char*, const char*> cases[] = {
        {"%0s ", "12", "12 "},          {"%#9.7s", "12.34", "    12.34"}, {"%#9.7s", "1234.56789", "  1234.56"},
        {"%-5s|", "ab", "ab   |"},      {"100%% %s", "x", "100% x"},     {"", "as is", "as is"},
        {"%d %s", "x", "%d x"},
    };
    for (const auto& [format, text, shown] : cases)
        EXPECT_EQ(ApplyItemFormat(format, text), shown) << format;

    ReportItem item{rt::Variant(7), std::nullopt, "%0s ", {}, {}, std::nullopt, {}};
    EXPECT_EQ(item.DisplayText(), "7 ");
    // A caption replaces the formatted value outright, so the trailing space from the format is
    // gone too.
    item.caption = "$7.00";
    EXPECT_EQ(item.DisplayText(), "$7.00");
}

class ReportPopulateTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        r.AddColumn(0, "Draft Order", 150, true);
        r.AddColumn(1, "Fantasy Team", 200, true);
        r.AddColumn(2, "Cost", 150, true);
        add(3, "Sharks", "$5");
        add(1, "Owls", "$9");
        add(2, "Sharks", "$1");
        add(1, "Sharks", "$2");  // ties with the second record on Draft Order
        // Record 4 has a team only; its blank order and cost must still come out as a row.
        ReportRecord& empty = r.AddRecord();
        empty.AddItem(rt::Variant(QString()));
        empty.AddItem(rt::Variant("Bears"));
        empty.AddItem(rt::Variant(QString()));
    }
    void add(int order, const char* team, const char* cost)
    {
        ReportRecord& rec = r.AddRecord();
        rec.AddItem(rt::Variant(order)).format = "%0s ";
        rec.AddItem(rt::Variant(team));
        rec.AddItem(rt::Variant(0.0)).caption = cost;
    }
    // Gives one text per row: a heading's caption, or the record's Cost, which differs between the
    // records and so identifies them.
    QStringList shown() const
    {
        QStringList out;
        for (const ReportRow& row : r.Rows())
            out << (row.IsGroup() ? row.groupCaption : r.Item(row.record, 2)->DisplayText());
        return out;
    }
    ReportModel r;
};

// What a spreadsheet export of the report holds, as tab-separated lines of display texts under
// a line of captions; nothing without records.
QString exportText(const ReportModel& r, const QString& skipList,
                   ReportModel::ExportScope scope = ReportModel::ExportScope::AsShown)
{
    if (r.RecordCount() == 0)
        return {};
    const std::vector<int> columns = r.ExportedColumns(skipList, scope);
    QString text;
    for (int p : columns)
        text += r.Columns()[size_t(p)].caption + u'\t';
    text += QStringLiteral("\r\n");
    for (int record : r.ExportedRecords(scope)) {
        for (int p : columns) {
            // A record without an item here still yields a tab, which keeps later fields under
            // their captions.
            const ReportItem* item = r.Item(record, p);
            text += (item ? item->DisplayText() : QString()) + u'\t';
        }
        text += QStringLiteral("\r\n");
    }
    return text;
}

TEST_F(ReportPopulateTest, GroupsAscendingAndRowsByDraftOrderStable)
{
    r.GroupOrder().push_back(1);
    r.SortOrder().push_back(0);
    r.Populate();
    // Sharks got orders 3, 2 and 1 as added, so its costs come out as $2, $1, $5.
    EXPECT_EQ(shown(), (QStringList{"Fantasy Team: Bears", "", "Fantasy Team: Owls", "$9", "Fantasy Team: Sharks",
                                    "$2", "$1", "$5"}));
}

TEST_F(ReportPopulateTest, DescendingSortHiddenRecordsAndExportText)
{
    r.Column(0)->sortAscending = false;
    r.SortOrder().push_back(0);
    r.Record(4).visible = false;
    r.Populate();
    // Orders run 3, 2, 1, 1; the tied $9 and $2 keep the order they were added in, even when
    // descending.
    EXPECT_EQ(shown(), (QStringList{"$5", "$1", "$9", "$2"}));

    // As shown: the shown order, the shown records and columns.
    EXPECT_EQ(exportText(r, "playerId:Cost"),
              "Draft Order\tFantasy Team\t\r\n3 \tSharks\t\r\n2 \tSharks\t\r\n1 \tOwls\t\r\n1 \tSharks\t\r\n");
    // Hiding a column reaches the export without another Populate.
    r.Column(1)->visible = false;
    EXPECT_EQ(exportText(r, "playerId"), "Draft Order\tCost\t\r\n3 \t$5\t\r\n2 \t$1\t\r\n1 \t$9\t\r\n1 \t$2\t\r\n");
    // Everything: the order added, the hidden record and column too; only the skip list drops any.
    EXPECT_EQ(exportText(r, "Cost", ReportModel::ExportScope::Everything),
              "Draft Order\tFantasy Team\t\r\n3 \tSharks\t\r\n1 \tOwls\t\r\n2 \tSharks\t\r\n1 \tSharks\t\r\n"
              "\tBears\t\r\n");
    r.DeleteAllRecords();
    EXPECT_EQ(exportText(r, {}), "");
}

TEST_F(ReportPopulateTest, TheExportOfAGroupedReportRunsInItsOrderWithoutTheHeadings)
{
    // Before the report is shown, every record in the order added.
    EXPECT_EQ(exportText(r, "Fantasy Team"), "Draft Order\tCost\t\r\n3 \t$5\t\r\n1 \t$9\t\r\n2 \t$1\t\r\n1 \t$2\t\r\n\t\t\r\n");
    r.GroupOrder().push_back(1);
    r.SortOrder().push_back(0);
    r.Populate();
    // Bears sorts first, so the first line is its record with blank order and cost; Owls and then
    // Sharks follow.
    EXPECT_EQ(exportText(r, "Fantasy Team"), "Draft Order\tCost\t\r\n\t\t\r\n1 \t$9\t\r\n1 \t$2\t\r\n2 \t$1\t\r\n3 \t$5\t\r\n");
}

}  // namespace
}  // namespace grid
