#include "app/program/about_dialog.h"

#include <QApplication>
#include <QIcon>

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
    constexpr int kIconSize = 48;
    setIconPixmap(QApplication::windowIcon().pixmap(kIconSize));
    setStandardButtons(QMessageBox::Close);
}

}  // namespace torvilek
