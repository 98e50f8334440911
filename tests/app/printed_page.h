// The text of the page a window prints, as a PDF reader extracts it with its blanks made single:
// what a test looks for on paper. Empty when the page could not be read.
#pragma once

#include <QPrinter>
#include <QProcess>
#include <QString>
#include <QTemporaryDir>

#include "app/output/solution_printer.h"
#include "app/window/main_window.h"

inline QString PrintedText(torvilek::MainWindow& window) {
    QTemporaryDir folder;
    if (!folder.isValid()) {
        return {};
    }
    QPrinter printer(QPrinter::HighResolution);
    torvilek::SolutionPrinter::SetUp(printer);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(folder.filePath("page.pdf"));
    window.PrintTo(printer);
    QProcess text;
    text.start("pdftotext", {printer.outputFileName(), "-"});
    if (!text.waitForFinished(30000) || text.exitCode() != 0) {
        return {};
    }
    return QString::fromUtf8(text.readAllStandardOutput()).simplified();
}
