#include "solution_printer.h"

#include <QLabel>
#include <QLineEdit>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <algorithm>

#include "line_widget.h"
#include "parabola_graph.h"
#include "text_ink.h"

namespace torvilek {

namespace {

QRect InWindow(const QWidget& window, const QWidget& widget) {
    return QRect(widget.mapTo(&window, QPoint(0, 0)), widget.size());
}

// What the page shows of the window: its texts, lines, boxes and graphs, not its button.
bool Printed(const QWidget& window, const QWidget& widget) {
    if (!widget.isVisibleTo(&window)) {
        return false;
    }
    if (const auto* label = qobject_cast<const QLabel*>(&widget)) {
        return !label->text().isEmpty();
    }
    return qobject_cast<const QLineEdit*>(&widget) != nullptr ||
           qobject_cast<const ParabolaGraph*>(&widget) != nullptr ||
           qobject_cast<const LineWidget*>(&widget) != nullptr;
}

}  // namespace

SolutionPrinter::SolutionPrinter(QWidget& window, double zoom) : window_(window), zoom_(zoom) {}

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

QTransform SolutionPrinter::PrintTo(QPrinter& printer) const {
    QPainter painter(&printer);
    const QRect content = Content();
    const QRectF page = printer.pageLayout().paintRectPixels(printer.resolution());
    // The window's normal size, as large as the screen shows it, times kLargest at most.
    const double natural = printer.resolution() / (window_.logicalDpiX() * zoom_);
    const double scale = std::min(
        {kLargest * natural, page.width() / content.width(), page.height() / content.height()});
    QTransform transform;
    transform.scale(scale, scale);
    transform.translate(-content.left(), -content.top());
    painter.fillRect(QRectF(QPointF(0, 0), page.size()), Qt::white);
    painter.setTransform(transform);
    Paint(painter, content);
    return transform;
}

QRect SolutionPrinter::Content() const {
    QRect content;
    for (const QWidget* widget : window_.findChildren<QWidget*>()) {
        if (Printed(window_, *widget)) {
            content |= InWindow(window_, *widget);
        }
    }
    return content.isEmpty() ? window_.rect() : content;
}

void SolutionPrinter::Paint(QPainter& painter, const QRect& content) const {
    const ParabolaGraph::Colours paper = ParabolaGraph::OnPaper();
    painter.setClipRect(content);
    for (const QWidget* widget : window_.findChildren<QWidget*>()) {
        if (!Printed(window_, *widget)) {
            continue;
        }
        const QRect place = InWindow(window_, *widget);
        painter.setPen(paper.text);
        painter.setBrush(Qt::NoBrush);
        if (const auto* graph = qobject_cast<const ParabolaGraph*>(widget)) {
            graph->Render(painter, place, paper);
        } else if (const auto* label = qobject_cast<const QLabel*>(widget)) {
            painter.setFont(PixelFont(label->font()));
            painter.drawText(place, static_cast<int>(label->alignment()) | Qt::TextDontClip,
                             label->text());
        } else if (const auto* box = qobject_cast<const QLineEdit*>(widget)) {
            painter.setFont(PixelFont(box->font()));
            painter.drawRect(QRectF(place).adjusted(0.5, 0.5, -0.5, -0.5));
            const QRect inside = place.adjusted(2, 0, -2, 0);
            const QString shown = QFontMetrics(painter.font())
                                      .elidedText(box->text(), Qt::ElideRight, inside.width());
            painter.drawText(inside, static_cast<int>(box->alignment()), shown);
        } else {
            painter.fillRect(place, paper.text);  // a line fills the box it spans
        }
    }
}

}  // namespace torvilek
