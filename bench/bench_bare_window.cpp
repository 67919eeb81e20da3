// The baseline of the start-up benchmark: a bare Qt program that shows one
// QMainWindow, reports it on standard output and leaves.
#include <QApplication>
#include <QMainWindow>
#include <QTimer>

#include <cstdio>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QMainWindow window;
    window.resize(1280, 800);
    window.show();
    QTimer::singleShot(0, &app, [] {
        std::printf("ORVANE_SHOWN bare\n");
        std::fflush(stdout);
        QCoreApplication::exit(0);
    });
    return app.exec();
}
