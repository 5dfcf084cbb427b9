/*
 * Measures how much the league backup costs beyond the bare copying of its files. A temporary
 * home, settings held in memory and generated leagues give it a data area of its own. The file
 * list is collected once the leagues exist, then backup and plain copy take turns, and the medians
 * and their ratio are printed.
 */
#include "bench/support/BenchArguments.h"
#include "bench/support/BenchMeasures.h"
#include "collections/DicComponent.h"
#include "common/AppDefaultsClass.h"
#include "common/Edition.h"
#include "common/MemorySettingsStore.h"
#include "common/ProgramGlobals.h"
#include "common/SettingsStore.h"
#include "shell/LeagueBackup.h"
#include "shell/MainModule.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <cstdio>
#include <vector>

namespace {

// The files the backup copies, found the way it finds them.
QStringList backedUpFiles()
{
    const AppDefaultsClass& defaults = AppDefaults();
    QStringList files = {defaults.SharedDBFileName(), gDataFolder + u'/' + defaults.baseCustomDbName(),
                         defaults.CustomFGFileName()};
    for (const QString& league : QDir(gLeaguesFolder).entryList({QStringLiteral("*-f.mdb")}, QDir::Files)) {
        files << gLeaguesFolder + u'/' + league;
        // Taking six characters off removes "-f.mdb", so League01-f.mdb leads to the board file
        // League01-FBdr.fg.
        files << gLeaguesFolder + u'/' + league.chopped(6) + QStringLiteral("-FBdr.fg");
    }
    return files;
}

double backupOnce(const QString& folder)
{
    QElapsedTimer clock;
    clock.start();
    const LeagueBackup::Outcome outcome = LeagueBackup::CopyLeagues(folder);
    const double ms = double(clock.nsecsElapsed()) / 1e6;
    // The expected 21 are the 20 leagues generated in main and one more. A different count or a
    // file not copied is only reported on stderr; the time is still returned and enters the
    // median.
    if (outcome.leagues != 21 || !outcome.notCopied.isEmpty())
        std::fprintf(stderr, "backup copied %d leagues\n", outcome.leagues);
    return ms;
}

double plainCopyOnce(const QStringList& files, const QString& folder)
{
    QElapsedTimer clock;
    clock.start();
    for (const QString& file : files) {
        const QString target = folder + u'/' + QFileInfo(file).fileName();
        // QFile::copy does not overwrite an existing file. Without the removal, each run after the
        // first would fail at once and look very fast.
        QFile::remove(target);
        QFile::copy(file, target);
    }
    return double(clock.nsecsElapsed()) / 1e6;
}

}  // namespace

// backup-bench [--runs N]: the backup of the demo data folder with 20 named league copies against
// plain QFile::copy of the same files, in the same run, each into a folder of its own.
int main(int argc, char* argv[])
{
    QTemporaryDir home;
    // HOME is changed before the application object and the data area are set up, so paths derived
    // from it lead into the temporary directory, which is deleted at the end.
    qputenv("HOME", home.path().toLocal8Bit());
    QCoreApplication app(argc, argv);
    const int runs = BenchArguments::Parse(app.arguments(), 10).runs;

    MemorySettingsStore settings;
    SetSettingsStore(&settings);
    kv::DicComponent::SetFolder(QStringLiteral(TOLVERN_BIN_DIR));
    Edition::Set(QStringLiteral("FB"), 2016);
    if (!MainModule::InitDataArea(QStringLiteral(TOLVERN_BIN_DIR)))
        return 1;
    const auto writeBoard = [](const QString& path) {
        QFile board(path);
        // The content is 20000 filler bytes, since the board files are only copied here and need a
        // size, not a meaning.
        if (board.open(QIODevice::WriteOnly))
            board.write(QByteArray(20000, 'b'));
    };
    writeBoard(AppDefaults().CustomFGFileName());
    for (int i = 1; i <= 20; ++i) {
        // The number is padded to two digits, giving League01 to League20.
        const QString name = gLeaguesFolder + QStringLiteral("/League%1").arg(i, 2, 10, QChar(u'0'));
        QFile::copy(gDataFolder + u'/' + AppDefaults().baseCustomDbName(), name + QStringLiteral("-f.mdb"));
        writeBoard(name + QStringLiteral("-FBdr.fg"));
    }
    // The list must be taken after the leagues are written, because it comes from a directory
    // listing. The 20 generated leagues add 40 names to the three fixed ones.
    const QStringList files = backedUpFiles();
    qint64 bytes = 0;
    for (const QString& file : files)
        bytes += QFileInfo(file).size();

    QTemporaryDir backupFolder;
    QTemporaryDir copyFolder;
    std::vector<double> backup, plain;
    for (int run = 0; run < runs; ++run) {
        // The two kinds of copy alternate, so a slow spell of the disk or machine tends to touch
        // both and distort the ratio less.
        backup.push_back(backupOnce(backupFolder.path()));
        plain.push_back(plainCopyOnce(files, copyFolder.path()));
    }
    const double b = Median(backup);
    const double p = Median(plain);
    PrintMeasure("files", double(files.size()), "files");
    PrintMeasure("files_size", double(bytes) / 1e6, "MB");
    PrintMeasure("backup", b, "ms");
    PrintMeasure("plain_copy", p, "ms");
    PrintMeasure("backup_to_plain_copy", b / p, "x");
    SetSettingsStore(nullptr);
    return 0;
}
