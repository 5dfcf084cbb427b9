#include "common/SettingsStore.h"

#include "common/MemorySettingsStore.h"
#include "common/UserSettingsStore.h"

#include <QStandardPaths>

#include <gtest/gtest.h>

#include <memory>

namespace {

// Both stores keep the same rules. The user store's file is this test's own: other tests that run
// beside it clear theirs.
class SettingsStoreTest : public ::testing::TestWithParam<bool> {
protected:
    void SetUp() override
    {
        QStandardPaths::setTestModeEnabled(true);
        if (GetParam()) {
            store = std::make_unique<UserSettingsStore>();
            store->DeleteSetting("QuorvantelSettingsStoreTest");
        } else {
            store = std::make_unique<MemorySettingsStore>();
        }
    }

    void TearDown() override
    {
        store->DeleteSetting("QuorvantelSettingsStoreTest");
        QStandardPaths::setTestModeEnabled(false);
    }

    std::unique_ptr<SettingsStore> store;
};

TEST_P(SettingsStoreTest, SavesReadsAndDeletes)
{
    EXPECT_EQ(store->GetSetting("QuorvantelSettingsStoreTest", "Setting", "hideDrafted", "True"), "True");
    store->SaveSetting("QuorvantelSettingsStoreTest", "Setting", "hideDrafted", "False");
    store->SaveSetting("QuorvantelSettingsStoreTest", "Setting", "other", "1");
    store->SaveSetting("QuorvantelSettingsStoreTest", "QuorvantelBB\\Setting", "x", "2");
    EXPECT_EQ(store->GetSetting("QuorvantelSettingsStoreTest", "Setting", "hideDrafted", "True"), "False");
    EXPECT_EQ(store->GetSetting("QuorvantelSettingsStoreTest", "QuorvantelBB\\Setting", "x"), "2");
    store->DeleteSetting("QuorvantelSettingsStoreTest", "Setting", "hideDrafted");
    EXPECT_EQ(store->GetSetting("QuorvantelSettingsStoreTest", "Setting", "hideDrafted", "gone"), "gone");
    EXPECT_EQ(store->GetSetting("QuorvantelSettingsStoreTest", "Setting", "other"), "1");
    store->DeleteSetting("QuorvantelSettingsStoreTest", "Setting");
    EXPECT_EQ(store->GetSetting("QuorvantelSettingsStoreTest", "Setting", "other"), "");
    EXPECT_EQ(store->GetSetting("QuorvantelSettingsStoreTest", "QuorvantelBB\\Setting", "x"), "2");
}

INSTANTIATE_TEST_SUITE_P(Stores, SettingsStoreTest, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "User" : "Memory"; });

TEST(SettingsAccessor, DefaultsToMemoryAndTakesAnInstalledStore)
{
    MemorySettingsStore mine;
    SetSettingsStore(&mine);
    Settings().SaveSetting("Quorvantel", "S", "k", "v");
    EXPECT_EQ(mine.GetSetting("Quorvantel", "S", "k"), "v");
    SetSettingsStore(nullptr);
    EXPECT_EQ(Settings().GetSetting("Quorvantel", "S", "k", "d"), "d");
}

}  // namespace
