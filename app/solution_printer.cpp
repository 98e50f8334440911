#include "solution_printer.h"

#include <QAbstractButton>
#include <QLabel>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPicture>
#include <QPrintDialog>
#include <QPrinter>
#include <algorithm>

#include "focus_aside.h"
#include "solution_ink.h"

namespace torvilek {

namespace {

// While it lives the window and the solution's ink have the page's colours.
class PaperColours {
  public:
    PaperColours(QWidget& window, const SolutionInk& ink)
        : window_(window), ink_(ink), screen_(window.palette()) {
        window_.setPalette(QPalette(Qt::black, Qt::white));
        ink_.ApplyPaper();
    }
    ~PaperColours() {
        // A palette the window only inherited is inherited again.
        window_.setPalette(screen_);
        // Has to come after the palette is back, because the ink is taken from the palette the
        // window has at this moment.
        ink_.Apply(window_.palette());
    }
    PaperColours(const PaperColours&) = delete;
    PaperColours& operator=(const PaperColours&) = delete;

  private:
    QWidget& window_;
    const SolutionInk& ink_;
    QPalette screen_;
};

}  // namespace

SolutionPrinter::SolutionPrinter(QWidget& window, const SolutionInk& ink, double zoom)
    : window_(window), ink_(ink), zoom_(zoom) {}

void SolutionPrinter::SetUp(QPrinter& printer) {
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setPageOrientation(QPageLayout::Portrait);
    printer.setPageMargins(
        QMarginsF(kMarginMillimetres, kMarginMillimetres, kMarginMillimetres, kMarginMillimetres),
        QPageLayout::Millimeter);
    printer.setColorMode(QPrinter::GrayScale);
    printer.setDocName(QStringLiteral("Торвилек"));
}

void SolutionPrinter::Print() {
    QPrinter printer(QPrinter::HighResolution);
    SetUp(printer);
    QPrintDialog dialog(&printer, &window_);
    dialog.setWindowTitle(QStringLiteral("Печать"));
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
    if (dialog.exec() == QDialog::Accepted) {
        PrintTo(printer);
    }
}

QTransform SolutionPrinter::PrintTo(QPrinter& printer) {
    const QList<QWidget*> parts = Parts();
    const QRect content = Content(parts);
    const QRectF page = printer.pageLayout().paintRectPixels(printer.resolution());
    // The window's normal size, as large as the screen shows it, times kLargest at most.
    const double natural = printer.resolution() / (window_.logicalDpiX() * zoom_);
    const double scale = std::min(
        {kLargest * natural, page.width() / content.width(), page.height() / content.height()});
    QPainter painter(&printer);
    painter.fillRect(QRectF(QPointF(0, 0), page.size()), Qt::white);
    painter.setViewport(0, 0, static_cast<int>(content.width() * scale),
                        static_cast<int>(content.height() * scale));
    // A recording plays back enlarged by the printer's resolution over the screen's.
    const QPicture picture = Recorded(parts);
    const double played = static_cast<double>(printer.logicalDpiX()) / picture.logicalDpiX();
    const QTransform playback = QTransform::fromScale(played, played);
    painter.setWindow(playback.mapRect(content));
    painter.drawPicture(0, 0, picture);
    return playback * painter.combinedTransform();
}

// Recorded, not painted onto the printer straight away: Qt paints a widget for a printer into a
// bitmap at the screen's resolution, a recording keeps the drawing's lines and texts.
QPicture SolutionPrinter::Recorded(const QList<QWidget*>& parts) const {
    QPicture picture;
    const PaperColours paper(window_, ink_);
    const FocusAside aside(window_);
    QPainter painter(&picture);
    for (QWidget* part : parts) {
        part->render(&painter, part->pos(), QRegion(), QWidget::DrawChildren);
    }
    return picture;
}

QList<QWidget*> SolutionPrinter::Parts() const {
    QList<QWidget*> parts;
    for (QWidget* widget : window_.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        const auto* label = qobject_cast<const QLabel*>(widget);
        const bool empty = label != nullptr && label->text().isEmpty();
        if (widget->isVisibleTo(&window_) && !widget->isWindow() && !empty &&
            qobject_cast<QAbstractButton*>(widget) == nullptr) {
            parts.append(widget);
        }
    }
    return parts;
}

QRect SolutionPrinter::Content(const QList<QWidget*>& parts) {
    QRect content;
    for (const QWidget* part : parts) {
        content |= part->geometry();
    }
    return content;
}

}  // namespace torvilek
