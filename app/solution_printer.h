// The window's solution on paper: the desktop's print dialog (its printers and printing to a PDF
// file), then one page drawn from what the window shows, black on white, whatever its zoom and
// colour scheme. Every visible label, line, box and graph of the window and of any section
// inside it is drawn at its place, so the page is laid out as the window is: the exponent and
// the typeset fractions where the window puts them. The window is scaled to the page's width
// between its margins, at most to kLargest times its normal size, and down to fit one page.
#pragma once

#include <QTransform>

class QPainter;
class QPrinter;
class QWidget;

namespace torvilek {

class SolutionPrinter {
  public:
    // The margins the A4 page is set up with before the dialog.
    static constexpr double kMarginMillimetres = 15;
    // The most the window is enlarged to fill the page's width.
    static constexpr double kLargest = 2;

    // `zoom` is the factor the window is drawn at, so the page comes out the same at any zoom.
    SolutionPrinter(QWidget& window, double zoom);

    // Opens the print dialog over the window and prints if the user accepts.
    void Print();
    // Prints one page on a printer already set up; says where the window's pixels went, in
    // the printer's device pixels.
    QTransform PrintTo(QPrinter& printer) const;
    // A printer with A4 paper and the margins, as the dialog starts.
    static void SetUp(QPrinter& printer);

  private:
    QRect Content() const;
    void Paint(QPainter& painter, const QRect& content) const;

    QWidget& window_;  // the dialog's parent; only read otherwise
    double zoom_;
};

}  // namespace torvilek
