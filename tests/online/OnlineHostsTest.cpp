/*
 * Reads addresses and folders through the installed settings store: built-in defaults while it is
 * empty, saved values from the next call on.
 */
#include "online/OnlineHosts.h"

#include "common/MemorySettingsStore.h"
#include "common/SettingsStore.h"
#include "link/Comm.h"

#include <gtest/gtest.h>

namespace {

TEST(OnlineHostsTest, EachHostIsASettingWithASafeDefault)
{
    MemorySettingsStore settings;
    SetSettingsStore(&settings);
    EXPECT_EQ(OnlineHosts::VideoServiceAddress(), "https://www.videos.example");
    EXPECT_EQ(OnlineHosts::GetJavaPage(), "https://www.java.example/download");
    EXPECT_EQ(OnlineHosts::RTSportsAddress(), "https://api.rtsports.example");
    EXPECT_EQ(Comm::JavaFolder(), "/usr/lib/jvm/");
    // Outer spaces and both trailing slashes are dropped from the address, while the folder keeps
    // its final slash.
    settings.SaveSetting("Quorvantel", "Program", "VideoServiceAddress", " http://127.0.0.1:8080// ");
    settings.SaveSetting("Quorvantel", "Program", "JavaFolder", "/opt/java/");
    EXPECT_EQ(OnlineHosts::VideoServiceAddress(), "http://127.0.0.1:8080");
    EXPECT_EQ(Comm::JavaFolder(), "/opt/java/");
    // The store is a local, so the global pointer must be cleared before it goes.
    SetSettingsStore(nullptr);
}

}  // namespace
