// The comparison point: a bare Qt window of the same size and place, with a
// menu bar, to its first frame.
#include "FirstFrame.h"

#include <QMainWindow>
#include <QMenuBar>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    window.menuBar()->addMenu(QStringLiteral("File"));
    window.setCentralWidget(new QWidget);
    window.setFixedSize(1340, 736);
    window.move(118, 136);
    window.show();
    QuitAfterFirstFrame quit(window);
    return app.exec();
}
