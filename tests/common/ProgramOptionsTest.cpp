/*
 * Checks how stored option texts become flags and numbers, and what is read when a text is missing
 * or makes no sense. The fixture installs an in-memory settings store as the global one, so reads
 * and writes through ProgramOptions land where the tests can prepare and inspect them.
 */
#include "common/ProgramOptions.h"

#include "common/MemorySettingsStore.h"
#include "common/SettingsStore.h"

#include <gtest/gtest.h>

namespace {

class ProgramOptionsTest : public testing::Test {
protected:
    void SetUp() override { SetSettingsStore(&settings); }
    // The store dies with the fixture, so the global pointer must not outlive it.
    void TearDown() override { SetSettingsStore(nullptr); }
    // Finds the section and key through the option's own table entry, so the text lands where the
    // reader looks for it.
    void store(ProgramOption option, const char* text)
    {
        const ProgramOptionKey& key = ProgramOptions::Key(option);
        settings.SaveSetting("Quorvantel", key.section, key.key, text);
    }

    MemorySettingsStore settings;
};

TEST_F(ProgramOptionsTest, FlagsReadNumbersAndBooleanWordsAndFallBackToTheirDefaults)
{
    // What a number means depends on the option: "2" is off for RecalcMock but on for
    // ColorProjections. Text that is neither a number nor a boolean word, such as "yes please" or
    // an empty string, gives the option's default.
    struct Case {
        ProgramOption option;
        const char* stored;  // nullptr: missing
        bool on;
    } cases[] = {
        {ProgramOption::RecalcMock, nullptr, true},
        {ProgramOption::RecalcMock, "1", true},
        {ProgramOption::RecalcMock, "2", false},
        {ProgramOption::RecalcMock, "0", false},
        {ProgramOption::RecalcMock, "yes please", true},
        {ProgramOption::RecalcMock, "False", false},
        {ProgramOption::ColorProjections, "2", true},
        {ProgramOption::ColorProjections, "True", true},
        {ProgramOption::ColorProjections, "0", false},
        {ProgramOption::Reserves, nullptr, false},
        {ProgramOption::Reserves, "1", true},
        {ProgramOption::QuickDraft, "x", false},
        {ProgramOption::PopupCost, "", true},
    };
    for (const Case& c : cases) {
        // Clears the previous case's value; otherwise a case for a missing setting would read it.
        settings.DeleteSetting("Quorvantel");
        if (c.stored)
            store(c.option, c.stored);
        EXPECT_EQ(ProgramOptions::ReadFlag(c.option), c.on) << (c.stored ? c.stored : "missing");
    }
}

TEST_F(ProgramOptionsTest, FlagsOutsideTheTableReadWordsAndNumbersAndFallBackToTheirDefaults)
{
    // Here any nonzero number counts as on, -1 included, while "yes" is not a known word and
    // leaves the caller's default.
    struct Case {
        const char* stored;  // nullptr: missing
        bool defaultValue;
        bool on;
    } cases[] = {
        {nullptr, false, false}, {nullptr, true, true}, {"True", false, true}, {"false", true, false},
        {"-1", false, true},     {"0", true, false},    {"yes", false, false}, {"", true, true},
    };
    for (const Case& c : cases) {
        settings.DeleteSetting("Quorvantel");
        if (c.stored)
            settings.SaveSetting("Quorvantel", "Setup", "JavaIsWorking", c.stored);
        EXPECT_EQ(ProgramOptions::ReadOtherFlag("Setup", "JavaIsWorking", c.defaultValue), c.on)
            << (c.stored ? c.stored : "missing") << " default " << c.defaultValue;
    }
}

TEST_F(ProgramOptionsTest, NumbersThatDoNotFitReadAsTheDefault)
{
    store(ProgramOption::MinAB, "250");
    EXPECT_EQ(ProgramOptions::ReadNumber(ProgramOption::MinAB), 250);
    // Larger than a 32-bit integer can hold (2147483647), so it reads as the default 0 and is not
    // cut down to some other number.
    store(ProgramOption::MinAB, "99999999999");
    EXPECT_EQ(ProgramOptions::ReadNumber(ProgramOption::MinAB), 0);
    store(ProgramOption::MinAB, "many");
    EXPECT_EQ(ProgramOptions::ReadNumber(ProgramOption::MinAB), 0);
}

TEST_F(ProgramOptionsTest, TheWindowOptionsGoIntoTheirGlobals)
{
    store(ProgramOption::Tooltips, "0");
    store(ProgramOption::ColorCheatSheets, "1");
    ProgramOptions::WriteFlag(ProgramOption::Reserves, true);
    ProgramOptions::ReadWindowOptions();
    EXPECT_FALSE(gShowTooltips);
    EXPECT_TRUE(gShowReserves);
    EXPECT_TRUE(gColorCheatSheets);
    EXPECT_EQ(settings.GetSetting("Quorvantel", "Settings", "Reserves"), "1");
}

}  // namespace
