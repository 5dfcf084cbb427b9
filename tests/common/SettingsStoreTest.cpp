/*
 * Runs one save, read and delete scenario against the memory store and the user store, then checks
 * the process-wide accessor that hands out the current store. The bool test parameter picks the
 * store; set-up and tear-down clear the application's settings, so a run does not depend on what
 * an earlier one left.
 */
#include "common/SettingsStore.h"

#include "common/MemorySettingsStore.h"
#include "common/UserSettingsStore.h"
#include "OwnSettingsFile.h"

#include <QStandardPaths>

#include <gtest/gtest.h>

#include <memory>

namespace {

// Both stores keep the same rules. The user store's file is this test process's own: other tests,
// and the same tests of another checkout, run beside it and clear theirs.
class SettingsStoreTest : public ::testing::TestWithParam<bool> {
protected:
    void SetUp() override
    {
        // Test mode moves Qt's standard locations to test folders, so it is on before the store is
        // built and goes off only after the last delete.
        QStandardPaths::setTestModeEnabled(true);
        if (GetParam()) {
            store = std::make_unique<UserSettingsStore>();
            store->DeleteSetting(app);
        } else {
            store = std::make_unique<MemorySettingsStore>();
        }
    }

    void TearDown() override
    {
        store->DeleteSetting(app);
        if (GetParam())
            RemoveOwnSettingsFile(app);
        QStandardPaths::setTestModeEnabled(false);
    }

    std::unique_ptr<SettingsStore> store;
    const QString app = OwnSettingsApplication(QStringLiteral("QuorvantelSettingsStoreTest"));
};

TEST_P(SettingsStoreTest, SavesReadsAndDeletes)
{
    EXPECT_EQ(store->GetSetting(app, "Setting", "hideDrafted", "True"), "True");
    store->SaveSetting(app, "Setting", "hideDrafted", "False");
    store->SaveSetting(app, "Setting", "other", "1");
    // This section name ends in the one deleted below and must survive that delete.
    store->SaveSetting(app, "QuorvantelBB\\Setting", "x", "2");
    EXPECT_EQ(store->GetSetting(app, "Setting", "hideDrafted", "True"), "False");
    EXPECT_EQ(store->GetSetting(app, "QuorvantelBB\\Setting", "x"), "2");
    store->DeleteSetting(app, "Setting", "hideDrafted");
    // The default differs from both values used so far, so only a missing key can give it.
    EXPECT_EQ(store->GetSetting(app, "Setting", "hideDrafted", "gone"), "gone");
    EXPECT_EQ(store->GetSetting(app, "Setting", "other"), "1");
    store->DeleteSetting(app, "Setting");
    EXPECT_EQ(store->GetSetting(app, "Setting", "other"), "");
    EXPECT_EQ(store->GetSetting(app, "QuorvantelBB\\Setting", "x"), "2");
}

INSTANTIATE_TEST_SUITE_P(Stores, SettingsStoreTest, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "User" : "Memory"; });

TEST(SettingsAccessor, DefaultsToMemoryAndTakesAnInstalledStore)
{
    MemorySettingsStore mine;
    SetSettingsStore(&mine);
    Settings().SaveSetting("Quorvantel", "S", "k", "v");
    EXPECT_EQ(mine.GetSetting("Quorvantel", "S", "k"), "v");
    // Uninstalls the local store before it goes out of scope; getting the default then shows that
    // its value is no longer seen.
    SetSettingsStore(nullptr);
    EXPECT_EQ(Settings().GetSetting("Quorvantel", "S", "k", "d"), "d");
}

}  // namespace
