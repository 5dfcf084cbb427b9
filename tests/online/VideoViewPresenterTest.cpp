/*
 * Checks that the video presenter starts with a general caption, then takes each video's title as
 * its caption and builds the player page from the configured service address and the video id.
 */
#include "online/VideoViewPresenter.h"

#include "common/MemorySettingsStore.h"

#include <gtest/gtest.h>

namespace {

TEST(VideoViewPresenterTest, CaptionAndPlayerPageOfEachVideo)
{
    MemorySettingsStore settings;
    SetSettingsStore(&settings);
    // The address ends in a slash, and the expected pages show that it is not doubled before
    // "embed".
    settings.SaveSetting("Quorvantel", "Program", "VideoServiceAddress", "http://videos.example:8080/");
    VideoViewPresenter presenter;
    EXPECT_EQ(presenter.Caption(), "Instructional Video");

    // Left bare, the slash, question mark and hash of the second id would split the path or start
    // a query or fragment, so they arrive as %2F, %3F and %23.
    const struct {
        const char* title;
        const char* video;
        const char* page;
    } videos[] = {
        {"Drafting 101", "dQw4w9WgXcQ", "http://videos.example:8080/embed/dQw4w9WgXcQ?autoplay=1"},
        // An id from the database stays one path segment of the player page.
        {"Keepers", "a b/../c?x=1#y", "http://videos.example:8080/embed/a%20b%2F..%2Fc%3Fx%3D1%23y?autoplay=1"},
    };
    for (const auto& v : videos) {
        SCOPED_TRACE(v.video);
        EXPECT_EQ(presenter.Update(v.title, v.video).toString(QUrl::FullyEncoded), v.page);
        EXPECT_EQ(presenter.Caption(), v.title);
    }
    // The store is a local object, so the global pointer is cleared before it goes out of scope.
    SetSettingsStore(nullptr);
}

}  // namespace
