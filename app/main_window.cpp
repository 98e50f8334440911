#include "main_window.h"

#include <QEvent>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QStyle>
#include <algorithm>
#include <array>
#include <utility>

#include "coefficient_box.h"
#include "ink.h"
#include "line_widget.h"
#include "solve_command.h"
#include "stacked_caption_button.h"
#include "window_fit.h"

namespace torvilek {

namespace {

// Each box is named for assistive technology after the label beside it.
constexpr std::array<std::pair<const char*, const char*>, 3> kBoxLabels = {{
    {"Text1", "Label2"},
    {"Text2", "Label3"},
    {"Text3", "Label4"},
}};
constexpr std::array<const char*, 4> kFocusOrder = {"Text1", "Text2", "Text3", "Command1"};

// Keeps the last glyph of the widest label off the window's edge.
constexpr int kRightMargin = 2;
// The boxes' own text margins, in twips: room for a few characters in a narrow box.
constexpr int kBoxMarginX = 30;
constexpr int kBoxMarginY = 15;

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

// Enough characters to reach past any screen; shaping a whole box-long caption takes seconds.
constexpr qsizetype kMeasuredPrefix = 2048;

// Wide enough for the ink as well as the advance, so no glyph's overhang is cut off.
int InkWidth(const QFontMetrics& metrics, const QString& text) {
    if (text.isEmpty()) {
        return 0;
    }
    return std::max(metrics.horizontalAdvance(text), metrics.boundingRect(text).right() + 1);
}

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
      scale_{static_cast<double>(logicalDpiX()), static_cast<double>(logicalDpiY())},
      initialSize_(scale_.X(model_.GetForm().clientWidth), scale_.Y(model_.GetForm().clientHeight)),
      boxStyle_(
          new BoxStyle(style()->name(), QMargins(scale_.X(kBoxMarginX), scale_.Y(kBoxMarginY),
                                                 scale_.X(kBoxMarginX), scale_.Y(kBoxMarginY)))) {
    boxStyle_->setParent(this);
    const Form& form = model_.GetForm();
    setObjectName(Q(form.name));
    setWindowTitle(Q(form.caption));
    setFont(typeface_.Standard());
    resize(initialSize_);
    // Smaller, the window would cut off the boxes and the working.
    setMinimumSize(initialSize_);

    for (const Control& control : model_.Controls()) {
        Create(control);
        Draw(control);
    }
    ApplyInk();
    // Transparent labels go on top: they hide nothing, and an opaque neighbour cannot hide them.
    for (const Control& control : model_.Controls()) {
        if (control.kind == ControlKind::Label && control.clear) {
            Widget(control.name)->raise();
        }
    }
    for (std::size_t i = 0; i + 1 < kFocusOrder.size(); ++i) {
        setTabOrder(Widget(kFocusOrder[i]), Widget(kFocusOrder[i + 1]));
    }
    Widget(kFocusOrder.front())->setFocus();
}

void MainWindow::ShowCentred() {
    setGeometry(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, size(),
                                    screen()->availableGeometry()));
    show();
}

void MainWindow::Solve() {
    SolveCommand(model_, separator_).Run();
    for (const std::string& name : model_.TakeChanges()) {
        Draw(model_.Get(name));
    }
    PlaceExponent();
    FitToSolution();
}

void MainWindow::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::PaletteChange) {
        ApplyInk();
    }
}

void MainWindow::ApplyInk() {
    const QColor background = palette().color(QPalette::Window);
    for (const Control& control : model_.Controls()) {
        if (!control.colour) {
            continue;
        }
        const QColor ink = Ink::On(ToQColor(*control.colour), background);
        QWidget* widget = Widget(control.name);
        if (auto* line = dynamic_cast<LineWidget*>(widget)) {
            line->SetColour(ink);
        } else {
            QPalette colours = widget->palette();
            colours.setColor(QPalette::WindowText, ink);
            widget->setPalette(colours);
        }
    }
}

void MainWindow::Create(const Control& control) {
    QWidget* widget = nullptr;
    const QRect box(scale_.X(control.left), scale_.Y(control.top), scale_.X(control.width),
                    scale_.Y(control.height));
    switch (control.kind) {
        case ControlKind::CommandButton: {
            auto* button = new StackedCaptionButton(Q(control.caption), this);
            button->setFont(typeface_.For(control.font));
            button->setGeometry(box);
            connect(button, &QPushButton::clicked, this, &MainWindow::Solve);
            widget = button;
            break;
        }
        case ControlKind::TextBox: {
            auto* edit = new CoefficientBox(Q(control.caption), this);
            edit->setStyle(boxStyle_);
            edit->setAlignment(control.centred ? Qt::AlignCenter : Qt::AlignLeft);
            edit->setGeometry(box);
            for (const auto& [boxName, labelName] : kBoxLabels) {
                if (control.name == boxName) {
                    edit->setAccessibleName(Q(model_.ReadCaption(labelName)));
                }
            }
            connect(edit, &QLineEdit::textChanged, this,
                    [this, name = control.name](const QString& text) {
                        model_.SetText(name, ToModelText(text));
                    });
            widget = edit;
            break;
        }
        case ControlKind::Label: {
            auto* label = new QLabel(this);
            label->setTextFormat(Qt::PlainText);
            label->setFont(typeface_.For(control.font));
            label->setAlignment((control.centred ? Qt::AlignHCenter : Qt::AlignLeft) |
                                Qt::AlignTop);
            label->setAutoFillBackground(!control.clear);
            label->setGeometry(box);
            widget = label;
            break;
        }
        case ControlKind::Line: {
            const QLine line(scale_.X(control.left), scale_.Y(control.top),
                             scale_.X(control.left + control.width),
                             scale_.Y(control.top + control.height));
            widget = new LineWidget(
                line,
                control.colour ? ToQColor(*control.colour) : palette().color(QPalette::WindowText),
                this);
            break;
        }
    }
    widget->setObjectName(Q(control.name));
    widgets_.emplace(control.name, widget);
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
    const Control& control = model_.Get("Label6");
    if (control.exponentAfter == 0) {
        return;  // no discriminant line written yet
    }
    const auto* line = qobject_cast<QLabel*>(Widget("Label6"));
    QWidget* exponent = Widget("Label23");
    const QString through = Q(control.caption.substr(0, control.exponentAfter));
    const int x = line->x() + QFontMetrics(line->font()).horizontalAdvance(through);
    exponent->move(x, scale_.Y(model_.Get("Label23").top));
}

void MainWindow::FitToSolution() {
    int needed = 0;
    for (const Control& control : model_.Controls()) {
        const auto* label = qobject_cast<const QLabel*>(Widget(control.name));
        if (label != nullptr && control.visible) {
            needed = std::max(needed, TextRight(*label, control) + kRightMargin);
        }
    }
    const QRect area = AvailableArea();
    const int frame = frameGeometry().width() - width();
    resize(WindowFit::Width(needed, initialSize_.width(), area.width() - frame), height());
    // On a desktop that places windows itself (Wayland) the move is only a wish it may ignore.
    const QRect outer = frameGeometry();
    const int left = WindowFit::Left(outer.x(), outer.width(), area.x(), area.width());
    if (left != outer.x()) {
        move(left, outer.y());
    }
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
