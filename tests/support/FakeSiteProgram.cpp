#include "support/FakeSite.h"

#include <QCoreApplication>
#include <QTextStream>

// The fake site for checks by hand: fakesite <folder> [<port>] serves the folder's files.
int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    QTextStream err(stderr);
    if (args.size() < 2 || args.size() > 3) {
        err << "usage: fakesite <folder> [<port>]\n";
        return 2;
    }
    FakeSite site;
    site.serveFolder(args[1]);
    if (!site.start(quint16(args.value(2, QStringLiteral("0")).toUInt()))) {
        err << "fakesite: cannot listen on 127.0.0.1\n";
        return 1;
    }
    QTextStream(stdout) << site.url() << Qt::endl;
    return QCoreApplication::exec();
}
