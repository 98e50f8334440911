#include "app/window/main_window.h"

#include <QClipboard>
#include <QContextMenuEvent>
#include <QEvent>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QResizeEvent>
#include <QScreen>
#include <QScrollArea>
#include <QStyle>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>
#include <span>
#include <stdexcept>

#include "app/entry/equation_entry.h"
#include "app/fit/window_fit.h"
#include "app/graph/parabola_graph.h"
#include "app/output/copy_passer.h"
#include "app/output/solution_menu.h"
#include "app/output/solution_picture.h"
#include "app/output/solution_printer.h"
#include "app/output/solution_text.h"
#include "app/program/about_dialog.h"
#include "app/section/detail_section.h"
#include "app/window/coefficient_box.h"
#include "app/window/label_text.h"
#include "app/window/line_widget.h"
#include "app/window/model_text.h"
#include "app/window/stacked_caption_button.h"
#include "app/window/twip_line.h"
#include "app/working/working_typesetter.h"
#include "solver/notation/equation_line.h"
#include "solver/section/section_writer.h"
#include "solver/working/solve_command.h"
#include "window/working_rows.h"

namespace torvilek {

namespace {

// Keeps the last glyph of the widest label off the window's edge.
constexpr int kRightMargin = 2;
// The boxes' own text margins, in twips: room for a few characters in a narrow box.
constexpr int kBoxMarginX = 30;
constexpr int kBoxMarginY = 15;
// Above the section under the window's own controls, and below it, in twips.
constexpr int kDetailsGap = 120;

// The widget made for a control, as the kind the window's layout moves it as.
template <typename T>
T* As(QWidget* widget) {
    auto* typed = qobject_cast<T*>(widget);
    if (typed == nullptr) {
        throw std::logic_error("a control of another kind: " + widget->objectName().toStdString());
    }
    return typed;
}

QColor ToQColor(std::uint32_t bgr) {
    return QColor(static_cast<int>(bgr & 0xFF), static_cast<int>((bgr >> 8) & 0xFF),
                  static_cast<int>((bgr >> 16) & 0xFF));
}

// The working's own colour, that of its answer: the section and the graph are drawn in it too.
QColor WorkingInk(const WindowModel& model) {
    return ToQColor(model.Get(WorkingRows::kAnswer).colour.value_or(kBlue));
}

}  // namespace

MainWindow::MainWindow(WindowModel& model, DecimalSeparator separator, const Typeface& typeface,
                       QWidget* parent)
    : QWidget(parent),
      model_(model),
      separator_(separator),
      typeface_(typeface),
      unzoomed_{static_cast<double>(logicalDpiX()), static_cast<double>(logicalDpiY())},
      fit_(*this),
      scale_(ScaleAt(zoom_)),
      initialSize_(ClientSize(scale_)),
      press_(model_),
      boxStyle_(new BoxStyle(style()->name(), BoxMargins())),
      menu_(new SolutionMenu(this)),
      copyPasser_(new CopyPasser(this)),
      details_(new DetailSection(ink_, WorkingInk(model_), this)),
      detailView_(*details_, *this),
      graph_(new ParabolaGraph(this)) {
    boxStyle_->setParent(this);
    const Form& form = model_.GetForm();
    setObjectName(Q(form.name));
    setWindowTitle(Q(form.caption));
    setFont(typeface_.Standard());
    resize(initialSize_);
    // Smaller, the window would cut off the boxes and the working.
    setMinimumSize(initialSize_);

    for (const Control& control : model_.Controls()) {
        QWidget* widget = Create(control);
        widgets_.push_back(widget);
        Place(control, widget);
        Draw(control, widget);
        if (auto* box = qobject_cast<CoefficientBox*>(widget)) {
            box->installEventFilter(copyPasser_);
            box->AddMenuAction(menu_->CopyText());
            box->AddMenuAction(menu_->Equation());
            box->PassKeysOf(menu_->Equation());
            connect(box, &CoefficientBox::EquationPasted, this, &MainWindow::TakeEquation);
        }
    }
    const auto widget = [this](const char* name) {
        return findChild<QWidget*>(QLatin1String(name), Qt::FindDirectChildrenOnly);
    };
    WorkingTypesetter::Widgets working{};
    working.discriminant = As<QLabel>(widget(WorkingRows::kDiscriminant));
    working.exponent = As<QLabel>(widget(WorkingRows::kExponent));
    for (std::size_t i = 0; i < working.roots.size(); ++i) {
        const WorkingRows::Root& row = WorkingRows::kRoots[i];
        working.roots[i] = {As<QLabel>(widget(row.numerator)), As<LineWidget>(widget(row.bar)),
                            As<QLabel>(widget(row.denominator)), As<QLabel>(widget(row.equals)),
                            As<QLabel>(widget(row.value))};
    }
    working.answer = As<QLabel>(widget(WorkingRows::kAnswer));
    working.credit = As<QLabel>(widget(WorkingRows::kCredit));
    typesetter_.emplace(model_, working);
    for (std::size_t i = 0; i < boxes_.size(); ++i) {
        boxLabels_[i] = widget(WorkingRows::kCoefficients[i].label);
        boxes_[i] = As<CoefficientBox>(widget(WorkingRows::kCoefficients[i].box));
    }
    entry_ = new EquationEntry(boxes_, separator_, this);
    connect(entry_, &EquationEntry::Solve, this, &MainWindow::Solve);
    // The graph ends the section, its curve in the working's ink: it dims with the rest.
    details_->AddBelow(graph_);
    ink_.Add(graph_, WorkingInk(model_));
    PlaceDetails(false, false);
    ApplyInk();
    // Transparent labels go on top: they hide nothing, and an opaque neighbour cannot hide them.
    const std::span<const Control> controls = model_.Controls();
    for (std::size_t i = 0; i < controls.size(); ++i) {
        if (controls[i].kind == ControlKind::Label && controls[i].clear) {
            widgets_[i]->raise();
        }
    }
    constexpr auto kFocusOrder = WorkingRows::FocusOrder();
    for (std::size_t i = 0; i + 1 < kFocusOrder.size(); ++i) {
        setTabOrder(widget(kFocusOrder[i]), widget(kFocusOrder[i + 1]));
    }
    // Tab goes on from the last control to the section's chooser, then back to the first.
    details_->SetTabAfter(widget(kFocusOrder.back()));
    widget(kFocusOrder.front())->setFocus();

    connect(menu_->Equation(), &QAction::triggered, this, &MainWindow::OpenEquation);
    connect(menu_->CopyText(), &QAction::triggered, this, &MainWindow::CopySolution);
    connect(menu_->CopyPicture(), &QAction::triggered, this, &MainWindow::CopyPicture);
    connect(menu_->Print(), &QAction::triggered, this, &MainWindow::Print);
    connect(menu_->Larger(), &QAction::triggered, this, [this] { SetZoom(zoom_.Larger()); });
    connect(menu_->Smaller(), &QAction::triggered, this, [this] { SetZoom(zoom_.Smaller()); });
    connect(menu_->NormalSize(), &QAction::triggered, this, [this] { SetZoom(Zoom()); });
    connect(menu_->About(), &QAction::triggered, this, &MainWindow::ShowAbout);
    connect(menu_->Details(), &QAction::toggled, this, &MainWindow::ShowDetails);
    connect(details_, &DetailSection::MethodChosen, this, [this] {
        ApplyInk();
        FitToSolution();
    });
    EnableActions();
}

void MainWindow::ShowCentred() {
    setGeometry(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, size(),
                                    screen()->availableGeometry()));
    show();
}

void MainWindow::Solve() {
    entry_->TakeTyped();
    SolveCommand command(model_, separator_, entry_->Reading());
    command.Run();
    // The page states the equation the working belongs to, whatever the boxes hold later.
    const QuadraticSolution* solution = command.Solution();
    press_.Record(solution ? Q(WriteEquationLine(solution->a, solution->b, solution->c, separator_))
                           : QString());
    FollowBoxes();
    // The changes come in the model's order.
    const std::vector<std::string> changes = model_.TakeChanges();
    auto next = changes.begin();
    const std::span<const Control> controls = model_.Controls();
    for (std::size_t i = 0; i < controls.size() && next != changes.end(); ++i) {
        if (controls[i].name == *next) {
            Draw(controls[i], widgets_[i]);
            ++next;
        }
    }
    typesetter_->SetAnswerBreak(command.AnswerBreak());
    TypesetWorking();
    graph_->SetPlot(command.Plot());
    if (details_->SetAnswer(command.Details(), separator_)) {
        ApplyInk();
    }
    ShowDetails();
}

void MainWindow::CopySolution() const {
    QGuiApplication::clipboard()->setText(SolutionText::Of(
        model_, press_.Coefficients(), details_->IsShown() ? details_->Lines() : QStringList()));
}

void MainWindow::CopyPicture() {
    QGuiApplication::clipboard()->setImage(SolutionPicture::Of(*this, ink_, SolvedBoxes()));
}

void MainWindow::ShowAbout() {
    // The window's caption and credit line are the program's name and its author's credit.
    auto* about = new AboutDialog(Q(model_.GetForm().caption),
                                  Q(model_.ReadCaption(WorkingRows::kCredit)), this);
    about->setAttribute(Qt::WA_DeleteOnClose);
    about->open();
}

void MainWindow::OpenEquation() {
    entry_->Open();
}

void MainWindow::TakeEquation(const EquationReading& reading) {
    entry_->Take(reading);
}

void MainWindow::Print() {
    Printer().Print();
}

SolutionPrinter::Page MainWindow::PrintTo(QPagedPaintDevice& printer) {
    return Printer().PrintTo(printer);
}

// The page states the equation in the answer's font.
SolutionPrinter MainWindow::Printer() {
    SolutionPrinter::Solved solved{press_.Equation(),
                                   Zoomed(typeface_.For(model_.Get(WorkingRows::kAnswer).font)),
                                   SolvedBoxes()};
    return SolutionPrinter(*this, ink_, zoom_.Factor(), std::move(solved));
}

QList<SolvedBox> MainWindow::SolvedBoxes() const {
    const LastPress::Texts texts = press_.Coefficients();
    QList<SolvedBox> boxes;
    for (std::size_t i = 0; i < texts.size(); ++i) {
        boxes.append({boxLabels_[i], boxes_[i], Q(texts[i])});
    }
    return boxes;
}

void MainWindow::SetZoom(Zoom zoom) {
    if (fit_.Choose(zoom)) {
        FitToSolution();
    }
}

void MainWindow::ApplyZoom(const Zoom& zoom) {
    zoom_ = zoom;
    scale_ = ScaleAt(zoom_);
    initialSize_ = ClientSize(scale_);
    setFont(Zoomed(typeface_.Standard()));
    boxStyle_->SetMargins(BoxMargins());
    const std::span<const Control> controls = model_.Controls();
    for (std::size_t i = 0; i < controls.size(); ++i) {
        Place(controls[i], widgets_[i]);
        Draw(controls[i], widgets_[i]);
    }
    TypesetWorking();
    graph_->SetZoom(zoom_.Factor());
    PlaceDetails(false, false);
}

void MainWindow::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::PaletteChange) {
        ApplyInk();
    }
    if (event->type() == QEvent::WindowStateChange) {
        const bool was =
            static_cast<QWindowStateChangeEvent*>(event)->oldState() & Qt::WindowMaximized;
        if (isMaximized() && !was) {
            // The window still has its normal frame here; the maximised size comes after.
            unmaximised_.Remember(*this);
            fit_.Maximised();
            FitToSolution();
        } else if (!isMaximized() && was) {
            fit_.Restored();
            ApplyZoom(fit_.Wanted());
            FitToSolution();
            // Back where it was, not where a window manager puts a window that changed size.
            if (const std::optional<QRect> place = unmaximised_.Restored(size(), AvailableArea())) {
                setGeometry(*place);
            }
        }
    }
}

// A maximised window learns its size after the change of state.
void MainWindow::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    if (isMaximized() && !fitting_) {
        FitToSolution();
    }
}

void MainWindow::ApplyInk() {
    ink_.Apply(palette());
}

void MainWindow::FollowBoxes() {
    const bool stale = !press_.MatchBoxes();
    if (stale != ink_.IsStale()) {
        ink_.SetStale(stale);
        ApplyInk();
    }
}

void MainWindow::contextMenuEvent(QContextMenuEvent* event) {
    menu_->popup(event->globalPos());
    event->accept();
}

void MainWindow::wheelEvent(QWheelEvent* event) {
    if (!event->modifiers().testFlag(Qt::ControlModifier)) {
        QWidget::wheelEvent(event);
        return;
    }
    // A fine-grained wheel sends a notch in parts; a step is taken for each whole notch.
    constexpr int kNotch = 120;
    wheelTurn_ += event->angleDelta().y();
    for (; wheelTurn_ >= kNotch; wheelTurn_ -= kNotch) {
        SetZoom(zoom_.Larger());
    }
    for (; wheelTurn_ <= -kNotch; wheelTurn_ += kNotch) {
        SetZoom(zoom_.Smaller());
    }
    event->accept();
}

QWidget* MainWindow::Create(const Control& control) {
    QWidget* widget = nullptr;
    switch (control.kind) {
        case ControlKind::CommandButton: {
            auto* button = new StackedCaptionButton(Q(control.caption), this);
            connect(button, &QPushButton::clicked, this, &MainWindow::Solve);
            widget = button;
            break;
        }
        case ControlKind::TextBox: {
            auto* edit = new CoefficientBox(Q(control.caption), this);
            edit->setStyle(boxStyle_);
            edit->setAlignment(control.centred ? Qt::AlignCenter : Qt::AlignLeft);
            // Each box is named for assistive technology after the label beside it.
            for (const auto& [labelName, boxName] : WorkingRows::kCoefficients) {
                if (control.name == boxName) {
                    edit->setAccessibleName(Q(model_.ReadCaption(labelName)));
                }
            }
            connect(edit, &QLineEdit::textChanged, this,
                    [this, name = control.name](const QString& text) {
                        model_.SetText(name, ToModelText(text));
                        FollowBoxes();
                    });
            widget = edit;
            break;
        }
        case ControlKind::Label: {
            auto* label = new QLabel(this);
            label->setTextFormat(Qt::PlainText);
            label->setAlignment((control.centred ? Qt::AlignHCenter : Qt::AlignLeft) |
                                Qt::AlignTop);
            label->setAutoFillBackground(!control.clear);
            widget = label;
            break;
        }
        case ControlKind::Line: {
            widget = new LineWidget(
                TwipLine(control, scale_),
                control.colour ? ToQColor(*control.colour) : palette().color(QPalette::WindowText),
                this);
            break;
        }
    }
    widget->setObjectName(Q(control.name));
    if (control.colour) {
        ink_.Add(widget, ToQColor(*control.colour));
    }
    return widget;
}

void MainWindow::Place(const Control& control, QWidget* widget) {
    if (auto* line = qobject_cast<LineWidget*>(widget)) {
        line->SetLine(TwipLine(control, scale_), Thickness());
        return;
    }
    // A box keeps the window's font, and follows it.
    if (control.kind != ControlKind::TextBox) {
        widget->setFont(Zoomed(typeface_.For(control.font)));
    }
    widget->setGeometry(scale_.X(control.left), scale_.Y(control.top), scale_.X(control.width),
                        scale_.Y(control.height));
}

void MainWindow::Draw(const Control& control, QWidget* widget) {
    if (auto* label = qobject_cast<QLabel*>(widget)) {
        DrawLabel(*label, control, scale_, ScreenWidth());
    }
    widget->setVisible(control.visible);
}

void MainWindow::TypesetWorking() {
    typesetter_->PlaceExponent(scale_);
    typesetter_->TypesetFractions(scale_, Thickness());
}

// In the fonts of «Ответ:» and of the answer, lined up with the headings, and under everything
// the window's table places: the credit line fills the client area's last row (a line lower
// when the answer takes two). Beside the working, level with «Решение:». Scrolled, its view
// reaches as near the room's right and bottom edges as the section would.
void MainWindow::PlaceDetails(bool beside, bool scrolled) {
    const Control& heading = model_.Get(WorkingRows::kAnswerHeading);
    const Control& answer = model_.Get(WorkingRows::kAnswer);
    const Control& credit = model_.Get(WorkingRows::kCredit);
    const int lower = typesetter_->Credit().y() - scale_.Y(credit.top);
    const QPoint at =
        beside ? QPoint(std::max(LabelsRight(), initialSize_.width()) + scale_.X(kDetailsGap),
                        scale_.Y(model_.Get(WorkingRows::kHeading).top))
               : QPoint(scale_.X(heading.left),
                        scale_.Y(model_.GetForm().clientHeight + kDetailsGap) + lower);
    if (!scrolled) {
        detailView_.Whole();
    }
    const QFont lines = Zoomed(typeface_.For(answer.font));
    details_->Place(Zoomed(typeface_.For(heading.font)), lines, at);
    if (!scrolled) {
        return;
    }
    const QSize room = Room();
    const QPoint end(room.width() - scale_.X(kDetailsGap), room.height() - scale_.Y(kDetailsGap));
    const int bar = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
    // Less than the heading and two lines, or twenty characters across, is not worth a view.
    const QFontMetrics metrics(lines);
    const QSize least(20 * metrics.averageCharWidth() + bar, 3 * metrics.lineSpacing() * 5 / 4);
    detailView_.Scroll(SectionView::ViewFor(details_->size(), at, end, bar, least));
}

void MainWindow::ShowDetails() {
    details_->SetWanted(menu_->Details()->isChecked());
    FitToSolution();
}

void MainWindow::FitToSolution() {
    fitting_ = true;
    fit_.Fit();
    EnableActions();
    detailView_.Settle();
    if (isMaximized()) {
        fitting_ = false;
        return;
    }
    // Smaller, the window would cut off the solution it shows.
    const QSize size = WindowFit::Size(Needed(), initialSize_, Room());
    setMinimumSize(initialSize_);
    resize(size);
    setMinimumSize(size);
    fitting_ = false;
    // On a desktop that places windows itself (Wayland) the move is only a wish it may ignore.
    const QRect outer = frameGeometry();
    // Up as well, for a zoom that made the window taller.
    const QPoint at = WindowFit::Corner(outer, AvailableArea());
    if (at != outer.topLeft()) {
        move(at);
    }
}

QSize MainWindow::Arrange(const SolutionFit::Arrangement& arrangement) {
    typesetter_->BreakAnswer(arrangement.broken, scale_, ScreenWidth());
    PlaceDetails(arrangement.beside, arrangement.scrolled);
    return Needed();
}

bool MainWindow::Solved() const {
    return typesetter_->Answer().isVisibleTo(this);
}

bool MainWindow::SectionShown() const {
    return details_->IsShown();
}

int MainWindow::LabelsRight() const {
    int right = 0;
    const std::span<const Control> controls = model_.Controls();
    for (std::size_t i = 0; i < controls.size(); ++i) {
        const auto* label = qobject_cast<const QLabel*>(widgets_[i]);
        if (label != nullptr && controls[i].visible) {
            right = std::max(right, TextRight(*label, controls[i]) + kRightMargin);
        }
    }
    return right;
}

QSize MainWindow::Needed() const {
    int width = std::max(LabelsRight() + scale_.X(WorkingGap()), initialSize_.width());
    int height = std::max(initialSize_.height(), typesetter_->Credit().geometry().bottom() + 1);
    if (details_->IsShown()) {
        const QRect section =
            detailView_.IsScrolled() ? detailView_.Area()->geometry() : details_->Geometry();
        // As far from the right edge as from the credit line: its lines are long.
        width = std::max(width, section.right() + 1 + scale_.X(kDetailsGap));
        height = std::max(height, section.bottom() + 1 + scale_.Y(kDetailsGap));
    }
    return {width, height};
}

// The working keeps as far from the window's right edge as from the button's strip at its left.
int MainWindow::WorkingGap() const {
    const Control& button = model_.Get(WorkingRows::kButton);
    return model_.Get(WorkingRows::kHeading).left - (button.left + button.width);
}

QSize MainWindow::Room() const {
    if (isMaximized()) {
        return size();
    }
    return AvailableArea().size() - (frameGeometry().size() - size());
}

TwipScale MainWindow::ScaleAt(const Zoom& zoom) const {
    return {unzoomed_.dpiX * zoom.Factor(), unzoomed_.dpiY * zoom.Factor()};
}

QSize MainWindow::ClientSize(const TwipScale& scale) const {
    const Form& form = model_.GetForm();
    return QSize(scale.X(form.clientWidth), scale.Y(form.clientHeight));
}

void MainWindow::EnableActions() {
    menu_->SetSolved(press_.Recorded());
    menu_->Larger()->setEnabled(fit_.CanEnlarge());
    menu_->Smaller()->setEnabled(!zoom_.IsSmallest());
    menu_->NormalSize()->setEnabled(zoom_ != Zoom());
}

QFont MainWindow::Zoomed(QFont font) const {
    font.setPointSizeF(font.pointSizeF() * zoom_.Factor());
    return font;
}

QMargins MainWindow::BoxMargins() const {
    return QMargins(scale_.X(kBoxMarginX), scale_.Y(kBoxMarginY), scale_.X(kBoxMarginX),
                    scale_.Y(kBoxMarginY));
}

int MainWindow::Thickness() const {
    return std::max(1, static_cast<int>(std::lround(zoom_.Factor())));
}

// The right edge of the label's text as drawn: a label without auto-size clips it to its box.
int MainWindow::TextRight(const QLabel& label, const Control& control) const {
    if (control.autoSize) {
        return label.geometry().right() + 1;
    }
    const int text =
        std::min(TextWidth(QFontMetrics(label.font()), label.text(), label.width()), label.width());
    return control.centred ? label.x() + (label.width() + text + 1) / 2 : label.x() + text;
}

int MainWindow::ScreenWidth() const {
    return AvailableArea().width();
}

QRect MainWindow::AvailableArea() const {
    return screen()->availableGeometry();
}

}  // namespace torvilek
