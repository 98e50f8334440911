// The yardstick for the program's start-up: an empty window of the program's size with as many
// plain child widgets as the program has controls, centred and shown the same way.
#include <QApplication>
#include <QScreen>
#include <QStyle>
#include <QWidget>
#include <cmath>

namespace {

// The program's client area in twips, and its number of controls.
constexpr int kWidthTwips = 3405;
constexpr int kHeightTwips = 3135;
constexpr int kChildren = 30;

int ToPixels(int twips, int dpi) {
    return static_cast<int>(std::lround(twips * dpi / 1440.0));
}

}  // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Start-up reference"));
    window.resize(ToPixels(kWidthTwips, window.logicalDpiX()),
                  ToPixels(kHeightTwips, window.logicalDpiY()));
    // A grid of small children over the client area, as the controls are spread over it.
    for (int i = 0; i < kChildren; ++i) {
        auto* child = new QWidget(&window);
        child->setGeometry((i % 5) * 40 + 20, (i / 5) * 30 + 10, 30, 20);
    }
    window.setGeometry(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, window.size(),
                                           window.screen()->availableGeometry()));
    window.show();
    return QApplication::exec();
}
