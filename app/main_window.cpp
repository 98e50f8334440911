#include "main_window.h"

#include <QClipboard>
#include <QContextMenuEvent>
#include <QEvent>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QResizeEvent>
#include <QScreen>
#include <QStyle>
#include <QWheelEvent>
#include <algorithm>
#include <array>
#include <cmath>

#include "about_dialog.h"
#include "coefficient_box.h"
#include "copy_passer.h"
#include "detail_section.h"
#include "fraction_layout.h"
#include "line_widget.h"
#include "parabola_graph.h"
#include "section_writer.h"
#include "solution_menu.h"
#include "solution_printer.h"
#include "solution_text.h"
#include "solve_command.h"
#include "stacked_caption_button.h"
#include "text_ink.h"
#include "window_fit.h"
#include "working_rows.h"

namespace torvilek {

namespace {

// Keeps the last glyph of the widest label off the window's edge.
constexpr int kRightMargin = 2;
// The boxes' own text margins, in twips: room for a few characters in a narrow box.
constexpr int kBoxMarginX = 30;
constexpr int kBoxMarginY = 15;
// Above the section under the window's own controls, and below it, in twips.
constexpr int kDetailsGap = 120;
// A larger step's texts are at most this much wider than the step's ratio makes them (hinting
// widens small glyphs by up to 8 %), and its places a few pixels off by rounding.
constexpr double kSureSlack = 1.1;
constexpr int kSurePixels = 6;
// Where the section lies beside the working: level with the heading «Решение:».
constexpr int kDetailsBesideTop = 480;

QString Q(const std::string& text) {
    return QString::fromStdString(text);
}

// A paste cut at the box's limit can end in half a character; like a stray byte in the model,
// it becomes U+FFFD rather than the question mark Qt's own conversion would write.
std::string ToModelText(QString text) {
    for (qsizetype i = 0; i < text.size(); ++i) {
        const bool paired =
            text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate();
        if (paired) {
            ++i;
        } else if (text[i].isSurrogate()) {
            text[i] = QChar::ReplacementCharacter;
        }
    }
    return text.toStdString();
}

QColor ToQColor(std::uint32_t bgr) {
    return QColor(static_cast<int>(bgr & 0xFF), static_cast<int>((bgr >> 8) & 0xFF),
                  static_cast<int>((bgr >> 16) & 0xFF));
}

// The working's own colour, that of its answer: the section and the graph are drawn in it too.
QColor WorkingInk(const WindowModel& model) {
    return ToQColor(model.Get(WorkingRows::kAnswer).colour.value_or(kBlue));
}

// Enough characters to reach past any screen; shaping a whole box-long caption takes seconds.
constexpr qsizetype kMeasuredPrefix = 2048;

// The caption's width, or a width past `enough` when the caption reaches that far: what lies
// beyond the screen is never shown, so a long caption is measured only until it gets there.
int TextWidth(const QFontMetrics& metrics, const QString& text, int enough) {
    if (text.size() > kMeasuredPrefix) {
        const int prefix = InkWidth(metrics, text.left(kMeasuredPrefix));
        if (prefix > enough) {
            return prefix;
        }
    }
    return InkWidth(metrics, text);
}

}  // namespace

MainWindow::MainWindow(WindowModel& model, DecimalSeparator separator, const Typeface& typeface,
                       QWidget* parent)
    : QWidget(parent),
      model_(model),
      separator_(separator),
      typeface_(typeface),
      unzoomed_{static_cast<double>(logicalDpiX()), static_cast<double>(logicalDpiY())},
      scale_(ScaleAt(zoom_)),
      initialSize_(ClientSize(scale_)),
      solved_(model_),
      boxStyle_(new BoxStyle(style()->name(), BoxMargins())),
      menu_(new SolutionMenu(this)),
      details_(new DetailSection(ink_, WorkingInk(model_), this)),
      graph_(new ParabolaGraph(this)) {
    boxStyle_->setParent(this);
    const Form& form = model_.GetForm();
    setObjectName(Q(form.name));
    setWindowTitle(Q(form.caption));
    setFont(typeface_.Standard());
    resize(initialSize_);
    // Smaller, the window would cut off the boxes and the working.
    setMinimumSize(initialSize_);

    auto* copyPasser = new CopyPasser(this);
    for (const Control& control : model_.Controls()) {
        Create(control);
        Place(control);
        Draw(control);
        if (auto* box = qobject_cast<CoefficientBox*>(Widget(control.name))) {
            box->installEventFilter(copyPasser);
            box->AddMenuAction(menu_->CopyText());
        }
    }
    // The graph ends the section, its curve in the working's ink: it dims with the rest.
    details_->AddBelow(graph_);
    ink_.Add(graph_, WorkingInk(model_));
    PlaceDetails(false);
    ApplyInk();
    // Transparent labels go on top: they hide nothing, and an opaque neighbour cannot hide them.
    for (const Control& control : model_.Controls()) {
        if (control.kind == ControlKind::Label && control.clear) {
            Widget(control.name)->raise();
        }
    }
    constexpr auto kFocusOrder = WorkingRows::FocusOrder();
    for (std::size_t i = 0; i + 1 < kFocusOrder.size(); ++i) {
        setTabOrder(Widget(kFocusOrder[i]), Widget(kFocusOrder[i + 1]));
    }
    Widget(kFocusOrder.front())->setFocus();

    connect(menu_->CopyText(), &QAction::triggered, this, &MainWindow::CopySolution);
    connect(menu_->CopyPicture(), &QAction::triggered, this, &MainWindow::CopyPicture);
    connect(menu_->Print(), &QAction::triggered, this, &MainWindow::Print);
    connect(menu_->Larger(), &QAction::triggered, this, [this] { SetZoom(zoom_.Larger()); });
    connect(menu_->Smaller(), &QAction::triggered, this, [this] { SetZoom(zoom_.Smaller()); });
    connect(menu_->NormalSize(), &QAction::triggered, this, [this] { SetZoom(Zoom()); });
    connect(menu_->About(), &QAction::triggered, this, &MainWindow::ShowAbout);
    connect(menu_->Details(), &QAction::toggled, this, &MainWindow::ShowDetails);
    EnableZoomActions();
}

void MainWindow::ShowCentred() {
    setGeometry(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, size(),
                                    screen()->availableGeometry()));
    show();
}

void MainWindow::Solve() {
    SolveCommand command(model_, separator_);
    command.Run();
    solved_.Record();
    FollowBoxes();
    for (const std::string& name : model_.TakeChanges()) {
        Draw(model_.Get(name));
    }
    answerBreak_ = command.AnswerBreak();
    PlaceExponent();
    TypesetFractions();
    graph_->SetPlot(command.Plot());
    if (details_->SetAnswer(WrittenLines(command.Details(), separator_))) {
        ApplyInk();
    }
    ShowDetails();
}

void MainWindow::CopySolution() const {
    QGuiApplication::clipboard()->setText(SolutionText::Of(
        model_, solved_.Coefficients(), details_->IsVisible() ? details_->Lines() : QStringList()));
}

void MainWindow::CopyPicture() {
    // Without the focus nothing draws a cursor, focus frame or selection; a box drops its
    // selection with the focus, so it is put back by hand.
    QWidget* focused = focusWidget();
    auto* box = qobject_cast<QLineEdit*>(focused);
    const int cursor = box != nullptr ? box->cursorPosition() : 0;
    const int selectionStart = box != nullptr ? box->selectionStart() : -1;
    const int selectionLength = box != nullptr ? box->selectionLength() : 0;
    if (focused != nullptr) {
        focused->clearFocus();
    }
    const QImage picture = grab().toImage();
    if (focused != nullptr) {
        focused->setFocus(Qt::OtherFocusReason);
    }
    if (box != nullptr && selectionStart >= 0) {
        // The same way round: the cursor stays at the end the pupil moved.
        const bool backwards = cursor == selectionStart;
        box->setSelection(backwards ? selectionStart + selectionLength : selectionStart,
                          backwards ? -selectionLength : selectionLength);
    } else if (box != nullptr) {
        box->setCursorPosition(cursor);
    }
    QGuiApplication::clipboard()->setImage(picture);
}

void MainWindow::ShowAbout() {
    // The window's caption and credit line are the program's name and its author's credit.
    auto* about = new AboutDialog(Q(model_.GetForm().caption),
                                  Q(model_.ReadCaption(WorkingRows::kCredit)), this);
    about->setAttribute(Qt::WA_DeleteOnClose);
    about->open();
}

void MainWindow::Print() {
    SolutionPrinter(*this, zoom_.Factor()).Print();
}

void MainWindow::SetZoom(Zoom zoom) {
    if (zoom == zoom_ || (zoom.Percent() > zoom_.Percent() && !Fits(zoom))) {
        return;
    }
    wanted_ = zoom;
    ApplyZoom(zoom);
    FitToSolution();
}

void MainWindow::ApplyZoom(const Zoom& zoom) {
    zoom_ = zoom;
    scale_ = ScaleAt(zoom_);
    initialSize_ = ClientSize(scale_);
    setFont(Zoomed(typeface_.Standard()));
    boxStyle_->SetMargins(BoxMargins());
    for (const Control& control : model_.Controls()) {
        Place(control);
        Draw(control);
    }
    PlaceExponent();
    TypesetFractions();
    graph_->SetZoom(zoom_.Factor());
    PlaceDetails(false);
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
            // As large as the maximised window holds; the fit steps down from the largest.
            unmaximised_ = wanted_;
            wanted_ = Zoom::Largest();
            FitToSolution();
        } else if (!isMaximized() && was) {
            wanted_ = unmaximised_;
            ApplyZoom(wanted_);
            FitToSolution();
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
    const bool stale = !solved_.MatchBoxes();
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

void MainWindow::Create(const Control& control) {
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
                LineOf(control),
                control.colour ? ToQColor(*control.colour) : palette().color(QPalette::WindowText),
                this);
            break;
        }
    }
    widget->setObjectName(Q(control.name));
    widgets_.emplace(control.name, widget);
    if (control.colour) {
        ink_.Add(widget, ToQColor(*control.colour));
    }
}

void MainWindow::Place(const Control& control) {
    QWidget* widget = Widget(control.name);
    if (auto* line = qobject_cast<LineWidget*>(widget)) {
        line->SetLine(LineOf(control), Thickness());
        return;
    }
    // A box keeps the window's font, and follows it.
    if (control.kind != ControlKind::TextBox) {
        widget->setFont(Zoomed(typeface_.For(control.font)));
    }
    widget->setGeometry(scale_.X(control.left), scale_.Y(control.top), scale_.X(control.width),
                        scale_.Y(control.height));
}

void MainWindow::Draw(const Control& control) {
    QWidget* widget = Widget(control.name);
    if (auto* label = qobject_cast<QLabel*>(widget)) {
        const QString caption = Q(control.caption);
        label->setText(caption);
        label->setAccessibleName(caption);
        const QPoint at(scale_.X(control.left), scale_.Y(control.top));
        if (control.autoSize) {
            const QFontMetrics metrics(label->font());
            const int wide = TextWidth(metrics, caption, ScreenWidth());
            label->setGeometry(QRect(at, QSize(wide, metrics.height())));
        } else {
            label->move(at);
        }
    }
    widget->setVisible(control.visible);
}

void MainWindow::PlaceExponent() {
    const Control& control = model_.Get(WorkingRows::kDiscriminant);
    if (control.exponentAfter == 0) {
        return;  // no discriminant line written yet
    }
    const auto* line = qobject_cast<QLabel*>(Widget(WorkingRows::kDiscriminant));
    QWidget* exponent = Widget(WorkingRows::kExponent);
    const QString through = Q(control.caption.substr(0, control.exponentAfter));
    const int x = line->x() + QFontMetrics(line->font()).horizontalAdvance(through);
    exponent->move(x, scale_.Y(model_.Get(WorkingRows::kExponent).top));
}

// Only the presentation moves: the model keeps the table's positions.
void MainWindow::TypesetFractions() {
    std::array<FractionLayout::Fraction, WorkingRows::kRoots.size()> table;
    for (std::size_t i = 0; i < table.size(); ++i) {
        const WorkingRows::Root& row = WorkingRows::kRoots[i];
        const QLine bar = LineOf(model_.Get(row.bar));
        table[i] = {bar.x1(),
                    bar.x2(),
                    scale_.X(model_.Get(row.numerator).left),
                    Widget(row.numerator)->width(),
                    scale_.X(model_.Get(row.denominator).left),
                    Widget(row.denominator)->width()};
    }
    const WorkingRows::Root& first = WorkingRows::kRoots.front();
    const int margin = scale_.X(model_.Get(first.equals).left) - LineOf(model_.Get(first.bar)).x2();
    const FractionLayout layout = FractionLayout::Typeset(table, margin);

    for (std::size_t i = 0; i < table.size(); ++i) {
        const WorkingRows::Root& row = WorkingRows::kRoots[i];
        const FractionLayout::Fraction& placed = layout.fractions[i];
        QLine bar = LineOf(model_.Get(row.bar));
        bar.setP2(QPoint(placed.barRight, bar.y2()));
        qobject_cast<LineWidget*>(Widget(row.bar))->SetLine(bar, Thickness());
        QWidget* numerator = Widget(row.numerator);
        numerator->move(placed.numeratorLeft, numerator->y());
        QWidget* denominator = Widget(row.denominator);
        denominator->move(placed.denominatorLeft, denominator->y());
        for (const char* name : {row.equals, row.value}) {
            Widget(name)->move(scale_.X(model_.Get(name).left) + layout.shift, Widget(name)->y());
        }
    }
}

// In the fonts of «Ответ:» and of the answer, lined up with the headings, and under everything
// the window's table places: the credit line fills the client area's last row (a line lower
// when the answer takes two). Beside the working, level with «Решение:».
void MainWindow::PlaceDetails(bool beside) {
    const Control& heading = model_.Get(WorkingRows::kAnswerHeading);
    const Control& answer = model_.Get(WorkingRows::kAnswer);
    const Control& credit = model_.Get(WorkingRows::kCredit);
    const int lower = Widget(WorkingRows::kCredit)->y() - scale_.Y(credit.top);
    const QPoint at =
        beside ? QPoint(std::max(LabelsRight(), initialSize_.width()) + scale_.X(kDetailsGap),
                        scale_.Y(kDetailsBesideTop))
               : QPoint(scale_.X(heading.left),
                        scale_.Y(model_.GetForm().clientHeight + kDetailsGap) + lower);
    details_->Place(Zoomed(typeface_.For(heading.font)), Zoomed(typeface_.For(answer.font)), at);
}

void MainWindow::ShowDetails() {
    details_->SetVisible(menu_->Details()->isChecked());
    FitToSolution();
}

void MainWindow::FitToSolution() {
    fitting_ = true;
    if (zoom_ != wanted_) {
        ApplyZoom(wanted_);  // a shorter solution may fit the step it was taken down from
    }
    while (!Arrange() && !zoom_.IsSmallest()) {
        ApplyZoom(zoom_.Smaller());
    }
    EnableZoomActions();
    if (isMaximized()) {
        fitting_ = false;
        return;
    }
    const QSize needed = Needed();
    const QSize room = Room();
    setMinimumSize(initialSize_);
    resize(WindowFit::Width(needed.width(), initialSize_.width(), room.width()),
           WindowFit::Width(needed.height(), initialSize_.height(), room.height()));
    fitting_ = false;
    // On a desktop that places windows itself (Wayland) the move is only a wish it may ignore.
    const QRect area = AvailableArea();
    const QRect outer = frameGeometry();
    // Up as well, for a zoom that made the window taller.
    const QPoint at(WindowFit::Left(outer.x(), outer.width(), area.x(), area.width()),
                    WindowFit::Left(outer.y(), outer.height(), area.y(), area.height()));
    if (at != outer.topLeft()) {
        move(at);
    }
}

// Each way of laying out is tried in turn, from the one the window's table gives: the answer on
// one line and the section under the working; the section beside it on a screen wider than
// tall; the answer broken after its first root, with the section under and then beside.
bool MainWindow::Arrange() {
    const QSize room = Room();
    const bool besideToo = details_->IsVisible() && room.width() > room.height();
    for (const bool broken : {false, true}) {
        if (broken && answerBreak_ == 0) {
            break;
        }
        BreakAnswer(broken);
        for (const bool beside : {false, true}) {
            if (beside && !besideToo) {
                break;
            }
            PlaceDetails(beside);
            const QSize needed = Needed();
            if (needed.width() <= room.width() && needed.height() <= room.height()) {
                return true;
            }
        }
    }
    return false;
}

// The answer line in two, the second under the first; the credit line below them moves down
// by that line.
void MainWindow::BreakAnswer(bool broken) {
    auto* answer = qobject_cast<QLabel*>(Widget(WorkingRows::kAnswer));
    const Control& control = model_.Get(WorkingRows::kAnswer);
    if (answer->text().contains(QLatin1Char('\n'))) {
        Draw(control);
    }
    QWidget* credit = Widget(WorkingRows::kCredit);
    const Control& creditControl = model_.Get(WorkingRows::kCredit);
    credit->move(scale_.X(creditControl.left), scale_.Y(creditControl.top));
    if (!broken || answerBreak_ == 0 || control.caption.size() <= answerBreak_) {
        return;
    }
    const QString first = Q(control.caption.substr(0, answerBreak_));
    const QString second = Q(control.caption.substr(answerBreak_)).trimmed();
    const QFontMetrics metrics(answer->font());
    const int wide = std::max(TextWidth(metrics, first, ScreenWidth()),
                              TextWidth(metrics, second, ScreenWidth()));
    answer->setText(first + QLatin1Char('\n') + second);
    answer->resize(wide, 2 * metrics.height());
    credit->move(credit->x(), credit->y() + metrics.height());
}

int MainWindow::LabelsRight() const {
    int right = 0;
    for (const Control& control : model_.Controls()) {
        const auto* label = qobject_cast<const QLabel*>(Widget(control.name));
        if (label != nullptr && control.visible) {
            right = std::max(right, TextRight(*label, control) + kRightMargin);
        }
    }
    return right;
}

QSize MainWindow::Needed() const {
    int width = std::max(LabelsRight(), initialSize_.width());
    int height =
        std::max(initialSize_.height(), Widget(WorkingRows::kCredit)->geometry().bottom() + 1);
    if (details_->IsVisible()) {
        const QRect section = details_->Geometry();
        // As far from the right edge as from the credit line: its lines are long.
        width = std::max(width, section.right() + 1 + scale_.X(kDetailsGap));
        height = std::max(height, section.bottom() + 1 + scale_.Y(kDetailsGap));
    }
    return {width, height};
}

QSize MainWindow::Room() const {
    if (isMaximized()) {
        return size();
    }
    return AvailableArea().size() - (frameGeometry().size() - size());
}

// The step is taken and undone; nothing is drawn in between, as drawing waits for the event loop.
bool MainWindow::Fits(const Zoom& zoom) {
    // The table's own size first: nothing larger can fit, and before a press nothing else shows.
    const QSize client = ClientSize(ScaleAt(zoom));
    const QSize room = Room();
    if (client.width() > room.width() || client.height() > room.height()) {
        return false;
    }
    if (!Widget(WorkingRows::kAnswer)->isVisibleTo(this)) {
        return true;
    }
    // The solution as laid out now, grown by the step with room to spare for the hinting of
    // larger glyphs, fits for sure: no need to try it. Far from the edges, as at most steps on
    // most screens, that spares a press the trial.
    const QSize needed = Needed();
    const double grown = zoom.Factor() / zoom_.Factor() * kSureSlack;
    if (grown * needed.width() + kSurePixels <= room.width() &&
        grown * needed.height() + kSurePixels <= room.height()) {
        return true;
    }
    const Zoom shown = zoom_;
    ApplyZoom(zoom);
    const bool fits = Arrange();
    ApplyZoom(shown);
    Arrange();
    return fits;
}

TwipScale MainWindow::ScaleAt(const Zoom& zoom) const {
    return {unzoomed_.dpiX * zoom.Factor(), unzoomed_.dpiY * zoom.Factor()};
}

QSize MainWindow::ClientSize(const TwipScale& scale) const {
    const Form& form = model_.GetForm();
    return QSize(scale.X(form.clientWidth), scale.Y(form.clientHeight));
}

void MainWindow::EnableZoomActions() {
    menu_->Larger()->setEnabled(!zoom_.IsLargest() && zoom_ == wanted_ && Fits(zoom_.Larger()));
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

QLine MainWindow::LineOf(const Control& line) const {
    return QLine(scale_.X(line.left), scale_.Y(line.top), scale_.X(line.left + line.width),
                 scale_.Y(line.top + line.height));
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

QWidget* MainWindow::Widget(std::string_view name) const {
    return widgets_.at(std::string(name));
}

}  // namespace torvilek
