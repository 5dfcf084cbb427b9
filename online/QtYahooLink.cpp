#include "online/QtYahooLink.h"

#include "common/frmMsgBox.h"
#include "online/LeagueImport.h"
#include "online/YahooUnlink.h"
#include "shell/CommandRegistry.h"
#include "shell/HeldWork.h"

#include <QApplication>

namespace {

// The ids of the link command of the Online menu and of the unlink command, which no menu
// carries.
constexpr int kLinkCommand = 301;
constexpr int kUnlinkCommand = 302;

constexpr int kFirstTick = 1000;

QString showYahooDialog(const QString& title, const QString& message)
{
    frmMsgBox box(QApplication::activeWindow());
    return box.DisplayYahooDialog(title, message);
}

}  // namespace

QtYahooLink::QtYahooLink(ProcessStarter& processes, const QString& programFolder, QObject* parent)
    : QObject(parent), poll_(&Comm::ImportLeague), start_(processes, programFolder, &showYahooDialog)
{
    commTimer_.setSingleShot(true);
    // A poll imports picks into the league: one due during a long operation, or while the league
    // is closed, waits for its end.
    connect(&commTimer_, &QTimer::timeout, this, [this] {
        HeldWork::Run(this, [this] { commTimer_Timer(); }, HeldWork::Waiting::Once, HeldWork::Needs::League);
    });
}

QtYahooLink::~QtYahooLink()
{
    HeldWork::Forget(this);
}

void QtYahooLink::Register(ProcessStarter* processes)
{
    auto* link = new QtYahooLink(*processes, QCoreApplication::applicationDirPath(), QCoreApplication::instance());
    CommandRegistry::Register(kLinkCommand, [link](CommandControl&) { link->mnuYahooConnect_Click(); });
    CommandRegistry::Register(kUnlinkCommand, [link](CommandControl&) { link->mnuYahooDisConnect_Click(); });
}

void QtYahooLink::mnuYahooConnect_Click()
{
    if (start_.mnuYahooConnect_Click(poll_))
        commTimer_.start(kFirstTick);
}

void QtYahooLink::mnuYahooDisConnect_Click()
{
    Comm::UnlinkFromYahoo([this] {
        commTimer_.stop();
        HeldWork::Forget(this);
    });
}

void QtYahooLink::commTimer_Timer()
{
    const int next = poll_.Tick();
    if (next > 0)
        commTimer_.start(next);
}
