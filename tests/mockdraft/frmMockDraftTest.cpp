#include "mockdraft/frmMockDraft.h"

#include "MockDraftLeague.h"
#include "shell/CommandRegistry.h"
#include "shell/CommandTable.h"
#include "support/WidgetApplication.h"

#include <QCheckBox>
#include <QPushButton>
#include <QTabWidget>

#include <gtest/gtest.h>

namespace {

QPushButton* button(QWidget& window, const QString& text)
{
    for (QPushButton* b : window.findChildren<QPushButton*>())
        if (b->text() == text)
            return b;
    return nullptr;
}

TEST(frmMockDraftTest, AStartedRunPausedThroughTheProgressWindowLeavesItsPicksListed)
{
    EnsureWidgetApplication();
    MockDraftLeague fixture;
    ASSERT_TRUE(fixture.present());
    auto* window = new frmMockDraft;
    window->resize(1500, 900);
    window->presenter().Load();
    window->show();
    EXPECT_EQ(window->windowTitle(), "Drafting");
    QPushButton* start = button(*window, QStringLiteral("Start Mock Draft"));
    ASSERT_NE(start, nullptr);
    for (QCheckBox* box : window->findChildren<QCheckBox*>())
        if (box->text() == QLatin1String("Ask before drafting players for My Team"))
            box->setChecked(false);
    EXPECT_EQ(window->presenter().controls().checks.at(MockDraftPresenter::askMe), 0);

    fixture.progress.pauseAfter = 6;
    start->click();
    EXPECT_EQ(window->presenter().fgDrafted().Rows(), 7);
    EXPECT_EQ(start->text(), "Resume Mock Draft");
    EXPECT_TRUE(start->isEnabled());
    EXPECT_TRUE(button(*window, QStringLiteral("Clear Draft"))->isEnabled());
    EXPECT_TRUE(button(*window, QStringLiteral("Reset Defaults"))->isEnabled());
    EXPECT_GT(window->presenter().fgIntell().Rows(), 1);

    window->presenter().mnuDraftIntel();
    EXPECT_EQ(window->findChild<QTabWidget*>()->currentIndex(), 2);
    if (const QByteArray shot = qgetenv("MOCKDRAFT_SHOT"); !shot.isEmpty())
        window->grab().save(QString::fromLocal8Bit(shot));
    delete window;
}

// The draft-intelligence command (the baseball setup's "Draft Intel" link) opens the window on its
// "Draft Settings" tab; the plain command on its first.
TEST(frmMockDraftTest, TheDraftIntelCommandOpensTheDraftSettingsTab)
{
    EnsureWidgetApplication();
    MockDraftLeague fixture;
    ASSERT_TRUE(fixture.present());
    frmMockDraft::Register();
    for (const auto& [id, tab] : {std::pair{int(CommandTable::DraftIntelId), 2}, std::pair{218, 0}}) {
        CommandControl control;
        control.id = id;
        ASSERT_TRUE(CommandRegistry::Run(control)) << id;
        frmMockDraft* window = frmMockDraft::Current();
        ASSERT_NE(window, nullptr) << id;
        const auto* tabs = window->findChild<QTabWidget*>();
        EXPECT_EQ(tabs->tabText(tabs->currentIndex()), tab == 2 ? "Draft Settings" : tabs->tabText(0)) << id;
        EXPECT_EQ(tabs->currentIndex(), tab) << id;
        delete window;
    }
    CommandRegistry::Unregister(218);
    CommandRegistry::Unregister(CommandTable::DraftIntelId);
}

}  // namespace
