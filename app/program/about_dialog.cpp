#include "app/program/about_dialog.h"

#include <QApplication>
#include <QEvent>
#include <QPixmap>
#include <algorithm>
#include <cmath>

#include "app/icon/icon_picture.h"
#include "app/program/program_info.h"

namespace torvilek {

AboutDialog::AboutDialog(const QString& name, const QString& credit, QWidget* parent)
    : QMessageBox(parent) {
    setObjectName(QStringLiteral("AboutDialog"));
    // A window of its own takes the main window's font, and so its zoom, only when asked to.
    setAttribute(Qt::WA_WindowPropagation);
    setWindowTitle(QStringLiteral("О программе"));
    setTextFormat(Qt::PlainText);
    setText(QStringList{name + ' ' + QString::fromUtf8(ProgramInfo::kVersion),
                        QString::fromUtf8(ProgramInfo::kSummary) + '.',
                        "Лицензия: " + QString::fromUtf8(ProgramInfo::kLicence), credit}
                .join('\n'));
    setStandardButtons(QMessageBox::Close);
    FitIcon();
}

void AboutDialog::changeEvent(QEvent* event) {
    QMessageBox::changeEvent(event);
    if (event->type() == QEvent::FontChange) {
        FitIcon();
    }
}

// The icon grows with the dialog's font beyond the program's own, as the window's zoom makes
// it: drawn anew at its size, it stays sharp where the icon file holds nothing so large.
void AboutDialog::FitIcon() {
    const double own = QApplication::font().pointSizeF();
    const double zoom = own > 0 && font().pointSizeF() > 0 ? font().pointSizeF() / own : 1.0;
    const double side = std::max(1.0, zoom) * kIconSize;
    // In the screen's own pixels, as a desktop scaled by a factor shows it.
    const qreal ratio = devicePixelRatioF();
    QPixmap icon =
        QPixmap::fromImage(IconPicture::Draw(static_cast<int>(std::lround(side * ratio))));
    icon.setDevicePixelRatio(ratio);
    setIconPixmap(icon);
}

}  // namespace torvilek
