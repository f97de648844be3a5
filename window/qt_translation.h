// SPDX-License-Identifier: MIT
#pragma once

class QCoreApplication;

// Qt's own texts (the fields' context menus, the buttons of the message box)
// in Italian, the window's language, whatever the user's locale. Without
// Qt's translation files installed they stay English.
void install_qt_italian_translation(QCoreApplication &application);
