#include "online/frmHttpFile.h"

#include "common/MemorySettingsStore.h"
#include "support/ScriptedMessageService.h"
#include "support/WidgetApplication.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

class frmHttpFileTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { EnsureWidgetApplication(); }
    void SetUp() override { SetSettingsStore(&settings); }
    void TearDown() override { SetSettingsStore(nullptr); }

    MemorySettingsStore settings;
    ScriptedMessageService messages;
    QTemporaryDir dir;
};

TEST_F(frmHttpFileTest, UpdateModeWithTheStoredProxy)
{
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
    const QRect frame = window.findChild<QGroupBox*>("frameProxy")->geometry();
    EXPECT_LE(frame.bottom(), window.height());

    window.findChild<QCheckBox*>("chkUseProxy")->click();
    EXPECT_EQ(window.findChild<QLineEdit*>("txtProxyServer")->text(), "");
    EXPECT_FALSE(window.findChild<QLineEdit*>("txtProxyServer")->isEnabled());
    EXPECT_LT(window.height(), frame.top());
    if (qEnvironmentVariableIsSet("TOLVERN_SHOT_DIR"))
        window.grab().save(qEnvironmentVariable("TOLVERN_SHOT_DIR") + "/frmHttpFile.png");
}

}  // namespace
