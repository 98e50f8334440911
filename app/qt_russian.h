// Qt's own texts in Russian, whatever language the machine is set to: the program is Russian,
// so the boxes' edit menus and the buttons of its dialogs are too. Read from Qt's translations
// (Debian's qt6-translations-l10n); where they are missing Qt's English stays.
//   QtRussian::Install(application) -> true; a box's menu then offers «В&ставить»
#pragma once

class QCoreApplication;

namespace torvilek {

struct QtRussian {
    // Loads the translations into a translator owned by the application and installs it.
    static bool Install(QCoreApplication& application);
};

}  // namespace torvilek
