// SPDX-License-Identifier: MIT
// A bare Qt Widgets window holding one button, maximized: the floor against
// which the program's start-up is measured from outside the process.
#include <QApplication>
#include <QPushButton>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    QWidget window;
    QPushButton button(QStringLiteral("OK"), &window);
    window.showMaximized();
    return application.exec();
}
