/*
 * Finds the print module in the program's own directory and calls its entry, or warns and returns.
 */
#include "app/output/print_loader.h"

#include <QCoreApplication>
#include <QLibrary>
#include <QMessageBox>

namespace torvilek {

void PrintLoader::Show(QWidget* window, const PrintJob& job) {
    // Kept loaded once loaded: QLibrary unloads only when asked to.
    QLibrary module(QCoreApplication::applicationDirPath() +
                    QStringLiteral("/" TORVILEK_PRINT_MODULE));
    // resolve() loads the library on demand; null means either that it did not load or that it
    // lacks the entry.
    const auto print = reinterpret_cast<PrintEntry>(module.resolve(kPrintEntry));
    if (print == nullptr) {
        QMessageBox::warning(window, QStringLiteral("Печать"),
                             QStringLiteral("Печать недоступна: не загружается модуль печати %1.")
                                 .arg(module.fileName()));
        return;
    }
    print(window, job);
}

}  // namespace torvilek
