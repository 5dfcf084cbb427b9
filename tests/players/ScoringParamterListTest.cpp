/*
 * Checks the list of scoring categories against real tables in a temporary league database, from
 * loading to saving. Rows go into a table and reload reads them; the list then answers by a key of
 * code, fantasy system and category, such as S-1-fantasy-Individual, or by the screen field name
 * stored with a row. The system comes from a callback, so a test can switch it after loading. Text
 * boxes reach a score through the name in their tag, and their edits reach the table through Save.
 */
#include "players/ScoringParamterList.h"

#include "platform/runtime/Convert.h"
#include "platform/runtime/Error.h"
#include "players/ScoringDatabase.h"

#include <gtest/gtest.h>

namespace {

// The setup window's text box as the list sees it.
struct TextBox : DBTable::Control {
    // A false textBox makes a control that carries a tag but must not be bound.
    TextBox(QString tag, QString text = {}, bool textBox = true) : tag(std::move(tag)), text(std::move(text)), textBox(textBox) {}
    bool IsTextBox() const override { return textBox; }
    QString Tag() const override { return tag; }
    QString Text() const override { return text; }
    void SetText(const QString& value) override { text = value; }
    QString tag;
    QString text;
    bool textBox;
};

// The %1 takes the screenFieldName column or nothing, which gives both table shapes from one text.
// No column is declared not null, so a Null score can be stored and reload has to refuse it.
const char* kColumns =
    "(scoringParameterId integer, screenName text, parameterName text collate nocase, positionCategoryId text, "
    "%1 summaryReportTitle text, notes text, temp real, score real, fantasySystem text, parameterFormat text, "
    "summaryFormat text, longParameterName text, type text, format text, formula text, goal real, "
    "goalProgress real, goalFormat text)";

class ScoringParamterListTest : public ::testing::Test {
protected:
    void createTable(const char* sport, bool withScreenField)
    {
        // The table name and the column text each hold a %1, so they are filled in separately;
        // joined first, the sport would land in both places.
        fixture.exec(QStringLiteral("create table %1ScoringParameters ").arg(QLatin1String(sport))
                     + QString::fromLatin1(kColumns).arg(withScreenField ? QStringLiteral("screenFieldName text,")
                                                                          : QString()));
    }
    // An Empty field leaves screenFieldName out of the insert, which a table made without that
    // column needs. The goal is derived from the id, so row 12 gets 120.
    void addRow(const char* sport, int id, const char* code, const rt::Variant& category, const rt::Variant& field,
                double score, const char* system = "fantasy")
    {
        const bool withField = !field.isEmpty();
        const rt::Variant goalFormat = field.isString() ? rt::Variant("0") : rt::Variant::null();
        fixture.exec(QStringLiteral("insert into %1ScoringParameters (scoringParameterId, parameterName, "
                                    "positionCategoryId, %2 score, fantasySystem, goal, goalFormat) "
                                    "values (?, ?, ?, %3 ?, ?, ?, ?)")
                         .arg(QLatin1String(sport), withField ? QStringLiteral("screenFieldName,") : QString(),
                              withField ? QStringLiteral("?,") : QString()),
                     withField ? db::Params{int32_t(id), code, category, field, score, system, id * 10.0, goalFormat}
                               : db::Params{int32_t(id), code, category, score, system, id * 10.0, goalFormat});
    }
    // Three football rows, loaded: S-1 and I-10 bound to boxes, P-3 with a Null screen field.
    void loadFootball()
    {
        createTable("FB", true);
        addRow("FB", 288, "S-1", "Individual", "pointsPerPuntReturnTD", 6);
        addRow("FB", 12, "P-3", "QB", rt::Variant::null(), 0.5);
        addRow("FB", 5, "I-10", "Individual", "tflDL", 4);
        list.reload();
    }

    // Declared first, so the league database is installed before the list is built and removed
    // after the list is gone.
    ScoringDatabase fixture;
    QString system = QStringLiteral("fantasy");
    // The callback reads system at the time of the call, so assigning to system changes later
    // look-ups without a reload.
    ScoringParamterList list{[this] { return system; }};
};

QStringList keys(const rt::Collection& c)
{
    QStringList all;
    for (const auto& entry : c)
        all << entry.key.value_or(QString());
    return all;
}

TEST_F(ScoringParamterListTest, ReloadKeepsTableOrderAndKeysCategories)
{
    loadFootball();
    // Individual comes before QB, and I-10 before S-1 within it, although the rows went in as S-1,
    // P-3, I-10.
    EXPECT_EQ(keys(list.list()), (QStringList{"I-10-fantasy-Individual", "S-1-fantasy-Individual", "P-3-fantasy-QB"}));
    EXPECT_EQ(list.validChoices(), "I-10-fantasy-Individual    S-1-fantasy-Individual    P-3-fantasy-QB");
    EXPECT_TRUE(list.hasScreenFieldColumn());

    auto p = list.list().Item(QStringLiteral("S-1-fantasy-Individual")).objectAs<ScoringParameter>();
    EXPECT_EQ(p->scoringParameterId(), 288);
    EXPECT_EQ(p->ScreenFieldName(), "pointsPerPuntReturnTD");
    EXPECT_EQ(p->GoalFormat(), "0");
    EXPECT_EQ(p->formula(), "");  // Null reads as empty
    EXPECT_EQ(list.list().Item(QStringLiteral("P-3-fantasy-QB")).objectAs<ScoringParameter>()->GoalFormat(), "");

    // Keys and screen field names are matched without regard to case. Exists answers false for a
    // missing key without showing a message.
    EXPECT_TRUE(list.Exists("s-1", "individual"));
    EXPECT_FALSE(list.Exists("S-2", "Individual"));
    EXPECT_DOUBLE_EQ(list.scoreFromScreenFieldName("TFLdl"), 4);
    EXPECT_DOUBLE_EQ(list.scoreFromScreenFieldName(""), 0);  // the Null screen field binds nothing
    EXPECT_TRUE(fixture.messages.shown.empty());
}

TEST_F(ScoringParamterListTest, LookUpsFindTheLeaguesSystemAndReportUnknownKeys)
{
    loadFootball();
    EXPECT_DOUBLE_EQ(list.score("S-1", "Individual"), 6);
    EXPECT_DOUBLE_EQ(list.goal("P-3", "QB"), 120);
    EXPECT_EQ(list.GoalFormat("I-10", "Individual"), "0");
    EXPECT_EQ(list.scoringParameterId("S-1", "Individual"), 288);
    EXPECT_TRUE(fixture.messages.shown.empty());

    // From here the same loaded list builds its keys with roto, and S-1-roto-Individual is not
    // among them. Each look-up must answer zero or empty, show one message and write to the error
    // log.
    system = QStringLiteral("roto");
    const QString tail = QStringLiteral("S-1-roto-Individual   Valid choices are: \r") + list.validChoices();
    struct Case {
        const char* prefix;
        std::function<bool()> answersEmpty;
    };
    const Case cases[] = {
        {"Unknown ScoringParameter type: ", [&] { return list.score("S-1", "Individual") == 0; }},
        {"Unknown ScoringParameter from goal, type: ", [&] { return list.goal("S-1", "Individual") == 0; }},
        {"Unknown ScoringParameter from Goalformat, type: ", [&] { return list.GoalFormat("S-1", "Individual").isEmpty(); }},
        {"Property scoringParameterId - Unknown ScoringParameter type: ",
         [&] { return list.scoringParameterId("S-1", "Individual") == 0; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.prefix);
        // Messages pile up in the fixture, so they are cleared to make the count of one hold for
        // this look-up alone.
        fixture.messages.shown.clear();
        EXPECT_TRUE(c.answersEmpty());
        ASSERT_EQ(fixture.messages.shown.size(), 1u);
        EXPECT_TRUE(fixture.messages.shown[0].system);
        EXPECT_EQ(fixture.messages.shown[0].prompt, QLatin1String(c.prefix) + tail);
        EXPECT_TRUE(fixture.errorLog().contains(QLatin1String(c.prefix) + QStringLiteral("S-1-roto-Individual")));
    }
    EXPECT_FALSE(list.Exists("S-1", "Individual"));
}

TEST_F(ScoringParamterListTest, UnknownScreenFieldIsLoggedOnly)
{
    loadFootball();
    EXPECT_DOUBLE_EQ(list.scoreFromScreenFieldName("noSuchBox"), 0);
    EXPECT_TRUE(fixture.messages.shown.empty());
    EXPECT_TRUE(fixture.errorLog().contains("ScoreFromScreenFieldName: Unknown ScoringParameter type: noSuchBox"));
}

TEST(ScoringParamterListBaseball, ReadsItsOwnTable)
{
    // The football table beside it has the screen field column; the baseball one has not.
    ScoringDatabase baseball("BB");
    baseball.exec(QStringLiteral("create table FBScoringParameters (screenFieldName text)"));
    baseball.exec(QStringLiteral("create table BBScoringParameters ") + QString::fromLatin1(kColumns).arg(QString()));
    // The categories go in as the numbers 0 and 1 and are looked up as texts, so the keys read
    // HR-fantasy-0 and W-fantasy-1.
    baseball.exec("insert into BBScoringParameters (scoringParameterId, parameterName, positionCategoryId, score, "
                  "fantasySystem, goal) values (1, 'HR', 0, 4, 'fantasy', 30), (2, 'W', 1, 5, 'fantasy', 15)");
    ScoringParamterList list([] { return QStringLiteral("fantasy"); });
    list.reload();
    EXPECT_FALSE(list.hasScreenFieldColumn());
    EXPECT_DOUBLE_EQ(list.score("HR", "0"), 4);
    EXPECT_DOUBLE_EQ(list.goal("W", "1"), 15);
    EXPECT_EQ(list.validChoices(), "HR-fantasy-0    W-fantasy-1");
}

TEST_F(ScoringParamterListTest, TableWithoutScreenFieldsBindsAndSavesNothing)
{
    createTable("FB", false);
    addRow("FB", 1, "S-1", "Individual", {}, 6);
    list.reload();
    EXPECT_FALSE(list.hasScreenFieldColumn());
    EXPECT_TRUE(list.Exists("S-1", "Individual"));
    // The tag is well formed, but without the column no name is bound to a category, so taking the
    // value throws. Save then leaves the stored 6 alone.
    TextBox box("Punt return TDs:|pointsPerPuntReturnTD", "9");
    EXPECT_THROW(list.SetValueFromControl(box), rt::Error);
    list.Save();
    EXPECT_DOUBLE_EQ(rt::CDbl(fixture.db().OpenRecordset("select score from FBScoringParameters")[0]), 6);
}

TEST_F(ScoringParamterListTest, DuplicateKeyEndsReloadWithEarlierRowsKept)
{
    createTable("FB", true);
    addRow("FB", 1, "S-1", "Individual", "a", 6);
    // Differs from the first key only in case, which is enough to make it a duplicate.
    addRow("FB", 2, "s-1", "Individual", "b", 7);
    try {
        list.reload();
        FAIL() << "duplicate key accepted";
    } catch (const rt::Error& e) {
        EXPECT_EQ(e.number(), rt::errDuplicateKey);
    }
    EXPECT_EQ(list.list().Count(), 1);
    // The four leading spaces are the separator; a reload that runs to its end leaves none in
    // front.
    EXPECT_EQ(list.validChoices(), "    S-1-fantasy-Individual");
}

TEST_F(ScoringParamterListTest, NullInARequiredColumnEndsReload)
{
    createTable("FB", true);
    // A Null screen field or formula reads as empty, but a score must be a number, so reload
    // throws.
    fixture.exec("insert into FBScoringParameters (scoringParameterId, parameterName, positionCategoryId, score, "
                 "fantasySystem, goal) values (1, 'S-1', 'Individual', null, 'fantasy', 0)");
    try {
        list.reload();
        FAIL() << "Null score accepted";
    } catch (const rt::Error& e) {
        EXPECT_EQ(e.number(), rt::errInvalidUseOfNull);
    }
}

TEST_F(ScoringParamterListTest, TagsBindOnlyTextBoxesWithOneBar)
{
    struct Case {
        TextBox box;
        const char* name;
    };
    // The name is what follows the single bar, and the label before it may be empty. No bar, two
    // bars or a control that is not a text box give an empty name.
    const Case cases[] = {
        {{"Tackles for Loss (TFL):|tflDL"}, "tflDL"},
        {{"|tflLB"}, "tflLB"},
        {{"Points per Receiving TD:|pointsPerReceivingTDforRB"}, "pointsPerReceivingTDforRB"},
        {{"a|b|c"}, ""},
        {{"tflDL"}, ""},
        {{"TFL:|tflDL", "", false}, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ScoringParamterList::GetParameterNameFromControl(c.box), c.name) << c.box.tag.toStdString();
}

TEST_F(ScoringParamterListTest, BoxesShowAndTakeScores)
{
    loadFootball();
    TextBox tfl("Tackles for Loss (TFL):|tflDL");
    list.SetValueFromObject(tfl);
    EXPECT_EQ(tfl.text, "4");

    // SetValueFromControl returns whether the score changed. It compares numbers, not texts, so
    // 4.0 against 4 is no change.
    tfl.text = "4.0";
    EXPECT_FALSE(list.SetValueFromControl(tfl));
    tfl.text = "0.5";
    EXPECT_TRUE(list.SetValueFromControl(tfl));
    EXPECT_DOUBLE_EQ(list.scoreFromScreenFieldName("tflDL"), 0.5);
    list.SetValueFromObject(tfl);
    EXPECT_EQ(tfl.text, "0.5");

    // Text that is no number throws and leaves the 0.5 set above in place.
    tfl.text = "lots";
    EXPECT_THROW(list.SetValueFromControl(tfl), rt::Error);
    EXPECT_DOUBLE_EQ(list.scoreFromScreenFieldName("tflDL"), 0.5);

    TextBox unknown("X:|noSuchBox", "3");
    EXPECT_THROW(list.SetValueFromControl(unknown), rt::Error);
    EXPECT_THROW(list.SetValueFromObject(unknown), rt::Error);
    // A tag without a bar is ignored both ways, whereas a well-formed tag with an unknown name
    // throws.
    TextBox unbound("no bar", "3");
    EXPECT_FALSE(list.SetValueFromControl(unbound));
    list.SetValueFromObject(unbound);
    EXPECT_EQ(unbound.text, "3");
}

TEST_F(ScoringParamterListTest, SaveWritesTheScoresOfBoundCategoriesOnly)
{
    loadFootball();
    TextBox tfl("|tflDL", "-1.25");
    list.SetValueFromControl(tfl);
    TextBox odd("|pointsPerPuntReturnTD", "0.1");
    list.SetValueFromControl(odd);
    // A name with a quote is a value like any other.
    fixture.exec("insert into FBScoringParameters (scoringParameterId, parameterName, positionCategoryId, "
                 "screenFieldName, score, fantasySystem, goal) values (9, 'X', 'QB', 'o''neil', 1, 'fantasy', 0)");
    // Picks up the row just inserted. The two earlier boxes are applied again below, so Save has
    // all three changes whatever the reload did to the first two.
    list.reload();
    TextBox quoted("|o'neil", "2");
    list.SetValueFromControl(quoted);
    list.SetValueFromControl(tfl);
    list.SetValueFromControl(odd);
    list.Save();

    db::Recordset rs = fixture.db().OpenRecordset("select parameterName, score from FBScoringParameters order by scoringParameterId");
    QStringList saved;
    for (; !rs.Eof(); rs.MoveNext())
        saved << rt::CStr(rs[0]) + '=' + rt::CStr(rs[1]);
    // In id order these are rows 5, 9, 12 and 288. P-3 has no screen field, so it keeps its 0.5
    // while the bound rows carry their box values.
    EXPECT_EQ(saved, (QStringList{"I-10=-1.25", "X=2", "P-3=0.5", "S-1=0.1"}));
}

TEST_F(ScoringParamterListTest, AddKeysCopiesAndRefusesDuplicates)
{
    loadFootball();
    auto copy = list.list().Item(QStringLiteral("S-1-fantasy-Individual")).objectAs<ScoringParameter>()->Copy();
    copy->setGoalProgress(0.25);
    EXPECT_EQ(copy->Copy()->GoalProgress(), 0.25);
    EXPECT_EQ(copy->goal(), 2880);
    EXPECT_THROW(list.Add(copy), rt::Error);  // the same key

    // The key follows the object's values at the time it is added, so the new system turns
    // S-1-fantasy-Individual into S-1-roto-Individual and Add accepts it.
    copy->setFantasySystem("roto");
    copy->setScreenFieldName("rotoPuntReturnTD");
    list.Add(copy);
    EXPECT_DOUBLE_EQ(list.scoreFromScreenFieldName("rotoPuntReturnTD"), 6);
    system = QStringLiteral("roto");
    EXPECT_TRUE(list.Exists("S-1", "Individual"));

    // A new list binds nothing and holds copies without screen fields side by side.
    ScoringParamterList fresh([] { return QStringLiteral("fantasy"); });
    EXPECT_FALSE(fresh.Exists("S-1", "Individual"));
    fresh.Add(copy);
    auto other = copy->Copy();
    // A new code gives a second key. Both objects still carry the screen field rotoPuntReturnTD,
    // which is no conflict because a list that has not been reloaded does not bind names, hence
    // the 0 below.
    other->setParameterName("S-2");
    fresh.Add(other);
    EXPECT_EQ(fresh.list().Count(), 2);
    EXPECT_DOUBLE_EQ(fresh.scoreFromScreenFieldName("rotoPuntReturnTD"), 0);
}

TEST(ScoringParamterListDemo, BothEditionsLoadAndSaveTheirCategories)
{
    struct Case {
        const char* sport;
        const char* file;
        const char* code;
        const char* category;
        double score;
    };
    const Case cases[] = {{"FB", "customfdb.mdb", "P-4", "QB", 4}, {"BB", "custombdb.mdb", "HR", "0", 4}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sport);
        // Built afresh for each edition: it sets the edition before the list exists and puts
        // football back at the end of the pass.
        ScoringDatabase fixture(c.sport);
        ASSERT_TRUE(fixture.useShipped(c.file)) << "the shipped databases are built by the target shipped_data";
        ScoringParamterList list([] { return QStringLiteral("fantasy"); });
        list.reload();
        EXPECT_GT(list.list().Count(), 100);
        EXPECT_DOUBLE_EQ(list.score(c.code, c.category), c.score);
        list.Save();
        // A second list reads what Save wrote, so the scores compared come from the table and not
        // from the first list's memory.
        ScoringParamterList again([] { return QStringLiteral("fantasy"); });
        again.reload();
        ASSERT_EQ(again.list().Count(), list.list().Count());
        for (const auto& entry : list.list())
            EXPECT_EQ(again.list().Item(*entry.key).objectAs<ScoringParameter>()->score(),
                      entry.item.objectAs<ScoringParameter>()->score())
                << entry.key->toStdString();
        EXPECT_TRUE(fixture.messages.shown.empty());
    }
}

}  // namespace
