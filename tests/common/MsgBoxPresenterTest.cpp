/*
 * Drives the message box presenter through a fake window with fixed text metrics, so that
 * placement can be checked as exact arithmetic. Display measures the text, lays out the form and
 * enters ShowModal, where the test's script presses keys or buttons; the press becomes the answer
 * Display returns. State that matters during the showing is checked inside the script, and places
 * and captions after it. One presenter serves several showings within a test, so window settings
 * carry over from one showing to the next.
 */
#include "common/MsgBoxPresenter.h"

#include "platform/runtime/Error.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

// A window whose text is 100 twips a character and 240 twips a line, and whose modal loop runs a
// script of key presses or clicks against the presenter.
class FakeWindow : public MsgBoxWindow {
public:
    // A wrap width of 0 asks for the natural size: the widest line by the number of lines. Any
    // other width is returned unchanged and the height is rounded up to whole lines, so 100
    // characters at 5000 give 50 a line, two lines and a height of 480.
    QSize MeasureMessage(const QString& text, int wrapWidth) override
    {
        if (failMeasure)
            rt::Raise(rt::errOverflow, QStringLiteral("Overflow"));
        if (wrapWidth == 0) {
            int widest = 0;
            const QStringList lines = text.split(QLatin1Char('\n'));
            for (const QString& line : lines)
                widest = std::max(widest, int(line.size()) * 100);
            return {widest, int(lines.size()) * 240};
        }
        // Widths below 100 would give 0 characters a line and a division by zero in the next step.
        const int perLine = std::max(1, wrapWidth / 100);
        return {wrapWidth, int((text.size() + perLine - 1) / perLine) * 240};
    }
    int ScreenWidth() override { return screenWidth; }
    int MeasureCaption(const QString& caption) override { return int(caption.size()) * 100; }
    // Returns as soon as the script does. Without a script nothing is pressed, which stands for a
    // user closing the box.
    void ShowModal() override
    {
        ++shown;
        if (script)
            script();
    }
    int16_t SystemBox(const QString& prompt, int32_t style, const QString& title) override
    {
        systemBoxes.push_back({prompt, style, title});
        return systemAnswer;
    }

    struct SystemCall {
        QString prompt;
        int32_t style;
        QString title;
    };
    int screenWidth = 28800;
    bool failMeasure = false;
    int shown = 0;
    std::function<void()> script;
    std::vector<SystemCall> systemBoxes;
    int16_t systemAnswer = 7;
};

class MsgBoxPresenterTest : public ::testing::Test {
protected:
    int16_t display(const QString& prompt, int32_t style, const QString& title = {}, int32_t icon = 0)
    {
        return box.Display(prompt, style, title, {}, 0, icon, false);
    }

    // Must stay above the presenter, which is constructed with a reference to it; members are
    // built in the order they are declared.
    FakeWindow window;
    MsgBoxPresenter box{window};
};

struct StyleCase {
    int32_t style;
    QStringList captions;
    int16_t enterResult;  // 0: Enter presses nothing
    int16_t escapeResult;  // 0: Esc presses nothing
};

TEST_F(MsgBoxPresenterTest, StyleChoosesButtonsDefaultAndCancel)
{
    // Style 36 is 4 + 32 and must give the same buttons as 4, so the icon part may not disturb the
    // choice of buttons. Style 6 names no button set and falls back to a lone OK. In the Abort,
    // Retry, Ignore set Esc answers 5, the Ignore button.
    const std::vector<StyleCase> cases{
        {0, {"OK"}, 1, 0},
        {1, {"OK", "Cancel"}, 1, 2},
        {2, {"Abort", "Retry", "Ignore"}, 3, 5},
        {3, {"Yes", "No", "Cancel"}, 6, 2},
        {4, {"Yes", "No"}, 6, 7},
        {36, {"Yes", "No"}, 6, 7},
        {5, {"Retry", "Cancel"}, 4, 2},
        {6, {"OK"}, 1, 0},
    };
    for (const StyleCase& c : cases) {
        SCOPED_TRACE(c.style);
        for (bool enter : {true, false}) {
            // Captures the loop variables by reference, which holds because display runs the
            // script before this pass of the loop ends.
            window.script = [&] {
                QStringList shown;
                for (int i = 0; i < MsgBoxPresenter::ButtonSlots; ++i)
                    if (box.ButtonAt(i).visible)
                        shown << box.ButtonAt(i).caption;
                EXPECT_EQ(shown, c.captions);
                // The key handler reports whether it pressed a button. Esc in a lone OK box
                // returns false and leaves the answer at 0.
                EXPECT_EQ(enter ? box.EnterKey() : box.EscapeKey(), (enter ? c.enterResult : c.escapeResult) != 0);
            };
            EXPECT_EQ(display("Go on?", c.style), enter ? c.enterResult : c.escapeResult);
        }
    }
}

TEST_F(MsgBoxPresenterTest, FirstLetterKeysPressTheFirstMatchingButtonCaseSensitively)
{
    // Keys that match no caption return false and leave the box unanswered, so the later Y still
    // decides the result.
    window.script = [&] {
        EXPECT_FALSE(box.KeyPress(QLatin1Char('y')));
        EXPECT_FALSE(box.KeyPress(QLatin1Char('Z')));
        EXPECT_TRUE(box.KeyPress(QLatin1Char('Y')));
    };
    EXPECT_EQ(display("Save?", 3), 6);

    window.script = [&] { box.KeyPress(QLatin1Char('C')); };
    EXPECT_EQ(display("Save?", 3), 2);
    window.script = [&] { box.KeyPress(QLatin1Char('R')); };
    EXPECT_EQ(display("Failed", 2), 4);
}

TEST_F(MsgBoxPresenterTest, ClosedBoxAnswersZeroAndFreshDisplayForgetsTheLastAnswer)
{
    window.script = [&] { box.PressButton(1); };
    EXPECT_EQ(display("Save?", 4), 7);
    EXPECT_EQ(box.PressedCaption(), "No");
    window.script = nullptr;
    // The same presenter answered 7 just before, so a 0 here shows that Display clears the old
    // answer before it shows the box.
    EXPECT_EQ(display("Save?", 4), 0);
    EXPECT_EQ(box.PressedCaption(), "");
    window.script = [&] { EXPECT_FALSE(box.PressButton(2)); };  // hidden button
    EXPECT_EQ(display("Save?", 4), 0);
}

TEST_F(MsgBoxPresenterTest, CaptionDefaultsToTheProgramTitle)
{
    display("Hello", 0);
    EXPECT_EQ(box.Caption(), "Quorvantel");
    display("Hello", 0, "Draft");
    EXPECT_EQ(box.Caption(), "Draft");
}

TEST_F(MsgBoxPresenterTest, IconCodesChooseAPictureAndShiftTheMessage)
{
    // With a picture the text starts at 945, after the margin, the icon and its gap; without one
    // it starts at 270.
    for (int32_t icon : {16, 32, 48, 64}) {
        display("Hi", 0, {}, icon);
        EXPECT_EQ(box.Icon(), icon);
        EXPECT_EQ(box.MessagePlace().left(), 240 + 480 + 225);
    }
    // The code is compared as a whole number, not as bits: 33 contains 32 and still gives no
    // picture.
    for (int32_t icon : {0, 8, 33, 128}) {
        display("Hi", 0, {}, icon);
        EXPECT_EQ(box.Icon(), 0);
        EXPECT_EQ(box.MessagePlace().left(), 270);
    }
}

TEST_F(MsgBoxPresenterTest, ShortMessageKeepsButtonsAtTheirDesignPlaces)
{
    // The text ends at 240 + 240 = 480, above the button row at 840, so nothing moves. The form
    // then ends 240 to the right of the third button, at 4980.
    display("Hi", 3);
    EXPECT_FALSE(box.MessageWordWrap());
    EXPECT_EQ(box.ButtonAt(0).place, QRect(120, 840, 1500, 375));
    EXPECT_EQ(box.ButtonAt(1).place, QRect(1680, 840, 1500, 375));
    EXPECT_EQ(box.ButtonAt(2).place, QRect(3240, 840, 1500, 375));
    EXPECT_EQ(box.FormSize(), QSize(3240 + 1500 + 240, 840 + 375 + 500));
}

// A short message under a long caption: the box is as wide as its title bar needs, and its button
// moves to the middle.
TEST_F(MsgBoxPresenterTest, ABoxIsWideEnoughForItsCaption)
{
    display("G", 0, QStringLiteral("A caption of some length"));
    const int wide = 24 * 100;
    EXPECT_EQ(box.FormSize().width(), wide);
    // One button needs a form 1860 wide. The caption asks for 2400, and half of the extra 540
    // moves the button from 120 to 390.
    EXPECT_EQ(box.ButtonAt(0).place.left(), 120 + (wide - (120 + 1500 + 240)) / 2);
    display("G", 0, QStringLiteral("Q"));
    EXPECT_EQ(box.FormSize().width(), 120 + 1500 + 240);
}

TEST_F(MsgBoxPresenterTest, WideMessageIsWrappedAndHalvedUntilItFitsThenButtonsCentreUnderIt)
{
    // Unwrapped, the text cannot fit in 6000. Halved once it takes 270 + 5000 + 240 = 5510, which
    // fits.
    window.screenWidth = 6000;
    display(QString(100, QLatin1Char('x')), 0);  // 10000 twips wide
    EXPECT_TRUE(box.MessageWordWrap());
    EXPECT_EQ(box.MessagePlace(), QRect(270, 240, 5000, 480));
    // Row of one button: 1500 wide; offset (5000 - 1500) / 2.
    EXPECT_EQ(box.ButtonAt(0).place, QRect(120 + 1750, 240 + 480 + 200, 1500, 375));
    EXPECT_EQ(box.FormSize(), QSize(270 + 5000 + 240, 920 + 375 + 500));

    // With an icon the icon and its gap count towards the width.
    window.screenWidth = 5400;
    display(QString(100, QLatin1Char('x')), 0, {}, 48);
    // At 5000 the box would need 945 + 5000 + 240 = 6185, more than 5400, so the width is halved
    // again to 2500. That leaves 25 characters a line and four lines, 960 high.
    EXPECT_EQ(box.MessagePlace(), QRect(945, 240, 2500, 960));
}

TEST_F(MsgBoxPresenterTest, TheWholeBoxFitsTheScreenMarginsIncluded)
{
    window.screenWidth = 5400;
    // From 49 characters on the margins decide: 4900 + 270 + 240 = 5410 is just too wide.
    // Comparing the bare text with the screen would let 49 to 54 through unwrapped.
    for (int length : {49, 50, 51, 53, 54, 120}) {
        for (int32_t icon : {0, 64}) {
            SCOPED_TRACE(std::to_string(length) + " characters, icon " + std::to_string(icon));
            display(QString(length, QLatin1Char('x')), 0, {}, icon);
            EXPECT_LE(box.FormSize().width(), window.screenWidth);
        }
    }
}

TEST_F(MsgBoxPresenterTest, NarrowMessageOfManyLinesPushesTheButtonsBelowIt)
{
    display("one\ntwo\nsix", 0);  // 720 high: reaches past the button top of 840
    EXPECT_EQ(box.ButtonAt(0).place, QRect(120, 240 + 720 + 200, 1500, 375));
    // Two lines end at 720, still above 840, so the row stays put even though the usual gap of 200
    // would reach 920.
    display("one\ntwo", 0);
    EXPECT_EQ(box.ButtonAt(0).place.top(), 840);
}

TEST_F(MsgBoxPresenterTest, FailureFallsBackToTheSystemBoxWithTheCallersStyle)
{
    window.failMeasure = true;
    // The failure comes before the modal loop. The first system box reports the error text, the
    // second asks the caller's question again, and the answer to that second one, 7, is returned.
    EXPECT_EQ(display("Delete the league?", 36, "Leagues"), 7);
    EXPECT_EQ(window.shown, 0);
    ASSERT_EQ(window.systemBoxes.size(), 2u);
    EXPECT_EQ(window.systemBoxes[0].prompt, "Overflow");
    EXPECT_EQ(window.systemBoxes[0].style, 0);
    EXPECT_EQ(window.systemBoxes[1].prompt, "Delete the league?");
    EXPECT_EQ(window.systemBoxes[1].style, 36);
    EXPECT_EQ(window.systemBoxes[1].title, "Leagues");
}

TEST_F(MsgBoxPresenterTest, SpecialDialogsHaveNoDefaultOrCancelButAnswerFirstLetters)
{
    window.script = [&] {
        EXPECT_EQ(box.DefaultButton(), -1);
        EXPECT_EQ(box.CancelButton(), -1);
        EXPECT_FALSE(box.EnterKey());
        EXPECT_FALSE(box.EscapeKey());
        EXPECT_FALSE(box.ButtonAt(3).visible);
        EXPECT_EQ(box.Icon(), 32);
        EXPECT_TRUE(box.KeyPress(QLatin1Char('S')));
    };
    // Special dialogs answer with the pressed caption instead of a number, so Result stays 0. An
    // empty title also stays empty here, where Display would put in the program title.
    EXPECT_EQ(box.DisplayYahooDialog({}, "Start the Yahoo link?"), "Start YAHOO!");
    EXPECT_EQ(box.Caption(), "");
    EXPECT_EQ(box.Result(), 0);

    // Starts false and the script never touches it, so the true checked below is set by the dialog
    // call.
    bool color = false;
    window.script = [&] {
        EXPECT_EQ(box.Message(), "Would you like to print in Landscape or Portrait Mode?");
        box.KeyPress(QLatin1Char('P'));
    };
    EXPECT_EQ(box.DisplayPrinterDialog("Print", color), "Portrait");
    EXPECT_TRUE(color);
    EXPECT_EQ(box.Caption(), "Print");

    window.script = nullptr;
    EXPECT_EQ(box.DisplayYahooDialog("Yahoo", "Start?"), "");
}

TEST_F(MsgBoxPresenterTest, SpecialDialogsPlaceMovedButtonsAFurther200Down)
{
    window.screenWidth = 6500;
    box.DisplayYahooDialog("Yahoo", QString(100, QLatin1Char('x')));
    // 10000 + 705 wide halves to 5000 + 705 (945 + 5000 + 240 fit); a three-button row is 4050 wide.
    EXPECT_EQ(box.MessagePlace(), QRect(945, 240, 5000, 480));
    // Half of the spare 1655 rounds down to 827, which puts the row at 947. Its top is 1120, where
    // an ordinary box would have 920.
    EXPECT_EQ(box.ButtonAt(0).place, QRect(120 + (5705 - 4050) / 2, 240 + 480 + 400, 1500, 375));
}

}  // namespace
