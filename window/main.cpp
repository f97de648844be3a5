// SPDX-License-Identifier: MIT
#include "main_form.h"
#include "qt_translation.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    install_qt_italian_translation(application);
    Main_form form;
    form.showMaximized();
    return application.exec();
}
