#pragma once

#include "../StartupFixture.h"

#include "draft/RosterBoardWindow.h"
#include "shell/frmMain.h"
#include "shell/QtShellWindowFactory.h"

#include <QApplication>
#include <QMenu>
#include <QMenuBar>

#include <memory>

// The menu item of that caption in the menu of that caption; nullptr for none.
inline QAction* menuAction(QMenuBar* bar, const QString& menuCaption, const QString& itemCaption)
{
    for (QAction* menu : bar->actions())
        if (menu->text() == menuCaption)
            for (QAction* item : menu->menu()->actions())
                if (item->text() == itemCaption)
                    return item;
    return nullptr;
}

// The main window wired to the start-up, shown offscreen once a test starts the demo league.
class MainWindowStartFixture : public StartupFixture {
protected:
    static void SetUpTestSuite()
    {
        static int argc = 1;
        static char name[] = "frmMainTest";
        static char* argv[] = {name, nullptr};
        if (!QApplication::instance())
            new QApplication(argc, argv);
    }

    void SetUp() override
    {
        StartupFixture::SetUp();
        services.windows = &windows;
        services.createMainForm = [this] { window = std::make_unique<frmMain>(&windows, services.programFolder); };
        services.showMainForm = [this] {
            window->presenter().Load();
            window->show();
        };
    }
    void TearDown() override
    {
        window.reset();
        RosterBoard::Unload();
        StartupFixture::TearDown();
    }

    QtShellWindowFactory windows;
    std::unique_ptr<frmMain> window;
};

// The main window shown offscreen on the started demo league.
class MainWindowFixture : public MainWindowStartFixture {
protected:
    void SetUp() override
    {
        MainWindowStartFixture::SetUp();
        ASSERT_TRUE(start());
        QApplication::processEvents();
    }
};
