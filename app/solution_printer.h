// The window's solution on paper: the desktop's print dialog (its printers and printing to a PDF
// file), then one page on which each part of the window that shows the solution (its texts,
// lines, boxes, the section and the graph; not the button) paints itself as it does on the
// screen, so the page is laid out and drawn as the window is, in the page's colours: black on
// white whatever the colour scheme, with nothing focused. The painter's window is the part of
// the window that shows the solution; its viewport is that part as large as the screen shows
// it at normal size, at most kLargest times, and down to fit the page between its margins.
#pragma once

#include <QList>
#include <QPicture>
#include <QRect>
#include <QTransform>

class QPrinter;
class QWidget;

namespace torvilek {

class SolutionInk;

class SolutionPrinter {
  public:
    // The margins the A4 page is set up with before the dialog.
    static constexpr double kMarginMillimetres = 15;
    // The most the window is enlarged to fill the page's width.
    static constexpr double kLargest = 2;

    // `zoom` is the factor the window is drawn at, so the page comes out the same at any zoom;
    // `ink` colours the solution, and is set to the page's colours while the page is painted.
    SolutionPrinter(QWidget& window, const SolutionInk& ink, double zoom);

    // Opens the print dialog over the window and prints if the user accepts.
    void Print();
    // Prints one page on a printer already set up; says where the window's pixels went, in
    // the printer's device pixels.
    QTransform PrintTo(QPrinter& printer);
    // A printer with A4 paper and the margins, as the dialog starts.
    static void SetUp(QPrinter& printer);

  private:
    // The window's children that show the solution, and where they lie together.
    QList<QWidget*> Parts() const;
    static QRect Content(const QList<QWidget*>& parts);
    // The parts painting themselves in the page's colours, at their places in the window.
    QPicture Recorded(const QList<QWidget*>& parts) const;

    QWidget& window_;
    const SolutionInk& ink_;
    double zoom_;
};

}  // namespace torvilek
