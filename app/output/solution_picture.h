// The window's client area as a picture of its solution, for the clipboard: drawn as if nothing
// had the focus (no text cursor, focus frame or selection), and as the window was at the press:
// a greyed solution in its own ink again, beside the boxes with the texts it was solved for. A
// scrolled section is in it whole, the picture as large as that needs.
//   solved 1, -5, 6, then b typed «3» -> the working in blue, b's box showing «-5»
#pragma once

#include <QImage>
#include <QList>

#include "app/output/solved_box.h"

class QWidget;

namespace torvilek {

class SolutionInk;

struct SolutionPicture {
    // `ink` colours the solution; it is the screen's again when the picture is taken.
    static QImage Of(QWidget& window, SolutionInk& ink, const QList<SolvedBox>& boxes);
};

}  // namespace torvilek
