#include "app/output/solution_printer.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPageLayout>
#include <QPageSize>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPicture>
#include <QScrollArea>
#include <algorithm>
#include <numeric>
#include <utility>

#include "app/ink/solution_ink.h"
#include "app/output/print_job.h"
#include "app/output/print_loader.h"
#include "app/window/focus_aside.h"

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

SolutionPrinter::SolutionPrinter(QWidget& window, const SolutionInk& ink, double zoom,
                                 Solved solved)
    : window_(window), ink_(ink), zoom_(zoom), solved_(std::move(solved)) {}

void SolutionPrinter::SetUp(QPagedPaintDevice& printer) {
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setPageOrientation(QPageLayout::Portrait);
    printer.setPageMargins(
        QMarginsF(kMarginMillimetres, kMarginMillimetres, kMarginMillimetres, kMarginMillimetres),
        QPageLayout::Millimeter);
}

// The dialog is modal: the page painted once it is accepted is this one.
void SolutionPrinter::Print() {
    const PrintJob job{[](QPagedPaintDevice& printer, void*) { SetUp(printer); },
                       [](QPagedPaintDevice& printer, void* page) {
                           static_cast<SolutionPrinter*>(page)->PrintTo(printer);
                       },
                       this};
    PrintLoader::Show(&window_, job);
}

SolutionPrinter::Page SolutionPrinter::PrintTo(QPagedPaintDevice& printer) {
    const Layout layout = LaidOut(Parts());
    const QRect content = layout.content;
    const int resolution = printer.logicalDpiX();
    const QRectF page = printer.pageLayout().paintRectPixels(resolution);
    // The window's normal size, as large as the screen shows it, times kLargest at most.
    const double natural = resolution / (window_.logicalDpiX() * zoom_);
    const double scale = std::min(
        {kLargest * natural, page.width() / content.width(), page.height() / content.height()});
    QPainter painter(&printer);
    painter.fillRect(QRectF(QPointF(0, 0), page.size()), Qt::white);
    painter.setViewport(0, 0, static_cast<int>(content.width() * scale),
                        static_cast<int>(content.height() * scale));
    // A recording plays back enlarged by the printer's resolution over the screen's.
    const QPicture picture = Recorded(layout);
    const double played = static_cast<double>(resolution) / picture.logicalDpiX();
    const QTransform playback = QTransform::fromScale(played, played);
    painter.setWindow(playback.mapRect(content));
    painter.drawPicture(0, 0, picture);

    Page printed;
    printed.window_ = &window_;
    for (const auto& [part, place] : layout.parts) {
        printed.moved_.insert(part, place);
    }
    for (qsizetype i = 0; i < layout.boxes.size(); ++i) {
        printed.moved_.insert(solved_.boxes[i].box, layout.boxes[i]);
    }
    printed.placed_ = playback * painter.combinedTransform();
    return printed;
}

QRectF SolutionPrinter::Page::Where(const QWidget& widget) const {
    const QWidget* part = &widget;
    while (!moved_.contains(part) && part->parentWidget() != window_) {
        part = part->parentWidget();
        Q_ASSERT(part != nullptr);  // a widget of the window
    }
    const QRect place = moved_.value(part);
    const QPoint at = widget.mapTo(part, QPoint(0, 0)) + place.topLeft();
    return placed_.mapRect(QRectF(at, part == &widget ? place.size() : widget.size()));
}

SolutionPrinter::Layout SolutionPrinter::LaidOut(const QList<QWidget*>& parts) const {
    Layout layout;
    QRect row;   // the boxes and their labels, as the window has them
    QRect rest;  // the other parts
    QList<const QWidget*> labels;
    for (const SolvedBox& solved : solved_.boxes) {
        row |= solved.box->geometry() | solved.label->geometry();
        labels.append(solved.label);
    }
    for (const QWidget* part : parts) {
        if (!labels.contains(part)) {
            rest |= Unscrolled(part);
        }
    }
    // Along the row, each box and the label after it move by what the boxes before it grew.
    const QList<int> widths = BoxWidths(std::max(rest.right(), row.right()));
    QHash<const QWidget*, int> along;
    int shift = 0;
    int taller = 0;
    for (qsizetype i = 0; i < solved_.boxes.size(); ++i) {
        const SolvedBox& solved = solved_.boxes[i];
        along.insert(solved.label, shift);
        const QRect box(solved.box->pos() + QPoint(shift, 0),
                        QSize(widths[i], solved.WholeHeight(widths[i])));
        layout.boxes.append(box);
        shift += box.width() - solved.box->width();
        taller = std::max(taller, box.height() - solved.box->height());
    }
    for (QWidget* part : parts) {
        const QRect unscrolled = Unscrolled(part);
        const QPoint by = labels.contains(part)           ? QPoint(along.value(part), 0)
                          : unscrolled.y() > row.bottom() ? QPoint(0, taller)
                                                          : QPoint(0, 0);
        layout.parts.append({part, unscrolled.translated(by)});
    }

    QRect placed;
    for (const auto& [part, place] : layout.parts) {
        placed |= place;
    }
    for (const QRect& box : layout.boxes) {
        placed |= box;
    }
    if (!solved_.equation.isEmpty()) {
        // Over the rest as wide as it, half a line above it.
        const QFontMetrics metrics(solved_.font);
        layout.equation =
            metrics.boundingRect(QRect(placed.left(), placed.top(), placed.width(), 0),
                                 Qt::AlignLeft | Qt::TextWordWrap, solved_.equation);
        const int drop = layout.equation.height() + metrics.height() / 2;
        for (auto& [part, place] : layout.parts) {
            place.translate(0, drop);
        }
        for (QRect& box : layout.boxes) {
            box.translate(0, drop);
        }
        placed.translate(0, drop);
    }
    layout.content = placed | layout.equation;
    return layout;
}

QRect SolutionPrinter::Unscrolled(const QWidget* part) const {
    if (part->parentWidget() == &window_) {
        return part->geometry();
    }
    // In a scroll area's viewport, at the viewport's corner as if scrolled to the top.
    return QRect(part->parentWidget()->mapTo(&window_, QPoint(0, 0)), part->size());
}

QList<int> SolutionPrinter::BoxWidths(int right) const {
    QList<int> widths;
    int own = 0;     // the boxes' widths on the window
    int wanted = 0;  // for their whole texts
    int rowRight = 0;
    for (const SolvedBox& solved : solved_.boxes) {
        widths.append(solved.WholeWidth());
        own += solved.box->width();
        wanted += widths.back();
        rowRight = std::max(rowRight, solved.box->geometry().right());
    }
    if (rowRight + wanted - own <= right) {
        return widths;
    }
    // The narrow boxes keep their widths, the wider share what is left alike.
    QList<qsizetype> narrowFirst(widths.size());
    std::iota(narrowFirst.begin(), narrowFirst.end(), 0);
    std::sort(narrowFirst.begin(), narrowFirst.end(),
              [&](qsizetype i, qsizetype j) { return widths[i] < widths[j]; });
    int room = own + right - rowRight;
    for (qsizetype k = 0; k < narrowFirst.size(); ++k) {
        const qsizetype i = narrowFirst[k];
        const int share = room / static_cast<int>(narrowFirst.size() - k);
        widths[i] = std::max(std::min(widths[i], share), solved_.boxes[i].box->width());
        room -= widths[i];
    }
    return widths;
}

// Recorded, not painted onto the printer straight away: Qt paints a widget for a printer into a
// bitmap at the screen's resolution, a recording keeps the drawing's lines and texts.
QPicture SolutionPrinter::Recorded(const Layout& layout) const {
    QPicture picture;
    const PaperColours paper(window_, ink_);
    const FocusAside aside(window_);
    QPainter painter(&picture);
    if (!solved_.equation.isEmpty()) {
        painter.setFont(solved_.font);
        painter.setPen(Qt::black);
        painter.drawText(layout.equation, Qt::AlignLeft | Qt::TextWordWrap, solved_.equation);
    }
    for (const auto& [part, place] : layout.parts) {
        // A chooser on the page is the choice it shows, in the page's ink where it stands: its
        // frame and arrow belong to the window, not to the solution.
        QList<QComboBox*> choosers;
        for (QComboBox* chooser : part->findChildren<QComboBox*>()) {
            if (chooser->isVisibleTo(part)) {
                choosers.append(chooser);
                chooser->setVisible(false);
            }
        }
        part->render(&painter, place.topLeft(), QRegion(), QWidget::DrawChildren);
        for (QComboBox* chooser : choosers) {
            chooser->setVisible(true);
            painter.setFont(chooser->font());
            painter.setPen(Qt::black);
            painter.drawText(
                QRect(place.topLeft() + chooser->mapTo(part, QPoint(0, 0)), chooser->size()),
                Qt::AlignLeft | Qt::AlignVCenter, chooser->currentText());
        }
    }
    for (qsizetype i = 0; i < layout.boxes.size(); ++i) {
        solved_.boxes[i].PaintWhole(painter, layout.boxes[i]);
    }
    return picture;
}

QList<QWidget*> SolutionPrinter::Parts() const {
    QList<const QWidget*> boxes;
    for (const SolvedBox& solved : solved_.boxes) {
        boxes.append(solved.box);
    }
    QList<QWidget*> parts;
    for (QWidget* widget : window_.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        // A scrolled part is printed whole, not as much of it as its view shows.
        if (const auto* view = qobject_cast<const QScrollArea*>(widget)) {
            if (view->isVisibleTo(&window_) && view->widget() != nullptr) {
                parts.append(view->widget());
            }
            continue;
        }
        const auto* label = qobject_cast<const QLabel*>(widget);
        const bool empty = label != nullptr && label->text().isEmpty();
        if (widget->isVisibleTo(&window_) && !widget->isWindow() && !empty &&
            qobject_cast<QAbstractButton*>(widget) == nullptr && !boxes.contains(widget)) {
            parts.append(widget);
        }
    }
    return parts;
}

}  // namespace torvilek
