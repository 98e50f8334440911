#include "app/output/solution_picture.h"

#include <QLineEdit>
#include <QPainter>
#include <QWidget>

#include "app/ink/solution_ink.h"
#include "app/window/focus_aside.h"

namespace torvilek {

QImage SolutionPicture::Of(QWidget& window, SolutionInk& ink, const QList<SolvedBox>& boxes) {
    const FocusAside aside(window);
    const bool stale = ink.IsStale();
    if (!stale) {
        return window.grab().toImage();
    }
    ink.SetStale(false);
    ink.Apply(window.palette());
    QImage picture = window.grab().toImage();
    {
        QPainter painter(&picture);
        for (const SolvedBox& solved : boxes) {
            solved.PaintAsShown(painter, solved.box->pos());
        }
    }
    ink.SetStale(true);
    ink.Apply(window.palette());
    return picture;
}

}  // namespace torvilek
