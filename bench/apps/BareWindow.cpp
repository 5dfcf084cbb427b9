#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>

#include <cstdio>

// A main window with a File menu, shown once and closed: the least a Qt program linked with the
// editions' libraries does before its window is up. It prints "shown" when the window has painted.
int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QMainWindow window;
    window.menuBar()->addMenu(QStringLiteral("&File"))->addAction(QStringLiteral("&Exit"));
    window.resize(1000, 650);
    window.show();
    QApplication::processEvents();
    std::printf("shown\n");
    std::fflush(stdout);
    return 0;
}
