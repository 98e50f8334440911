/*
 * Renders the window into an image with the focus put aside for as long as that takes. Ink that is
 * not stale needs just the grab. Otherwise the ink is made fresh and applied, the window grabbed,
 * the solved texts painted over their boxes, and the ink turned stale again.
 */
#include "app/output/solution_picture.h"

#include <QLineEdit>
#include <QPainter>
#include <QScrollArea>
#include <QWidget>

#include "app/ink/solution_ink.h"
#include "app/window/focus_aside.h"

namespace torvilek {

namespace {

// The client area, with a scrolled part drawn whole where its view stands: the picture grows
// to hold it with the margins the view keeps to the window's edges.
QImage Grabbed(QWidget& window) {
    const QScrollArea* view = nullptr;
    for (const QScrollArea* area : window.findChildren<QScrollArea*>(Qt::FindDirectChildrenOnly)) {
        if (area->isVisibleTo(&window) && area->widget() != nullptr) {
            view = area;
        }
    }
    if (view == nullptr) {
        return window.grab().toImage();
    }
    QWidget& part = *view->widget();
    const QRect place = view->geometry();
    // QRect's right() and bottom() are the last pixel inside: a view at x 10, 380 wide, ends at
    // 389, leaving 10 of 400.
    const QSize margins(window.width() - (place.right() + 1),
                        window.height() - (place.bottom() + 1));
    // The larger is taken on each axis, so a short part never shrinks the picture. A part 300 high
    // in a view at y 400 with 10 below it needs 710, whatever the window's 600.
    const QSize size =
        window.size().expandedTo(QSize(place.x(), place.y()) + part.size() + margins);
    const qreal ratio = window.devicePixelRatioF();
    QImage picture(size * ratio, QImage::Format_ARGB32_Premultiplied);
    picture.setDevicePixelRatio(ratio);
    picture.fill(window.palette().color(window.backgroundRole()));
    {
        QPainter painter(&picture);
        // The view's place is cut out, or its scrolled content would show beneath the whole part.
        window.render(&painter, QPoint(), QRegion(window.rect()) - place);
        part.render(&painter, place.topLeft(), QRegion(), QWidget::DrawChildren);
    }
    return picture;
}

}  // namespace

QImage SolutionPicture::Of(QWidget& window, SolutionInk& ink, const QList<SolvedBox>& boxes) {
    const FocusAside aside(window);
    const bool stale = ink.IsStale();
    if (!stale) {
        return Grabbed(window);
    }
    ink.SetStale(false);
    ink.Apply(window.palette());
    QImage picture = Grabbed(window);
    {
        QPainter painter(&picture);
        for (const SolvedBox& solved : boxes) {
            solved.PaintAsShown(painter, solved.box->pos());
        }
    }
    // Stale is what it was: fresh ink has returned above.
    ink.SetStale(true);
    ink.Apply(window.palette());
    return picture;
}

}  // namespace torvilek
