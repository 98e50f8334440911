// The yardstick for the program's start-up: a plain Qt window that draws text and nothing of the
// program's own. It has the program's size and one label for each of the program's controls, at
// that control's place, in the program's face, with a caption of the same length as the
// control's, shown where the control is shown; whatever the program costs beyond it is its own.
#include <QApplication>
#include <QLabel>
#include <QScreen>
#include <QStyle>

#include "app/window/twip_scale.h"
#include "app/window/typeface.h"
#include "window/window_model.h"

namespace {

// As many letters as the caption has, so the same amount of text is shaped and drawn.
QString SameLength(const std::string& caption) {
    const qsizetype length = QString::fromStdString(caption).size();
    QString letters;
    for (qsizetype i = 0; i < length; ++i) {
        letters.append(QLatin1Char(static_cast<char>('a' + i % 26)));
    }
    return letters;
}

}  // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    const torvilek::Typeface typeface = torvilek::Typeface::Installed();
    QApplication::setFont(typeface.Standard());
    const torvilek::WindowModel model;

    QWidget window;
    window.setWindowTitle(QStringLiteral("Start-up reference"));
    const torvilek::TwipScale scale{static_cast<double>(window.logicalDpiX()),
                                    static_cast<double>(window.logicalDpiY())};
    window.resize(scale.X(model.GetForm().clientWidth), scale.Y(model.GetForm().clientHeight));
    for (const torvilek::Control& control : model.Controls()) {
        auto* label = new QLabel(SameLength(control.caption), &window);
        label->setFont(typeface.For(control.font));
        label->setGeometry(scale.X(control.left), scale.Y(control.top), scale.X(control.width),
                           scale.Y(control.height));
        label->setVisible(control.visible);
    }
    window.setGeometry(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, window.size(),
                                           window.screen()->availableGeometry()));
    window.show();
    return QApplication::exec();
}
