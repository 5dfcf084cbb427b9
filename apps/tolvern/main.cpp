#include <QApplication>
#include <QLabel>
#include <QMainWindow>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Quorvantel"));

    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Quorvantel %1 %2").arg(QStringLiteral(SPORT_CODE), QStringLiteral(SEASON)));
    window.setCentralWidget(new QLabel(QStringLiteral("Quorvantel")));
    window.resize(1024, 700);
    window.show();
    return QApplication::exec();
}
