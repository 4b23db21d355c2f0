// The yardstick for drel's start-up: the smallest Qt Widgets program with a
// main window, a menu bar and a white client area. Like drel, it ends right
// after its first paint when DREL_EXIT_AFTER_FIRST_PAINT is set.

#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QPainter>
#include <QTimer>
#include <QWidget>

namespace {

class WhiteArea : public QWidget {
protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter(this).fillRect(rect(), Qt::white);
        if (qEnvironmentVariableIsSet("DREL_EXIT_AFTER_FIRST_PAINT"))
            QTimer::singleShot(0, qApp, &QCoreApplication::quit);
    }
};

}

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QMainWindow window;
    window.menuBar()->addMenu(QStringLiteral("File"));
    window.setCentralWidget(new WhiteArea);
    window.resize(800, 600);
    window.show();
    return QApplication::exec();
}
