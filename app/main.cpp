// The program: builds the window model, shows the window centred and runs until it is closed.
#include <QApplication>
#include <QIcon>
#include <QLocale>

#include "main_window.h"
#include "typeface.h"
#include "window_model.h"

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    // Lets a Wayland desktop match the window to its menu entry and icon.
    QGuiApplication::setDesktopFileName(QStringLiteral(TORVILEK_APP_ID));
    const QIcon icon(QStringLiteral(":/torvilek.ico"));
    QApplication::setWindowIcon(icon);

    const auto separator = QLocale::system().decimalPoint() == QStringLiteral(",")
                               ? torvilek::DecimalSeparator::Comma
                               : torvilek::DecimalSeparator::Point;
    torvilek::WindowModel model;
    const torvilek::Typeface typeface = torvilek::Typeface::Installed();
    // The window's face for the whole program, so the toolkit never loads a default face too.
    QApplication::setFont(typeface.Standard());
    torvilek::MainWindow window(model, separator, typeface);
    window.ShowCentred();
    return QApplication::exec();
}
