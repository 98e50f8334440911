// Qt's own texts in Russian, whatever language the machine is set to: the program is Russian,
// so the boxes' edit menus and the buttons of its dialogs are too. Read from Qt's translations
// (Debian's qt6-translations-l10n); where they are missing Qt's English stays. The file is read
// when Qt first asks for a text, at a box's first menu or the first dialog, not at start: the
// window shows none of Qt's own texts.
//   QtRussian::Install(application) -> true; a box's menu then offers «В&ставить»
#pragma once

class QCoreApplication;

namespace torvilek {

struct QtRussian {
    // Installs a translator owned by the application that loads the translations on its first
    // use; false, and nothing installed, when they are not on the machine.
    static bool Install(QCoreApplication& application);
};

}  // namespace torvilek
