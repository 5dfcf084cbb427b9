#include "apps/tolvern/ProgramRun.h"
#include "bench/support/BenchArguments.h"
#include "bench/support/BenchMeasures.h"
#include "bench/support/PickCandidates.h"
#include "collections/DicComponent.h"
#include "common/AppEventRaiser.h"
#include "common/MessageService.h"
#include "common/ProgramOptions.h"
#include "draft/DraftPicks.h"
#include "draft/DraftWindows.h"
#include "draft/RosterBoardWindow.h"
#include "draft/TeamSlots.h"
#include "league/LeagueInfo.h"
#include "mockdraft/MockDraftPresenter.h"
#include "mockdraft/frmMockDraft.h"
#include "platform/database/Database.h"
#include "platform/runtime/Convert.h"
#include "shell/AppEventListener.h"
#include "shell/frmMain.h"

#include <QApplication>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QMap>
#include <QMenu>
#include <QMenuBar>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <numeric>
#include <unistd.h>
#include <vector>

namespace {

// ---- the child: the program itself, driven once its main window is up

// Every question answered as the user who goes on would: Yes where a box asks, else OK.
class AnsweringMessages : public MessageService {
public:
    int16_t ShowMessage(const QString&, int32_t style, const QString&, int32_t) override
    {
        const int buttons = style & 7;
        return buttons == 3 || buttons == 4 ? 6 : 1;
    }
    void SystemMessage(const QString& prompt, const QString&) override
    {
        std::fprintf(stderr, "message: %s\n", qPrintable(prompt));
    }
    void ShowMessageLater(const QString&, const QString&) override {}
};

// Where the time of the picks goes: the whole "PlayerDrafted" broadcast, within it the windows'
// pass up to the last listener (the rest is the value refresh), and the event pumps outside it.
struct PickSplit {
    QElapsedTimer clock;  // from the start of the pick's broadcast
    int depth = 0;
    qint64 listenersDoneNs = -1;
    qint64 windowsNs = 0, valuesNs = 0, pumpNs = 0;
    std::vector<qint64> pickStartNs;  // on the draft's clock
    QElapsedTimer draftClock;

    void Clear() { *this = PickSplit(); draftClock.start(); }
    int Picks() const { return int(pickStartNs.size()); }
};

class TimedRaiser : public AppEventRaiser {
public:
    TimedRaiser(AppEventRaiser& inner, PickSplit& split) : inner_(inner), split_(split) {}
    void BroadcastAppEvent(const void* sender, const QString& eventName, AppEventClass& record) override
    {
        const bool pick = split_.depth == 0 && eventName == QLatin1String("PlayerDrafted");
        ++split_.depth;
        if (pick) {
            split_.pickStartNs.push_back(split_.draftClock.nsecsElapsed());
            split_.listenersDoneNs = -1;
            split_.clock.start();
        }
        inner_.BroadcastAppEvent(sender, eventName, record);
        if (pick) {
            const qint64 whole = split_.clock.nsecsElapsed();
            const qint64 windows = split_.listenersDoneNs >= 0 ? split_.listenersDoneNs : whole;
            split_.windowsNs += windows;
            split_.valuesNs += whole - windows;
        }
        --split_.depth;
    }

private:
    AppEventRaiser& inner_;
    PickSplit& split_;
};

// Registered after every window: the windows' pass of a pick ends here.
class ListenersDone : public AppEventListener {
public:
    explicit ListenersDone(PickSplit& split) : split_(split) {}
    void PlayerDraftedEvent(AppEventClass&) override
    {
        if (split_.depth == 1)
            split_.listenersDoneNs = split_.clock.nsecsElapsed();
    }

private:
    PickSplit& split_;
};

// The shell's draft windows with the event pumps outside a pick's broadcast timed.
class TimedDraftWindows : public DraftWindows {
public:
    TimedDraftWindows(DraftWindows& inner, PickSplit& split) : inner_(inner), split_(split) {}
    bool ProjectionsFrozen() const override { return inner_.ProjectionsFrozen(); }
    void FreezeProjections() override { inner_.FreezeProjections(); }
    void UnFreezeProjections() override { inner_.UnFreezeProjections(); }
    void SaveProjections() override { inner_.SaveProjections(); }
    void RecalcProjections() override { inner_.RecalcProjections(); }
    void RedrawProjections() override { inner_.RedrawProjections(); }
    void UnloadDraftSummary() override { inner_.UnloadDraftSummary(); }
    void UpdateAdvisor() override { inner_.UpdateAdvisor(); }
    void ClearMockDraft() override { inner_.ClearMockDraft(); }
    void EventLog(const QString& msg) override { inner_.EventLog(msg); }
    DraftStatusBar* StatusBar() override { return inner_.StatusBar(); }
    void UpdatePlayerColor(const void* sender, int32_t playerId, int16_t playerType) override
    {
        inner_.UpdatePlayerColor(sender, playerId, playerType);
    }
    void PumpEvents() override
    {
        if (split_.depth > 0) {
            inner_.PumpEvents();
            return;
        }
        QElapsedTimer clock;
        clock.start();
        inner_.PumpEvents();
        split_.pumpNs += clock.nsecsElapsed();
    }

private:
    DraftWindows& inner_;
    PickSplit& split_;
};

QAction* menuAction(QMenuBar* bar, const QString& menuCaption, const QString& itemCaption)
{
    for (QAction* menu : bar->actions())
        if (menu->text() == menuCaption && menu->menu())
            for (QAction* item : menu->menu()->actions())
                if (item->text() == itemCaption)
                    return item;
    return nullptr;
}

double ms(qint64 ns)
{
    return double(ns) / 1e6;
}

void print(const QByteArray& name, double value, const char* unit)
{
    PrintMeasure(name.constData(), value, unit);
}

void printSplit(const QByteArray& tag, const PickSplit& split, qint64 wholeNs)
{
    const double n = std::max(split.Picks(), 1);
    print(tag + "_picks", split.Picks(), "picks");
    print(tag + "_per_pick", ms(wholeNs) / n, "ms");
    print(tag + "_value_refresh_per_pick", ms(split.valuesNs) / n, "ms");
    print(tag + "_window_refresh_per_pick", ms(split.windowsNs) / n, "ms");
    print(tag + "_event_pump_per_pick", ms(split.pumpNs) / n, "ms");
    // The draft engine's own work, and the window refreshes a mock run leaves to the paced pump.
    print(tag + "_rest_per_pick", ms(wholeNs - split.valuesNs - split.windowsNs - split.pumpNs) / n, "ms");
}

// Drafts the best players for the team on the clock, one at a time as a drop on the board records
// them, and undoes each untimed; each pick is timed with the event pump that repaints after it.
// Each is the first pick of the draft.
void singlePicks(const QByteArray& tag, int runs, PickSplit& split)
{
    const std::vector<PickCandidate> pool = PickCandidates();
    split.Clear();
    qint64 wholeNs = 0;
    QElapsedTimer clock;
    ForOpenSlots(pool, [&] { return split.Picks() < runs; }, [&](const PickCandidate& c, OpenSlot& open) {
        clock.start();
        DraftModule::DraftPlayer(nullptr, open.row, open.team, open.slot, c.playerId, -1, -1, false, QString());
        QElapsedTimer pump;
        pump.start();
        QApplication::processEvents();
        split.pumpNs += pump.nsecsElapsed();
        wholeNs += clock.nsecsElapsed();
        DraftModule::UndraftPlayer(nullptr, c.playerId);
        QApplication::processEvents();
    });
    printSplit(tag, split, wholeNs);
}

// The picks of a draft under way: two rounds are drafted untimed, then each team on the clock in
// turn drafts its best player, each pick timed with the event pump after it and kept, as a live
// draft makes them. All are undone afterwards.
void picksInADraft(const QByteArray& tag, int runs, PickSplit& split)
{
    const std::vector<PickCandidate> pool = PickCandidates();
    const int untimed = 2 * rt::CInt(League().GetNumberFantasyTeams());
    std::vector<int32_t> drafted;
    const auto draft = [&](const PickCandidate& c, OpenSlot& open) {
        DraftModule::DraftPlayer(nullptr, open.row, open.team, open.slot, c.playerId, -1, -1, false, QString());
        drafted.push_back(c.playerId);
    };
    ForOpenSlots(pool, [&] { return int(drafted.size()) < untimed; }, [&](const PickCandidate& c, OpenSlot& open) {
        draft(c, open);
        QApplication::processEvents();
    });
    split.Clear();
    qint64 wholeNs = 0;
    QElapsedTimer clock;
    ForOpenSlots(pool, [&] { return split.Picks() < runs; }, [&](const PickCandidate& c, OpenSlot& open) {
        if (std::find(drafted.begin(), drafted.end(), c.playerId) != drafted.end())
            return;
        clock.start();
        draft(c, open);
        QElapsedTimer pump;
        pump.start();
        QApplication::processEvents();
        split.pumpNs += pump.nsecsElapsed();
        wholeNs += clock.nsecsElapsed();
    });
    printSplit(tag, split, wholeNs);
    for (auto id = drafted.rbegin(); id != drafted.rend(); ++id)
        DraftModule::UndraftPlayer(nullptr, *id);
    QApplication::processEvents();
}

bool teamsFull()
{
    bool full = true;
    for (int32_t team = 1; team <= rt::CLng(League().val(QStringLiteral("NumberTeams"))); ++team)
        full = full && DraftModule::IsTeamFull(team);
    return full;
}

// The whole mock draft through the Drafting window, the user's questions off; the draft is
// cleared again afterwards.
void mockDraft(const QByteArray& tag, frmMockDraft& form, bool recalc, PickSplit& split)
{
    MockDraftPresenter& window = form.presenter();
    window.CheckBoxChanged(MockDraftPresenter::askMe, 0);
    window.CheckBoxChanged(MockDraftPresenter::recalc, recalc ? 1 : 0);
    gRecalcMock = recalc;
    split.Clear();
    QElapsedTimer clock;
    clock.start();
    window.StartStop();
    const qint64 wholeNs = clock.nsecsElapsed();
    print(tag + "_draft", ms(wholeNs), "ms");
    print(tag + "_teams_full", teamsFull() ? 1 : 0, "flag");
    printSplit(tag, split, wholeNs);
    // Whether a pick costs more as the draft fills: picks 5 to 14 against the last ten.
    std::vector<qint64> gaps;
    for (size_t i = 1; i < split.pickStartNs.size(); ++i)
        gaps.push_back(split.pickStartNs[i] - split.pickStartNs[i - 1]);
    if (gaps.size() >= 24) {
        const auto mean = [](auto from, auto to) { return ms(std::accumulate(from, to, qint64(0))) / double(to - from); };
        print(tag + "_picks_5_to_14_per_pick", mean(gaps.begin() + 4, gaps.begin() + 14), "ms");
        print(tag + "_last_10_per_pick", mean(gaps.end() - 10, gaps.end()), "ms");
    }
    window.ClearDraft();
    QApplication::processEvents();
}

void driveDraft(frmMain& main, int runs)
{
    // Answered from here to the end, the closing check of the drafted league included.
    static AnsweringMessages answering;
    SetMessageService(&answering);
    PickSplit split;
    AppEventRaiser& broadcast = AppEvents();
    TimedRaiser raiser(broadcast, split);
    SetAppEventRaiser(&raiser);
    DraftWindows& shellWindows = DraftEngineWindows();
    TimedDraftWindows draftWindows(shellWindows, split);
    SetDraftWindows(&draftWindows);
    gPopupCost = false;
    QApplication::processEvents();
    {
        QAction* open = menuAction(main.menuBar(), QStringLiteral("&Draft"), QStringLiteral("&Mock Draft"));
        if (open)
            open->trigger();
        QApplication::processEvents();
        frmMockDraft* form = main.findChild<frmMockDraft*>();
        ListenersDone done(split);
        for (bool recalc : {false, true}) {
            gRecalcMock = recalc;
            singlePicks(recalc ? "pick_recalc_on" : "pick_recalc_off", runs, split);
            picksInADraft(recalc ? "draft_pick_recalc_on" : "draft_pick_recalc_off", runs, split);
        }
        std::fflush(stdout);
        if (form) {
            for (bool recalc : {false, true}) {
                mockDraft(recalc ? "mock_recalc_on" : "mock_recalc_off", *form, recalc, split);
                std::fflush(stdout);
            }
        } else {
            std::fprintf(stderr, "error: the Drafting window did not open\n");
        }
    }
    SetDraftWindows(&shellWindows);
    SetAppEventRaiser(&broadcast);
}

// The end as the user's File > Exit: "exit" is printed the moment the command runs.
void clickExit(frmMain& main)
{
    QTimer::singleShot(0, &main, [&main] {
        QAction* exit = menuAction(main.menuBar(), QStringLiteral("&File"), QStringLiteral("&Exit"));
        std::printf("exit\n");
        std::fflush(stdout);
        if (exit)
            exit->trigger();
        else
            QCoreApplication::quit();
    });
}

int runChild(char* program, const QString& sport, const QString& mode, int runs)
{
    // The program sees no command line: the benchmark's arguments are no league to open.
    int argc = 1;
    char* argv[] = {program, nullptr};
    // The shipped files and the component library are in the program folder, not beside this.
    kv::DicComponent::SetFolder(QStringLiteral(TOLVERN_BIN_DIR));
    ProgramRunOptions options;
    options.programFolder = QStringLiteral(TOLVERN_BIN_DIR);
    options.shown = [&](frmMain& main) {
        QApplication::processEvents();
        std::printf("shown\n");
        std::fflush(stdout);
        if (mode == QLatin1String("--child-draft")) {
            driveDraft(main, runs);
            // The end is timed after a start; after the drafts the run just ends.
            QTimer::singleShot(0, qApp, &QCoreApplication::quit);
            return;
        }
        clickExit(main);
    };
    return RunProgram(argc, argv, sport, QStringLiteral(SEASON).toInt(), options);
}

// ---- the parent: the headless benchmarks and the children, in one run

using Figures = QMap<QString, double>;

// Reads the "name: value unit" lines of a benchmark's output.
Figures parseFigures(const QByteArray& output)
{
    Figures figures;
    for (const QByteArray& line : output.split('\n')) {
        const int colon = line.indexOf(':');
        if (colon <= 0)
            continue;
        bool ok = false;
        const double value = line.mid(colon + 1).trimmed().split(' ').value(0).toDouble(&ok);
        if (ok)
            figures.insert(QString::fromLatin1(line.left(colon)), value);
    }
    return figures;
}

struct ChildRun {
    QByteArray output;
    double shownMs = -1;  // from the start of the process to "shown"
    double exitMs = -1;   // from "exit" to the process gone
};

ChildRun runProcess(const QString& program, const QStringList& arguments, const QString& home)
{
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.insert(QStringLiteral("HOME"), home);
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home + QStringLiteral("/.config"));
    process.setProcessEnvironment(environment);
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    ChildRun run;
    QElapsedTimer clock;
    clock.start();
    qint64 exitNs = -1;
    process.start(program, arguments);
    while (process.state() != QProcess::NotRunning) {
        if (!process.waitForReadyRead(-1) && process.state() != QProcess::Running)
            break;
        while (process.canReadLine()) {
            const QByteArray line = process.readLine();
            if (line == "shown\n" && run.shownMs < 0)
                run.shownMs = ms(clock.nsecsElapsed());
            else if (line == "exit\n")
                exitNs = clock.nsecsElapsed();
            else
                run.output += line;
        }
    }
    process.waitForFinished(-1);
    if (exitNs >= 0)
        run.exitMs = ms(clock.nsecsElapsed() - exitNs);
    run.output += process.readAll();
    return run;
}

QString benchProgram(const char* name)
{
    return QCoreApplication::applicationDirPath() + u'/' + QLatin1String(name);
}

QString findFile(const QString& folder, const QString& name)
{
    QDirIterator files(folder, {name}, QDir::Files, QDirIterator::Subdirectories);
    return files.hasNext() ? files.next() : QString();
}

void setDraftType(const QString& database, const QString& sport, const QString& draftType)
{
    db::DatabaseRef league = db::Database::Open(database);
    league->Execute(QStringLiteral("update %1LeagueParameters set draftType='%2'").arg(sport, draftType));
    league->Close();
}

void printRatio(const QString& name, double program, double headless)
{
    PrintMeasure(qPrintable(name), headless > 0 ? program / headless : 0, "x");
}

int runParent(const BenchArguments& args, bool startOnly)
{
    const QString sport = args.baseball ? QStringLiteral("BB") : QStringLiteral("FB");
    const QString demo = args.baseball ? QStringLiteral("custombdb.mdb") : QStringLiteral("customfdb.mdb");
    const QStringList edition = args.baseball ? QStringList{QStringLiteral("--baseball")} : QStringList{};
    // The children run from the program folder, as the editions do: every window finds the
    // shipped files beside the program.
    const QString self = QStringLiteral(TOLVERN_BIN_DIR "/program-bench-child");
    QFile::remove(self);
    if (::link(QFile::encodeName(QCoreApplication::applicationFilePath()).constData(), QFile::encodeName(self).constData()) != 0)
        QFile::copy(QCoreApplication::applicationFilePath(), self);
    const QString runs = QString::number(args.runs);

    const QStringList draftTypes = startOnly ? QStringList{} : QStringList{QStringLiteral("Auction"), QStringLiteral("Serpentine")};
    for (const QString& draftType : draftTypes) {
        const QByteArray tag = draftType.toLower().toLatin1();
        // The headless benchmarks on a copy of the demo in this draft type.
        QTemporaryDir leagueCopy;
        const QString copy = leagueCopy.filePath(demo);
        QFile::copy(QStringLiteral(TOLVERN_BIN_DIR "/") + demo, copy);
        setDraftType(copy, sport, draftType);
        const Figures mock = parseFigures(runProcess(benchProgram("mock-bench"), {copy, QStringLiteral("--runs"), QStringLiteral("3")}, leagueCopy.path()).output);
        const Figures display = parseFigures(runProcess(benchProgram("pick-display-bench"), {copy, QStringLiteral("--runs"), runs}, leagueCopy.path()).output);

        // The program in a home of its own: a first start sets up the data area, the draft runs
        // in the second.
        QTemporaryDir home;
        runProcess(self, edition + QStringList{QStringLiteral("--child-start")}, home.path());
        setDraftType(findFile(home.path(), demo), sport, draftType);
        const ChildRun child = runProcess(self, edition + QStringList{QStringLiteral("--child-draft"), QStringLiteral("--runs"), runs}, home.path());
        const Figures program = parseFigures(child.output);
        for (auto it = program.begin(); it != program.end(); ++it)
            PrintMeasure(qPrintable(QString::fromLatin1(tag) + u'_' + it.key()), it.value(), "");

        for (const char* recalc : {"on", "off"}) {
            const QString headless = QStringLiteral("recalc_%1_").arg(QLatin1String(recalc));
            const QString mine = QStringLiteral("mock_recalc_%1_").arg(QLatin1String(recalc));
            const QString out = QString::fromLatin1(tag) + u'_' + mine;
            PrintMeasure(qPrintable(QString::fromLatin1(tag) + u'_' + headless + QStringLiteral("headless_draft")), mock.value(headless + QStringLiteral("draft")), "ms");
            printRatio(out + QStringLiteral("draft_to_headless"), program.value(mine + QStringLiteral("draft")), mock.value(headless + QStringLiteral("draft")));
            printRatio(out + QStringLiteral("value_refresh_to_headless"), program.value(mine + QStringLiteral("value_refresh_per_pick")), mock.value(headless + QStringLiteral("value_refresh_per_pick")));
            printRatio(out + QStringLiteral("window_refresh_to_headless"), program.value(mine + QStringLiteral("window_refresh_per_pick")), mock.value(headless + QStringLiteral("window_refresh_per_pick")));
        }
        // A single pick against the headless pick with the windows following (recalculation off)
        // and with the whole refresh (on).
        PrintMeasure(qPrintable(QString::fromLatin1(tag) + QStringLiteral("_headless_pick_with_windows")), display.value(QStringLiteral("pick_with_windows")), "ms");
        PrintMeasure(qPrintable(QString::fromLatin1(tag) + QStringLiteral("_headless_pick_whole_refresh")), display.value(QStringLiteral("pick_whole_refresh")), "ms");
        printRatio(QString::fromLatin1(tag) + QStringLiteral("_pick_recalc_off_to_headless"), program.value(QStringLiteral("pick_recalc_off_per_pick")), display.value(QStringLiteral("pick_with_windows")));
        printRatio(QString::fromLatin1(tag) + QStringLiteral("_pick_recalc_on_to_headless"), program.value(QStringLiteral("pick_recalc_on_per_pick")), display.value(QStringLiteral("pick_whole_refresh")));
        std::fflush(stdout);
    }

    // Start and end, side by side with the bare window, in a home whose data area is in place.
    QTemporaryDir home;
    runProcess(self, edition + QStringList{QStringLiteral("--child-start")}, home.path());
    std::vector<double> starts, bares, exits;
    for (int i = 0; i < std::max(3, args.runs / 4); ++i) {
        bares.push_back(runProcess(benchProgram("bare-window"), {}, home.path()).shownMs);
        const ChildRun start = runProcess(self, edition + QStringList{QStringLiteral("--child-start")}, home.path());
        starts.push_back(start.shownMs);
        exits.push_back(start.exitMs);
    }
    PrintMeasure("start_to_shown_window", Median(starts), "ms");
    PrintMeasure("bare_window_shown", Median(bares), "ms");
    PrintMeasure("start_to_bare_window_ratio", Median(starts) / Median(bares), "x (goal 1.5)");
    PrintMeasure("exit_to_process_gone", Median(exits), "ms (goal 500)");
    return 0;
}

}  // namespace

int main(int argc, char** argv)
{
    QStringList arguments;
    QString mode;
    bool startOnly = false;
    for (int i = 0; i < argc; ++i) {
        const QString argument = QString::fromLocal8Bit(argv[i]);
        if (argument.startsWith(QLatin1String("--child-")))
            mode = argument;
        else if (argument == QLatin1String("--start-only"))
            startOnly = true;
        else
            arguments << argument;
    }
    const BenchArguments args = BenchArguments::Parse(arguments, 20);
    if (!mode.isEmpty())
        return runChild(argv[0], args.baseball ? QStringLiteral("BB") : QStringLiteral("FB"), mode, args.runs);
    QCoreApplication app(argc, argv);
    return runParent(args, startOnly);
}
