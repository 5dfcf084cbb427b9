/*
 * Checks the way of a setup parameter from the FBSetupParameters table into a DBTable, between it
 * and a form control, and back to the database on Save. Every test starts from a new temporary
 * database with one numeric and one text parameter, already loaded. FakeControl takes the place of
 * a form's control, and its tag says which parameter it belongs to.
 */
#include "common/DBTable.h"

#include "common/Edition.h"
#include "platform/runtime/Convert.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

struct FakeControl : DBTable::Control {
    FakeControl(QString tag, QString text = {}, bool textBox = true)
        : tag(std::move(tag)), text(std::move(text)), textBox(textBox)
    {
    }
    bool IsTextBox() const override { return textBox; }
    QString Tag() const override { return tag; }
    QString Text() const override { return text; }
    void SetText(const QString& t) override { text = t; }
    QString tag;
    QString text;
    bool textBox;
};

class DBTableTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        // The edition is set before the load; the table created below carries the same FB prefix.
        Edition::Set("FB", 2016);
        database = db::Database::Create(dir.filePath("league.db"));
        database->Execute(
            "create table FBSetupParameters (parameterName text, type text, format text, parameterCategory text,"
            "  stringValue text, doubleValue real, lowValue real, highValue real);"
            "insert into FBSetupParameters values ('Budget', 'numeric', '0', 'Money', null, 260, 1, 999),"
            "  ('LeagueName', 'text', '', 'Names', 'O''Neil''s league', null, null, null);");
        table.load(database);
    }

    // Reads the database itself and not the loaded table, so it shows what Save has really
    // written. The name is bound as a value, but a column name cannot be bound and is put into the
    // SQL text.
    QString column(const QString& column, const QString& name)
    {
        db::Recordset rs =
            database->OpenRecordset("select " + column + " from FBSetupParameters where parameterName=?", {name});
        return rt::CStr(rs[0]);
    }

    QTemporaryDir dir;
    db::DatabaseRef database;
    DBTable table;
};

TEST_F(DBTableTest, LoadKeepsNumbersAndTextsUnderTheirNames)
{
    EXPECT_EQ(table.GetDoubleVal("Budget"), "260");
    // A null stringValue reads as "", and so does a parameter that does not exist.
    EXPECT_EQ(table.GetStringVal("Budget"), "");
    EXPECT_EQ(table.GetStringVal("LeagueName"), "O'Neil's league");
    EXPECT_EQ(table.GetType("LeagueName"), "text");
    EXPECT_EQ(table.GetFormat("Budget"), "0");
    EXPECT_EQ(table.GetDoubleVal("Missing"), "");
}

TEST_F(DBTableTest, ControlsNameAParameterByTheirTag)
{
    struct Case {
        FakeControl control;
        QString name;
    };
    // A name is found only in a text box whose tag has exactly two parts around one "|". No bar,
    // two bars or another kind of control all give "".
    for (const Case& c : {Case{{"txt|Budget"}, "Budget"}, Case{{"Budget"}, ""}, Case{{"a|b|Budget"}, ""},
                          Case{{"txt|Budget", {}, false}, ""}}) {
        EXPECT_EQ(DBTable::GetParameterNameFromControl(c.control), c.name) << c.control.tag.toStdString();
    }
}

TEST_F(DBTableTest, ControlTextsGoInByTheirOwnKindAndSaveWritesThemBack)
{
    table.SetValueFromControl(FakeControl("txt|Budget", "300"));
    table.SetValueFromControl(FakeControl("txt|LeagueName", "Bob's \"best\""));
    table.SetValueFromControl(FakeControl("txt|Budget", "lots"));  // text for a number: kept aside
    table.Save();
    // The later "lots" has not replaced the 300 that was set first, so a text that is no number
    // leaves doubleValue alone.
    EXPECT_EQ(column("doubleValue", "Budget"), "300");
    EXPECT_EQ(column("stringValue", "LeagueName"), "Bob's \"best\"");
}

TEST_F(DBTableTest, SetValueFromObjectShowsTheParametersValueInTheControl)
{
    // The value goes from the table to the control here: "typed" is overwritten with 260 and the
    // table stays unchanged.
    FakeControl budget("txt|Budget", "typed");
    table.SetValueFromObject(budget);
    EXPECT_EQ(budget.text, "260");
    EXPECT_EQ(table.GetDoubleVal("Budget"), "260");

    // The control's "12" looks like a number, but the parameter's own type decides, and the text
    // value is shown.
    FakeControl name("txt|LeagueName", "12");
    table.SetValueFromObject(name);
    EXPECT_EQ(name.text, "O'Neil's league");
}

}  // namespace
