// SPDX-License-Identifier: MIT
#include "font_configuration.h"
#include "main_form.h"
#include "qt_translation.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    const auto font_configuration = load_font_configuration();
    QApplication application(argc, argv);
    install_qt_italian_translation(application);
    Main_form form;
    form.showMaximized();
    return application.exec();
}
