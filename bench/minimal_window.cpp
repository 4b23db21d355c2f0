// The yardstick for drel's start-up: the smallest Qt Widgets program with a
// main window, a menu bar and a white client area. Its menu bar shows drel's
// menu titles in drel's font, so both programs load the CJK font before their
// first paint. Like drel, it ends right after its first paint when
// DREL_EXIT_AFTER_FIRST_PAINT is set.

#include "platform/dialog_units.h"

#include <QApplication>
#include <QFont>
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
    QFont font(QString::fromUtf16(kChineseFontFamily));
    font.setPointSize(QApplication::font().pointSize());
    QApplication::setFont(font);
    QMainWindow window;
    for (char const* title : { "文件(&F)", "编辑(&E)", "实验列表" })
        window.menuBar()->addMenu(QString::fromUtf8(title));
    window.setCentralWidget(new WhiteArea);
    window.resize(800, 600);
    window.show();
    return QApplication::exec();
}
