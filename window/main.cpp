// SPDX-License-Identifier: MIT
#include "font_configuration.h"
#include "main_form.h"
#include "qt_translation.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    auto font_configuration = load_font_configuration();
    QApplication application(argc, argv);
    install_qt_italian_translation(application);
    // Before the window looks up its first font: the configuration is then
    // built once, not a second time by Qt while the thread is still at it.
    font_configuration.join();
    Main_form form;
    form.showMaximized();
    return application.exec();
}
