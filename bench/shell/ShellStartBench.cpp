/*
 * Measures two things about the running shell: a full start up to the shown main window, set
 * against opening the league and loading its players alone, and a draft pick broadcast, set
 * against the refresh it triggers. A temporary home and settings held in memory stand behind both.
 * Each timed start or load closes the league again, so the next one begins with empty player
 * tables. The second part opens the league once more and keeps it open while the picks are timed.
 */
#include "bench/support/BenchArguments.h"
#include "bench/support/BenchMeasures.h"
#include "collections/DicComponent.h"
#include "common/AppDefaultsClass.h"
#include "common/Edition.h"
#include "common/MemorySettingsStore.h"
#include "common/ProgramGlobals.h"
#include "common/ProgramOptions.h"
#include "common/SettingsStore.h"
#include "draft/RosterBoardWindow.h"
#include "platform/runtime/Error.h"
#include "players/PlayerModule.h"
#include "players/PlayerS.h"
#include "shell/AppEventBroadcast.h"
#include "shell/AppEventListener.h"
#include "shell/frmMain.h"
#include "shell/MainModule.h"
#include "shell/QtShellWindowFactory.h"
#include "shell/ShellRecalculation.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <cstdio>
#include <memory>
#include <vector>

namespace {

// Undoes what a start or a load leaves in global state: the roster board, the database, the lock
// file and the player tables. Both timed functions call it after reading the clock, so closing is
// not part of their figures.
void closeLeague()
{
    RosterBoard::Unload();
    AppDefaultsClass& defaults = AppDefaults();
    defaults.CloseDB();
    defaults.UnlockFile();
    for (auto& table : gPlayerTables)
        table.reset();
}

// The whole start-up up to the shown main window, which is then closed again.
double startToShownWindow()
{
    QtShellWindowFactory windows;
    std::unique_ptr<frmMain> window;
    StartupServices services;
    services.programFolder = QStringLiteral(TOLVERN_BIN_DIR);
    services.windows = &windows;
    // Main receives only callbacks, and the window is created when it calls this one. The window
    // is kept in the local pointer, so it is still there when the events are processed and can be
    // destroyed here afterwards.
    services.createMainForm = [&] { window = std::make_unique<frmMain>(&windows, services.programFolder); };
    services.showMainForm = [&] {
        window->presenter().Load();
        window->show();
    };
    QElapsedTimer clock;
    clock.start();
    if (!MainModule::Main(services))
        rt::Raise(rt::errInvalidCall, QStringLiteral("the start-up ended early"), QStringLiteral("shell-start-bench"));
    // Showing a window only queues part of its work. Handling the events before the clock is read
    // brings the pending layout and painting into the figure.
    QApplication::processEvents();
    const double ms = double(clock.nsecsElapsed()) / 1e6;
    // The window goes before the league is closed, and also before the factory whose address it
    // was given.
    window.reset();
    closeLeague();
    return ms;
}

// The yardstick for a start: the same league is opened and its players are loaded, with no window.
// A failed opening raises an error, so it cannot pass as a fast load.
double openAndLoadAlone()
{
    QElapsedTimer clock;
    clock.start();
    if (!MainModule::OpenLeagueDatabase())
        rt::Raise(rt::errInvalidCall, QStringLiteral("the league did not open"), QStringLiteral("shell-start-bench"));
    MainModule::LoadPlayers();
    const double ms = double(clock.nsecsElapsed()) / 1e6;
    closeLeague();
    return ms;
}

// A listener that only adds up player ids, so the broadcast figure shows the cost of delivery and
// refresh, not of work in the listeners.
class QuietWindow : public AppEventListener {
public:
    void BeforePlayerDraftedEvent(AppEventClass& record) override { seen += record.playerId; }
    void PlayerDraftedEvent(AppEventClass& record) override { seen += record.playerId; }
    int64_t seen = 0;
};

}  // namespace

int main(int argc, char** argv)
{
    // The platform and the folders are set before QApplication is constructed, as Qt reads the
    // platform name at that point.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir home;
    qputenv("HOME", home.path().toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", home.filePath(QStringLiteral(".config")).toLocal8Bit());
    QApplication app(argc, argv);
    const int runs = BenchArguments::Parse(app.arguments(), 10).runs;
    kv::DicComponent::SetFolder(QStringLiteral(TOLVERN_BIN_DIR));
    MemorySettingsStore settings;
    SetSettingsStore(&settings);
    Edition::Set(QStringLiteral("FB"), 2016);
    try {
        // The first start sets up the data area; the measured ones find it in place.
        startToShownWindow();
        std::vector<double> starts, loads;
        for (int i = 0; i < runs; ++i) {
            // Starts and loads alternate so that a change in machine speed affects both medians
            // alike.
            starts.push_back(startToShownWindow());
            loads.push_back(openAndLoadAlone());
        }
        const double start = Median(starts);
        const double load = Median(loads);
        PrintMeasure("start_to_shown_window", start, "ms");
        PrintMeasure("open_and_load_players", load, "ms");
        PrintMeasure("start_to_load_ratio", start / load, "x");

        if (!MainModule::OpenLeagueDatabase())
            return 1;
        MainModule::LoadPlayers();
        gRecalcMock = false;
        std::vector<std::unique_ptr<QuietWindow>> listeners;
        for (int i = 0; i < 20; ++i)
            listeners.push_back(std::make_unique<QuietWindow>());
        AppEventBroadcast broadcast(nullptr, [](int16_t type, int32_t id) { ShellRecalculation::RefreshAfterPick(type, id, nullptr); });
        // The picks are averaged over the whole loop, not timed one by one: 10 runs give 200
        // picks, and the elapsed time is divided by 200.
        const int picks = runs * 20;
        // One refresh runs before the clock starts, so first-time work stays out of the average.
        ShellRecalculation::RefreshAfterPick(1, 0, nullptr);
        QElapsedTimer clock;
        clock.start();
        for (int i = 0; i < picks; ++i)
            ShellRecalculation::RefreshAfterPick(1, 0, nullptr);
        const double refreshMs = double(clock.nsecsElapsed()) / 1e6 / picks;
        clock.restart();
        for (int i = 0; i < picks; ++i) {
            // Each pick gets a new record, so nothing a listener might change carries over to the
            // next one. Creating it is part of the measured time.
            AppEventClass record;
            record.playerId = i;
            record.position = QStringLiteral("RB");
            broadcast.BroadcastAppEvent(nullptr, QStringLiteral("PlayerDrafted"), record);
        }
        const double broadcastMs = double(clock.nsecsElapsed()) / 1e6 / picks;
        PrintMeasure("refresh_alone", refreshMs, "ms");
        PrintMeasure("broadcast_to_20_with_refresh", broadcastMs, "ms");
        // The callback given to the broadcast runs the same refresh function, so the part of this
        // ratio above 1 is roughly what delivery to the listeners adds.
        PrintMeasure("broadcast_to_refresh_ratio", broadcastMs / refreshMs, "x");
        closeLeague();
    } catch (const rt::Error& e) {
        std::fprintf(stderr, "error: %s\n", e.what());
        return 1;
    }
    SetSettingsStore(nullptr);
    return 0;
}
