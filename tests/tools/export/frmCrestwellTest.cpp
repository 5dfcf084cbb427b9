/*
 * Drives the export window the way a user would: it opens with a stored output path, the football
 * option is clicked, the export button is pressed, and the script on disk is checked. Widgets are
 * looked up by object name, so renaming one in the window breaks the test. The settings and the
 * temporary folder come from the shared export fixture.
 */
#include "tools/export/frmCrestwell.h"

#include "ExportFixture.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

namespace {

class frmCrestwellTest : public ExportTest {
protected:
    template <class Widget>
    Widget* control(frmCrestwell& window, const char* name)
    {
        // findChild gives null unless a child has both this type and this name; the failure is
        // then recorded with the name that was sought.
        Widget* widget = window.findChild<Widget*>(QString::fromLatin1(name));
        EXPECT_NE(widget, nullptr) << name;
        return widget;
    }

    // QApplication keeps referring to argc and argv for as long as it lives, so they are members
    // declared before it and are destroyed after it. The array holds nine letters and the closing
    // zero.
    int argc = 1;
    char name[10] = "Crestwell";
    char* argv[1] = {name};
    QApplication app{argc, argv};
};

TEST_F(frmCrestwellTest, ChoosingFootballAndExportingWritesTheFootballScript)
{
    copyShipped("customfdb.mdb");
    const QString output = path("football.sql");
    // The path must be stored before the window is built, since txtFilename is expected to show it
    // without further action.
    settings.SaveSetting("Crestwell", "settings", "outputfile", output);
    frmCrestwell window(folder.path());
    window.show();
    EXPECT_EQ(window.windowTitle(), "Crestwell");
    EXPECT_EQ(control<QLabel>(window, "lblVersion")->text(), "1.0.18");
    EXPECT_EQ(control<QLineEdit>(window, "txtFilename")->text(), output);
    EXPECT_EQ(control<QLineEdit>(window, "txtDb")->text(), "custombdb.mdb");

    control<QRadioButton>(window, "Option1_1")->click();
    EXPECT_EQ(control<QLineEdit>(window, "txtDb")->text(), "customfdb.mdb");
    EXPECT_EQ(control<QLabel>(window, "lblFullPath")->text(), path("customfdb.mdb"));
    EXPECT_TRUE(control<QLabel>(window, "lblInstr3")->text().endsWith("fbdbversion.txt"));
    // Both options are stored, so choosing football must also clear the baseball flag.
    EXPECT_EQ(settings.GetSetting("Crestwell", "settings", "fb"), "True");
    EXPECT_EQ(settings.GetSetting("Crestwell", "settings", "bb"), "False");

    control<QPushButton>(window, "cmdForMac")->click();
    EXPECT_EQ(control<QPlainTextEdit>(window, "txtSql")->toPlainText(), "Completed");
    EXPECT_TRUE(readScript(output).startsWith("DROP TABLE IF EXISTS InSeasonCalcs;\r\n"));
    EXPECT_TRUE(readScript(output).contains("DROP TABLE IF EXISTS FootballMatchups;\r\n"));
    EXPECT_TRUE(messages.shown.empty());

    // The one-time conversion and the players export are there, never shown.
    for (auto [name, caption] : {std::pair{"cmdRun", "Run - one time convert database"}, {"cmdExportPlayers", "Export Players Table"}}) {
        auto* button = control<QPushButton>(window, name);
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->text(), caption);
        EXPECT_FALSE(button->isVisible()) << name;
    }
}

}  // namespace
