#include "app/entry/equation_dialog.h"

#include <QDialogButtonBox>
#include <QEvent>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

#include "solver/notation/equation_text.h"
#include "solver/reading/equation_reader.h"

namespace torvilek {

namespace {

// The line holds a long textbook equation without scrolling, in characters of its font.
constexpr int kLineCharacters = 36;
constexpr int kReadingLines = 2;
constexpr const char* kReadingName = "Чтение уравнения";

}  // namespace

EquationDialog::EquationDialog(DecimalSeparator separator, QWidget* window)
    : QDialog(window),
      separator_(separator),
      line_(new QLineEdit(this)),
      reading_(new QLabel(this)),
      solve_(new QPushButton(QStringLiteral("Решить"), this)) {
    setObjectName(QStringLiteral("EquationDialog"));
    setWindowTitle(QStringLiteral("Уравнение"));
    // A window of its own takes the main window's font and palette only when asked to.
    setAttribute(Qt::WA_WindowPropagation);

    auto* caption = new QLabel(QStringLiteral("&Уравнение:"), this);
    caption->setBuddy(line_);
    line_->setObjectName(QStringLiteral("EquationLine"));
    line_->setAccessibleName(QStringLiteral("Уравнение"));
    line_->setPlaceholderText(QStringLiteral("например, (x + 4)² = 3x + 40"));
    FitLine();
    reading_->setObjectName(QStringLiteral("EquationReading"));
    reading_->setTextFormat(Qt::PlainText);
    reading_->setWordWrap(true);
    reading_->setAccessibleDescription(QString::fromUtf8(kReadingName));

    solve_->setObjectName(QStringLiteral("EquationSolve"));
    solve_->setDefault(true);
    auto* buttons = new QDialogButtonBox(this);
    buttons->addButton(solve_, QDialogButtonBox::AcceptRole);
    QPushButton* close =
        buttons->addButton(QStringLiteral("Закрыть"), QDialogButtonBox::RejectRole);
    close->setObjectName(QStringLiteral("EquationClose"));

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(caption);
    layout->addWidget(line_);
    layout->addWidget(reading_);
    layout->addWidget(buttons);
    // Each as large as its contents at the font it has: a zoom makes the dialog larger.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(line_, &QLineEdit::textChanged, this, &EquationDialog::Read);
    connect(buttons, &QDialogButtonBox::accepted, this, [this] {
        if (last_.Read()) {
            accept();
            emit Solve(last_);
        }
    });
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    Read(QString());
}

void EquationDialog::OpenOnLine() {
    open();
    line_->setFocus();
}

void EquationDialog::changeEvent(QEvent* event) {
    QDialog::changeEvent(event);
    if (event->type() == QEvent::FontChange) {
        FitLine();
    }
}

void EquationDialog::FitLine() {
    line_->setMinimumWidth(QFontMetrics(font()).averageCharWidth() * kLineCharacters);
    FitReading();
}

// A fixed-size layout gives a wrapped label the height of one line; a reason may take three.
// Two lines at least, so that the dialog does not jump while most texts are typed.
void EquationDialog::FitReading() {
    reading_->setMinimumHeight(
        std::max(kReadingLines * QFontMetrics(reading_->font()).lineSpacing(),
                 reading_->heightForWidth(line_->minimumWidth())));
}

void EquationDialog::Read(const QString& text) {
    const QByteArray utf8 = text.toUtf8();
    last_ = ReadEquation(std::string_view(utf8.constData(), static_cast<std::size_t>(utf8.size())));
    // Nothing typed yet is no fault of the pupil's.
    const QString said = last_.fault == EquationReading::Fault::Empty
                             ? QString()
                             : QString::fromStdString(WriteReadingLine(last_, separator_));
    reading_->setText(said);
    FitReading();
    reading_->setAccessibleName(said.isEmpty() ? QString::fromUtf8(kReadingName) : said);
    solve_->setEnabled(last_.Read());
}

}  // namespace torvilek
