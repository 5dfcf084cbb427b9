/*
 * Checks the query helpers of GenericDb against a small league database, along with the date that
 * gDatabaseSettings reads from it. Most tests load the Map table with fill() and look at how a
 * helper treats nulls, repeated keys and missing rows, because the helpers differ in just these
 * points. FakeList records what the list helpers do to a control on a form.
 */
#include "common/GenericDb.h"

#include "CommonFixture.h"
#include "collections/DicComponent.h"
#include "common/AppDefaultsClass.h"
#include "common/DatabaseSettings.h"
#include "common/ListControl.h"
#include "platform/runtime/Convert.h"
#include "platform/runtime/DateTime.h"
#include "platform/runtime/Error.h"

using rt::Variant;

namespace {

class GenericDbTest : public CommonFixture {
protected:
    void SetUp() override
    {
        CommonFixture::SetUp();
        kv::DicComponent::SetFolder(QStringLiteral(TOLVERN_BIN_DIR));
        database = db::Database::Create(path("league.mdb"));
        database->Execute("create table Map (k text collate nocase, v text);"
                          "create table RBPerfHist (playerId integer, Yards real, \"TD/G\" real);"
                          "create table DatabaseVersion (asOfDate datetime);");
    }

    // Replaces all rows of Map, so a test can call it several times. The argument is the SQL text
    // of the value list, quotes included.
    void fill(const char* rows) { database->Execute(QString("delete from Map; insert into Map values ") + rows); }

    db::DatabaseRef database;
};

// The texts and their numbers are two parallel lists. AddItem extends both, with 0 as the number,
// so SetItemData is valid only for an item that has already been added.
struct FakeList : ListControl {
    void Clear() override { items.clear(), data.clear(); }
    void AddItem(const QString& text) override { items << text, data.push_back(0); }
    void SetItemData(int index, int32_t value) override { data[index] = value; }
    int32_t ItemData(int index) const override { return data[index]; }
    int ListCount() const override { return int(items.size()); }
    QString List(int index) const override { return items[index]; }
    void SetListIndex(int index) override { selected = index; }
    QStringList items;
    std::vector<int32_t> data;
    int selected = -1;
};

TEST_F(GenericDbTest, SqlValueWritesLiterals)
{
    // With an empty type the value itself decides: 12 and 1.25 stay bare, "1/1/2016" becomes a
    // date between # signs and "abc" is quoted. A given type wins over that: "price" puts 3.5 in
    // quotes, and "number" writes the text just as it is. Quoted text has its single quotes
    // doubled.
    struct Case {
        Variant value;
        const char* type;
        const char* expected;
    } cases[] = {
        {Variant(int32_t(12)), "", "12"},
        {Variant("O'Neil"), "string", "'O''Neil'"},
        {Variant(3.5), "price", "'3.5'"},
        {Variant("1/1/2016"), "", "#1/1/2016#"},
        {Variant("8/1/2016"), "date", "#8/1/2016#"},
        {Variant("abc"), "", "'abc'"},
        {Variant("x'y"), "number", "x'y"},
        {Variant(1.25), "", "1.25"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(GenericDb::SqlValue(c.value, c.type), c.expected) << c.expected;
    // The date literal reads back as the date.
    database->Execute("insert into DatabaseVersion values (" + GenericDb::SqlValue(Variant("1/1/2016"), "") + ")");
    EXPECT_EQ(rt::CStr(GenericDb::QueryValue(database, "select cast(asOfDate as text) from DatabaseVersion")), "2016-01-01");
}

TEST_F(GenericDbTest, QueryValueDistinguishesNoRowNullAndValue)
{
    fill("('a', null), ('b', 'x')");
    // No row gives an empty text, while a row with a null gives a null. QueryValueOrEmpty turns
    // both into the empty text. The key 'A' finds 'a' because the column compares without case.
    EXPECT_TRUE(GenericDb::QueryValue(database, "select v from Map where k = 'none'").identical(Variant(QString())));
    EXPECT_TRUE(GenericDb::QueryValue(database, "select v from Map where k = 'A'").isNull());
    EXPECT_TRUE(GenericDb::QueryValueOrEmpty(database, "select v from Map where k = 'a'").identical(Variant(QString())));
    EXPECT_TRUE(GenericDb::QueryValue(database, "select v from Map where k = ?", {Variant("B")}).identical(Variant("x")));
    // The result for no row is a text and not a zero, so converting it to a number throws.
    EXPECT_THROW(rt::CDbl(GenericDb::QueryValue(database, "select v from Map where k = 'none'")), rt::Error);
    try {
        // Without a database the call must throw error 91; if it returns, the next line fails the
        // test.
        GenericDb::QueryValue(nullptr, "select 1");
        ADD_FAILURE();
    } catch (const rt::Error& e) {
        EXPECT_EQ(e.number(), 91);
    }
}

TEST_F(GenericDbTest, DictionariesKeepTheLastTheFirstOrTheRowNumber)
{
    fill("('1', 'a'), ('1', 'b'), (null, 'c')");
    // The second '1' replaces 'a' with 'b' without a message, and the row with the null key is
    // left out, so one entry remains.
    kv::FastDicPtr last = GenericDb::QueryDictionary(database, "select k, v from Map");
    EXPECT_EQ(last.Count(), 1);
    EXPECT_TRUE(last.Item(Variant("1")).identical(Variant("b")));
    EXPECT_TRUE(messages.shown.empty());

    // Over the same rows this one keeps the first value, 'a', and reports the number of repeated
    // keys.
    kv::FastDicPtr first = GenericDb::QueryDictionaryCountDups(database, "select k, v from Map");
    EXPECT_TRUE(first.Item(Variant("1")).identical(Variant("a")));
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].prompt, "There were 1 dups in the Player Id Mapping table");
    EXPECT_EQ(messages.shown[0].icon, 32);

    // Ordering by v fixes the row numbers as x, null, y, x. The null row gets no entry but still
    // uses up number 2, so y is 3. The x in row 4 does not replace the 1 from its first row.
    fill("('x', '1'), (null, '2'), ('y', '3'), ('x', '4')");
    kv::FastDicPtr ordinal = GenericDb::QueryOrdinalDictionary(database, "select k from Map order by v");
    EXPECT_EQ(ordinal.Count(), 2);
    EXPECT_TRUE(ordinal.Item(Variant("x")).identical(Variant("1")));
    EXPECT_TRUE(ordinal.Item(Variant("y")).identical(Variant("3")));

    // A null key is skipped, but a null value under a good key makes the query throw.
    fill("('k', null)");
    EXPECT_THROW(GenericDb::QueryDictionary(database, "select k, v from Map"), rt::Error);
}

TEST_F(GenericDbTest, CollectionsAndFieldLists)
{
    fill("('b', '1'), (null, '2'), ('a', '3')");
    // The null key is left out here too, and items are counted from 1 in the order of the query.
    rt::Collection keys = GenericDb::QueryCollection(database, "select k from Map order by v");
    ASSERT_EQ(keys.Count(), 2);
    EXPECT_TRUE(keys.Item(1).identical(Variant("b")));
    EXPECT_EQ(GenericDb::QueryCollection(database, "select k from Map where 1=0").Count(), 0);

    // The table is found under a name in another case, but field names must match exactly, so
    // "yards" is not "Yards" below.
    rt::Collection fields = GenericDb::GetFieldNames(database, "rbperfhist");
    ASSERT_EQ(fields.Count(), 3);
    EXPECT_TRUE(fields.Item(3).identical(Variant("TD/G")));
    EXPECT_TRUE(GenericDb::FieldExists(database, "RBPerfHist", "Yards"));
    EXPECT_FALSE(GenericDb::FieldExists(database, "RBPerfHist", "yards"));
    EXPECT_THROW(GenericDb::GetFieldNames(database, "Map; drop table Map"), rt::Error);
}

TEST_F(GenericDbTest, PerfHistTablesByPosition)
{
    struct Case {
        const char* sport;
        const char* position;
        const char* table;
    } cases[] = {
        {"FB", "K", "KPerfHist"},          {"FB", "QB", "QBPerfHist"},
        {"FB", "TE", "WRTEPerfHist"},      {"FB", "D", "DTeamPerfHist"},
        {"FB", "LB", "DPlayerPerfHist"},   {"BB", "RP", "PitcherPerformanceHistory"},
        {"BB", "SP", "BatterPerformanceHistory"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(GenericDb::PerfHistTableName(c.sport, c.position), c.table) << c.position;

    // RBPerfHist has no column named just TD and none named FP, yet both are accepted. Yards is a
    // real column, and Fumbles is refused.
    EXPECT_TRUE(GenericDb::HasPerfHistField(database, "RB", "TD"));
    EXPECT_TRUE(GenericDb::HasPerfHistField(database, "RB", "Yards"));
    EXPECT_TRUE(GenericDb::HasPerfHistField(database, "RB", "FP"));
    EXPECT_FALSE(GenericDb::HasPerfHistField(database, "RB", "Fumbles"));
}

TEST_F(GenericDbTest, ListsAndComboTexts)
{
    fill("('7', 'Bowl'), ('3', null), ('9', 'Bowl')");
    // Each row becomes "#id;name" and rows are joined with "|". A null name leaves the part after
    // the semicolon empty.
    EXPECT_EQ(GenericDb::QueryIdNameList(database, "select k, v from Map"), "#7;Bowl|#3;|#9;Bowl");

    FakeList list;
    list.AddItem("stale");
    // Unlike QueryIdNameList, FillList does not accept a null name.
    EXPECT_THROW(GenericDb::FillList(database, list, "select k, v from Map"), rt::Error);
    GenericDb::FillList(database, list, "select k, v from Map where v is not null");
    // "stale" is gone, so filling replaces what the list held before and does not append to it.
    EXPECT_EQ(list.items, QStringList({"Bowl", "Bowl"}));
    EXPECT_EQ(list.data, (std::vector<int32_t>{7, 9}));
    GenericDb::SelectListItem(list, "Bowl");
    // Two items read "Bowl", and the second, index 1, is selected: the last match wins. A text
    // that is not found leaves the selection as it was.
    EXPECT_EQ(list.selected, 1);
    GenericDb::SelectListItem(list, "None");
    EXPECT_EQ(list.selected, 1);
}

TEST_F(GenericDbTest, DatabaseDateFromTheLeague)
{
    // The settings read their date through this global, so the test points it at its own database.
    // It is set back to null at the end so that later tests do not find this database there.
    gLeagueDb = database;
    // DatabaseVersion is still empty here, which gives a text and not an error.
    EXPECT_EQ(gDatabaseSettings.GetDatbaseDate(), "Not set");
    database->Execute("insert into DatabaseVersion values (?)", {Variant(rt::DateSerial(2016, 8, 1))});
    EXPECT_EQ(gDatabaseSettings.GetDatbaseDate(), "08/01/2016");
    gLeagueDb = nullptr;
}

}  // namespace
