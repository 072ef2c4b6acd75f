// The smallest program with the main window's shape: a frame holding an MDI area of the same
// size. Its start-up time and memory are the floor against which Dorvel32's are measured.

#include <QApplication>
#include <QMainWindow>
#include <QMdiArea>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QMainWindow frame;
    frame.setWindowTitle(QStringLiteral("Plancher"));
    auto* area = new QMdiArea(&frame);
    frame.setCentralWidget(area);
    frame.resize(634, 472);
    frame.show();
    return app.exec();
}
