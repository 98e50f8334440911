// The program: reads its command line, then builds the window model, shows the window centred
// and runs until it is closed.
#include <QApplication>
#include <QIcon>
#include <QLocale>
#include <cstdio>
#include <span>
#include <sstream>

#include "app/program/command_line.h"
#include "app/program/display_check.h"
#include "app/program/qt_russian.h"
#include "app/window/main_window.h"
#include "app/window/typeface.h"
#include "window/window_model.h"

int main(int argc, char** argv) {
    torvilek::WindowModel model;
    // Before the application, which needs a display: --help and --version answer without one.
    // The standard streams and their locales only when there is something to read: set up at
    // start they would cost the window 0.3 MiB.
    if (argc > 1) {
        const std::span<const char* const> arguments(argv + 1, static_cast<std::size_t>(argc - 1));
        std::ostringstream out;
        std::ostringstream err;
        const auto status =
            torvilek::CommandLine::Handle(arguments, model.GetForm().caption, out, err);
        std::fputs(out.str().c_str(), stdout);
        std::fputs(err.str().c_str(), stderr);
        if (status) {
            return *status;
        }
    }

    // The X11 window class, so that a dock matches the window to the menu entry's StartupWMClass.
    QCoreApplication::setApplicationName(QStringLiteral(TORVILEK_APP_ID));
    // Without a display Qt would abort in English: the program says so in Russian, status 1.
    torvilek::DisplayCheck displayCheck;
    QApplication application(argc, argv);
    displayCheck.Passed();
    // Lets a Wayland desktop match the window to its menu entry and icon.
    QGuiApplication::setDesktopFileName(QStringLiteral(TORVILEK_APP_ID));
    torvilek::QtRussian::Install(application);
    const QIcon icon(QStringLiteral(":/torvilek.ico"));
    QApplication::setWindowIcon(icon);

    const auto separator = QLocale::system().decimalPoint() == QStringLiteral(",")
                               ? torvilek::DecimalSeparator::Comma
                               : torvilek::DecimalSeparator::Point;
    const torvilek::Typeface typeface = torvilek::Typeface::Installed();
    // The window's face for the whole program, so the toolkit never loads a default face too.
    QApplication::setFont(typeface.Standard());
    torvilek::MainWindow window(model, separator, typeface);
    window.ShowCentred();
    return QApplication::exec();
}
