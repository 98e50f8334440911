// The print module: Qt's print dialog and printer, for the window's PrintJob.
#include <QPrintDialog>
#include <QPrinter>
#include <QtGlobal>
#include <type_traits>

#include "app/output/print_job.h"

extern "C" Q_DECL_EXPORT void torvilek_print(QWidget* window, const torvilek::PrintJob& job) {
    QPrinter printer(QPrinter::HighResolution);
    job.setUp(printer, job.context);
    // Black on white: a colour printer need not mix its black from colours.
    printer.setColorMode(QPrinter::GrayScale);
    printer.setDocName(window->windowTitle());
    QPrintDialog dialog(&printer, window);
    dialog.setWindowTitle(QStringLiteral("Печать"));
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
    if (dialog.exec() == QDialog::Accepted) {
        job.print(printer, job.context);
    }
}

// The function the window resolves has the type it expects.
static_assert(std::is_same_v<decltype(&torvilek_print), torvilek::PrintEntry>);
