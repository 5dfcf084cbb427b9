/*
 * Builds the web update window on a settings store in memory and checks what the user would see,
 * first in update mode with a stored proxy and then in upload mode. Widgets are looked up by
 * object name, so renaming one breaks these tests. The mode and the status text are changed
 * through the window's presenter, and the resulting layout is measured with the fonts in use
 * instead of being compared with fixed sizes.
 */
#include "online/frmHttpFile.h"

#include "common/EditionSite.h"
#include "common/MemorySettingsStore.h"
#include "support/ScriptedMessageService.h"
#include "support/WidgetApplication.h"

#include <QCheckBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

class frmHttpFileTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { EnsureWidgetApplication(); }
    void SetUp() override { SetSettingsStore(&settings); }
    // The global pointer refers to a member of the fixture, so it is cleared before that member is
    // destroyed.
    void TearDown() override { SetSettingsStore(nullptr); }

    MemorySettingsStore settings;
    ScriptedMessageService messages;
    QTemporaryDir dir;
};

TEST_F(frmHttpFileTest, UpdateModeWithTheStoredProxy)
{
    // The values have to be in the store before the window is built, since the test expects them
    // in the boxes without any further step.
    settings.SaveSetting("Quorvantel", "Settings", "useProxy", "1");
    settings.SaveSetting("Quorvantel", "Settings", "proxyHost", "proxy.example");
    settings.SaveSetting("Quorvantel", "Settings", "username", "someone");
    frmHttpFile window(dir.path(), dir.path());
    window.show();
    EXPECT_EQ(window.windowTitle(), "Web Update");
    EXPECT_EQ(window.findChild<QPushButton*>("cmdReadURL")->text(), "Check for update");
    EXPECT_EQ(window.findChild<QLineEdit*>("txtUserName")->text(), "someone");
    EXPECT_EQ(window.findChild<QLineEdit*>("txtPassword")->echoMode(), QLineEdit::Password);
    EXPECT_EQ(window.findChild<QLineEdit*>("txtProxyServer")->text(), "proxy.example");
    EXPECT_TRUE(window.findChild<QLineEdit*>("txtProxyServer")->isEnabled());
    EXPECT_TRUE(window.findChild<QGroupBox*>("frameProxy")->isVisible());
    // The place of the frame is taken while it is visible and serves below as the mark that the
    // shrunken window must stay above.
    const QRect frame = window.findChild<QGroupBox*>("frameProxy")->geometry();
    EXPECT_LE(frame.bottom(), window.height());

    // Unticking the box empties and disables the server field, and the window becomes shorter than
    // the top of the proxy frame.
    window.findChild<QCheckBox*>("chkUseProxy")->click();
    EXPECT_EQ(window.findChild<QLineEdit*>("txtProxyServer")->text(), "");
    EXPECT_FALSE(window.findChild<QLineEdit*>("txtProxyServer")->isEnabled());
    EXPECT_LT(window.height(), frame.top());
    // A picture is saved only when the environment names a folder for it; the checks do not depend
    // on it.
    if (qEnvironmentVariableIsSet("TOLVERN_SHOT_DIR"))
        window.grab().save(qEnvironmentVariable("TOLVERN_SHOT_DIR") + "/frmHttpFile.png");
}

// Whether the control shows the whole text in its place, wrapped or on its lines as told.
bool showsWhole(const QWidget& control, const QString& text, int flags)
{
    // The font metrics lay the text out within the room but may return a larger rectangle, and
    // that excess is the part that would be cut. With word wrap a long text grows in height, on a
    // single line it grows in width, so both are compared.
    const QRect room = control.contentsRect();
    const QRect needed = QFontMetrics(control.font()).boundingRect(room, flags, text);
    return needed.width() <= room.width() && needed.height() <= room.height();
}

TEST_F(frmHttpFileTest, TheStatusTextAndTheUploadCaptionAreNotCut)
{
    frmHttpFile window(dir.path(), dir.path());
    window.show();
    const QString failure = QStringLiteral("Error connecting - check internet connection, check firewall settings");
    window.presenter().setStatus(failure);
    auto* status = window.findChild<QLabel*>("lblProgress");
    ASSERT_NE(status, nullptr);
    EXPECT_EQ(status->text(), failure);
    EXPECT_TRUE(showsWhole(*status, failure, Qt::TextWordWrap));

    window.presenter().StartUploadMode();
    auto* upload = window.findChild<QPushButton*>("cmdUploadMyTeam");
    ASSERT_NE(upload, nullptr);
    // The caption ends in the site name, so its width varies with that name and the button has to
    // follow it.
    EXPECT_EQ(upload->text(), "Upload My Team To " + gSiteName);
    EXPECT_TRUE(showsWhole(*upload, upload->text(), Qt::AlignCenter | Qt::TextSingleLine)) << upload->text().toStdString();
    // The wider button keeps Cancel beside it inside the window.
    auto* cancel = window.findChild<QPushButton*>("cmdCancel");
    EXPECT_GT(cancel->geometry().left(), upload->geometry().right());
    EXPECT_LE(cancel->geometry().right(), window.width());
    // Cancel may move aside but keeps its width, 1635 / 15 = 109 pixels.
    EXPECT_EQ(cancel->width(), 1635 / 15);
    if (qEnvironmentVariableIsSet("TOLVERN_SHOT_DIR"))
        window.grab().save(qEnvironmentVariable("TOLVERN_SHOT_DIR") + "/frmHttpFileUpload.png");
}

}  // namespace
