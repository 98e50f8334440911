// The program's window: one widget for each control of the window model, placed at the model's
// positions, and the button that runs the solve command. It draws the model at the zoom the
// user chose; of its own it keeps the widgets, the zoom and the last press (LastPress: what the
// solution shown was solved for), and hands the rest to their owners: SolutionFit the fit,
// SolutionText and SolutionPicture the copies, SolutionPrinter the page.
// The model's colours are drawn in an ink readable on the colour scheme's background, dimmed
// once a box is edited away from the equation solved, and after each press the window fits the
// solution on the screen: SolutionFit chooses the zoom step and the arrangement (the section
// and the graph under the working or beside it, whole or, where the room left cannot hold them,
// scrolled in a view of it (SectionView), the answer broken after its first root) from
// the sizes the window measures, and the window is never smaller than the solution it shows;
// the working keeps as far from its right edge as from the button's strip at its left.
// A whole equation, pasted into a box, typed into one before a press or into the «Уравнение»
// dialog, fills the three boxes with its standard form; its reading is kept (EquationEntry)
// until a box is edited, and the press's section begins with its reduction. WorkingTypesetter
// moves the working's exponent, fractions and answer beyond the model's places.
#pragma once

#include <QFont>
#include <QMargins>
#include <QRect>
#include <QWidget>
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "app/fit/solution_fit.h"
#include "app/fit/unmaximised_place.h"
#include "app/fit/zoom.h"
#include "app/ink/solution_ink.h"
#include "app/output/last_press.h"
#include "app/output/solution_printer.h"
#include "app/output/solved_box.h"
#include "app/section/section_view.h"
#include "app/window/box_style.h"
#include "app/window/twip_scale.h"
#include "app/window/typeface.h"
#include "app/working/working_typesetter.h"
#include "solver/notation/decimal_separator.h"
#include "solver/reading/equation_reading.h"
#include "window/window_model.h"
#include "window/working_rows.h"

class QLabel;
class QPagedPaintDevice;

namespace torvilek {

class CoefficientBox;
class CopyPasser;
class DetailSection;
class EquationEntry;
class ParabolaGraph;
class SolutionMenu;

// The fit's measures are the window's own: it lays itself out for the fit to measure.
class MainWindow : public QWidget, private SolutionFit::Layout {
    Q_OBJECT
  public:
    MainWindow(WindowModel& model, DecimalSeparator separator, const Typeface& typeface,
               QWidget* parent = nullptr);

    // Places the window in the middle of its screen's available area and shows it.
    void ShowCentred();
    // What a press of Command1 does: one run of the solve command, then the changes drawn.
    void Solve();

    // The working as text, and the window's client area as a picture, onto the clipboard; the
    // picture as if nothing had the focus, without a text cursor, focus frame or selection.
    // Both belong to the equation solved: the text names the coefficients solved, and the
    // picture of a greyed solution is the window as it was at the press.
    void CopySolution() const;
    void CopyPicture();
    void ShowAbout();
    // The dialog for a whole equation, made on first use.
    void OpenEquation();
    // The three boxes filled with the standard form of a read equation, which the window keeps
    // for the next press.
    void TakeEquation(const EquationReading& reading);
    // Copying and printing wait for the first press: before it there is no solution.
    // The print dialog, then the solution on one page; or the page on a printer set up. The
    // dialog comes from the print module beside the program, loaded at the first print.
    void Print();
    SolutionPrinter::Page PrintTo(QPagedPaintDevice& printer);
    // Fonts, places, sizes and lines all at once; the top-left corner stays where it is unless
    // the window would leave the screen. A step larger than the solution fits is not taken.
    void SetZoom(Zoom zoom);
    const Zoom& GetZoom() const { return zoom_; }
    // What the fit decides from; for the tests of the window's fitting.
    const SolutionFit& Fit() const { return fit_; }

  protected:
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

  private:
    QWidget* Create(const Control& control);
    // The page of the solution, and the boxes with the texts they held at the press.
    SolutionPrinter Printer();
    QList<SolvedBox> SolvedBoxes() const;
    // Sets the control's font, place and size at the zoom.
    void Place(const Control& control, QWidget* widget);
    void Draw(const Control& control, QWidget* widget);
    // Draws the controls that have a colour of their own, the section and the graph in an ink
    // readable on the window, dimmed while the solution is stale.
    void ApplyInk();
    // Dims the solution while the boxes hold another equation than the one solved.
    void FollowBoxes();
    void TypesetWorking();
    // Under the window's own controls, or beside the working; scrolled, in the room left.
    void PlaceDetails(bool beside, bool scrolled);
    // The section is shown while the menu's item is checked and the last press gave it lines.
    void ShowDetails();
    void FitToSolution();
    // The right edge of the widest label's text, with a margin.
    int LabelsRight() const;
    // Between the working and the window's edges, in twips.
    int WorkingGap() const;
    // The twip scale at a zoom, and the window's normal client size at a scale.
    TwipScale ScaleAt(const Zoom& zoom) const;
    QSize ClientSize(const TwipScale& scale) const;
    void EnableActions();
    QFont Zoomed(QFont font) const;
    QMargins BoxMargins() const;
    int Thickness() const;
    int TextRight(const QLabel& label, const Control& control) const;
    int ScreenWidth() const;
    QRect AvailableArea() const;

    // SolutionFit::Layout
    const Zoom& Shown() const override { return zoom_; }
    // Fonts, places, sizes and lines at the zoom; the window's own size is left to the fit.
    void ApplyZoom(const Zoom& zoom) override;
    QSize Arrange(const SolutionFit::Arrangement& arrangement) override;
    QSize Needed() const override;
    // The screen's free area less the frame, or the window's own size when maximised.
    QSize Room() const override;
    QSize TableSize(const Zoom& zoom) const override { return ClientSize(ScaleAt(zoom)); }
    bool Solved() const override;
    bool SectionShown() const override;
    bool Breakable() const override { return typesetter_->Breakable(); }

    WindowModel& model_;
    DecimalSeparator separator_;
    Typeface typeface_;
    TwipScale unzoomed_;
    Zoom zoom_;          // shown
    SolutionFit fit_;    // the step wanted, and how the solution is fitted
    TwipScale scale_;    // unzoomed_ at the zoom
    QSize initialSize_;  // at the zoom
    int wheelTurn_ = 0;  // of a wheel whose notches come in parts
    UnmaximisedPlace unmaximised_;
    LastPress press_;  // what the solution shown was solved for
    SolutionInk ink_;
    BoxStyle* boxStyle_;
    std::vector<QWidget*> widgets_;  // one for each of the model's controls, in its order
    std::optional<WorkingTypesetter> typesetter_;  // made once the widgets are
    SolutionMenu* menu_;
    CopyPasser* copyPasser_;  // passes Ctrl+C on from a box with nothing selected
    DetailSection* details_;
    SectionView detailView_;  // holds the section while it scrolls
    ParabolaGraph* graph_;
    std::array<CoefficientBox*, 3> boxes_{};  // a, b, c
    std::array<QWidget*, 3> boxLabels_{};     // the letters beside them
    EquationEntry* entry_ = nullptr;
    bool fitting_ = false;  // a fit is under way: its own resizes start none
};

}  // namespace torvilek
