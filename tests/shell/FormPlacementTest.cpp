/*
 * Checks how the places of windows go into the settings and come back. Usually one window is saved
 * and a fresh one, still at its design place, is restored, so a changed place must come from the
 * settings. Ordinary forms store under their placement name, the main window in the section
 * "Settings".
 */
#include "shell/FormPlacement.h"

#include "common/MemorySettingsStore.h"
#include "common/SettingsStore.h"

#include <gtest/gtest.h>

namespace {

// A window at 1440 dots per inch, so that pixels and twips are the same numbers.
class FakeWindow : public PlacedWindow {
public:
    QString PlacementName() const override { return "frmDraftSelector"; }
    QRect NormalGeometry() const override { return geometry; }
    int WindowState() const override { return state; }
    void SetNormalGeometry(const QRect& place) override { geometry = place; }
    // Leaves the geometry alone, so the restored place and the maximising can be checked apart.
    void ShowMaximized() override { state = 2; }
    double LogicalDpi() const override { return 1440; }
    // A place that overlaps the screen even in part counts as on it.
    bool IsOnScreen(const QRect& place) const override { return screen.intersects(place); }

    // The design place, which a restore must leave when it finds nothing usable.
    QRect geometry{100, 200, 3000, 2000};
    int state = 0;
    QRect screen{0, 0, 30000, 20000};
};

class FormPlacementTest : public testing::Test {
protected:
    void SetUp() override { SetSettingsStore(&settings); }
    void TearDown() override { SetSettingsStore(nullptr); }
    QString stored(const char* section, const char* key) { return settings.GetSetting("Quorvantel", section, key); }

    MemorySettingsStore settings;
    FakeWindow window;
};

TEST_F(FormPlacementTest, AStoredPlaceOpensMaximisedAndIsThePlaceOfTheRestoredWindow)
{
    // The geometry is the normal one even while the state says maximised, and that is the place
    // stored.
    window.geometry = QRect(1500, 900, 12000, 8000);
    window.state = 2;
    FormPlacement::SaveFormPlacement(window);
    EXPECT_EQ(stored("frmDraftSelector", "left"), "1500");
    EXPECT_EQ(stored("frmDraftSelector", "height"), "8000");
    EXPECT_EQ(stored("frmDraftSelector", "state"), "2");

    FakeWindow next;
    FormPlacement::RestoreFormPlacement(next);
    EXPECT_EQ(next.state, 2);
    EXPECT_EQ(next.geometry, QRect(1500, 900, 12000, 8000));
}

TEST_F(FormPlacementTest, AWindowNeverStoredKeepsItsDesignPlaceThenMaximises)
{
    FormPlacement::RestoreFormPlacement(window);
    EXPECT_EQ(window.geometry, QRect(100, 200, 3000, 2000));
    EXPECT_EQ(window.state, 2);
}

TEST_F(FormPlacementTest, PlacesBeyondSixteenBitsAreKeptAndAPlaceOnNoScreenGivesTheDesignPlace)
{
    window.geometry = QRect(40000, 100, 3000, 2000);
    // A left edge of 40000 is above 32767, the largest signed 16-bit number, and needs a screen
    // wider than the usual 30000.
    window.screen = QRect(0, 0, 60000, 20000);
    FormPlacement::SaveFormPlacement(window);
    FakeWindow wide;
    wide.screen = window.screen;
    FormPlacement::RestoreFormPlacement(wide);
    EXPECT_EQ(wide.geometry.left(), 40000);

    // Has the usual screen, which ends at 30000, so the stored left edge of 40000 lies off it and
    // the design place stays.
    FakeWindow small;
    FormPlacement::RestoreFormPlacement(small);
    EXPECT_EQ(small.geometry, QRect(100, 200, 3000, 2000));
}

TEST_F(FormPlacementTest, TwipsAreSinglePrecisionTextAtTheLogicalResolution)
{
    EXPECT_EQ(FormPlacement::TwipsText(1500), "1500");
    // Seven significant digits remain: 1234.5678 becomes 1234.568.
    EXPECT_EQ(FormPlacement::TwipsText(1234.5678), "1234.568");
    EXPECT_DOUBLE_EQ(FormPlacement::TwipsFromPixels(96, 96), 1440);
    // 1500 twips at 96 dots per inch are 1500 * 96 / 1440 = 100 pixels.
    EXPECT_EQ(FormPlacement::PixelsFromTwips(1500, 96), 100);
    // A value that is no number counts as not stored, so the left edge stays at 100.
    settings.SaveSetting("Quorvantel", "frmDraftSelector", "left", "wide");
    FakeWindow unreadable;
    FormPlacement::RestoreFormPlacement(unreadable);
    EXPECT_EQ(unreadable.geometry.left(), 100);
}

TEST_F(FormPlacementTest, TheMainWindowKeepsItsPlaceUnlessMinimised)
{
    FormPlacement::RestoreMainPlacement(window);
    // With nothing stored the main window gets this default place and, unlike the other forms, is
    // not maximised.
    EXPECT_EQ(window.geometry, QRect(1000, 1000, 17000, 11000));
    EXPECT_EQ(window.state, 0);
    window.geometry = QRect(10, 20, 5000, 4000);
    FormPlacement::SaveMainPlacement(window);
    EXPECT_EQ(stored("Settings", "MainWidth"), "5000");
    // If the minimised window were saved, this tiny place would replace the width of 5000.
    window.geometry = QRect(0, 0, 1, 1);
    window.state = 1;
    FormPlacement::SaveMainPlacement(window);
    EXPECT_EQ(stored("Settings", "MainWidth"), "5000");
    FakeWindow next;
    FormPlacement::RestoreMainPlacement(next);
    EXPECT_EQ(next.geometry, QRect(10, 20, 5000, 4000));
}

}  // namespace
