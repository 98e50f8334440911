/*
 * Builds the text row by row: coefficients, heading, discriminant, roots, answer, then the details
 * handed in. The solved texts and the details come from the caller, the rest from the model. A row
 * with nothing visible comes back as an empty string, and Of drops such rows at the end, so the
 * helpers need not know of each other.
 */
#include "app/output/solution_text.h"

#include <QStringList>
#include <optional>
#include <string>

#include "solver/reading/typed_characters.h"
#include "window/working_rows.h"

namespace torvilek {

namespace {

// Blanks the window spaces its texts with, and any line break a box was given, would break the
// one line a row has.
QString Caption(const WindowModel& model, const char* name) {
    return QString::fromStdString(model.ReadCaption(name)).simplified();
}

bool Shown(const WindowModel& model, const char* name) {
    return model.Get(name).visible;
}

// Digits as superscripts, so «7²» reads as on the window; anything else after a caret.
QString Superscript(const QString& text) {
    const std::optional<std::string> raised = Superscripted(text.toStdString());
    return raised ? QString::fromStdString(*raised) : '^' + text;
}

// Texts and kCoefficients are paired by index, so both must keep one order. The model gives the
// label and whether the pair is visible, not the text.
QString Coefficients(const WindowModel& model, const LastPress::Texts& texts) {
    QStringList pieces;
    for (std::size_t i = 0; i < texts.size(); ++i) {
        const auto& [label, box] = WorkingRows::kCoefficients[i];
        if (Shown(model, label) && Shown(model, box)) {
            pieces.append(Caption(model, label) + " = " +
                          QString::fromStdString(texts[i]).simplified());
        }
    }
    return pieces.join(", ");
}

// The exponent goes where the model says its base ends; without that place it is left out.
QString Discriminant(const WindowModel& model) {
    const Control& line = model.Get(WorkingRows::kDiscriminant);
    if (!line.visible) {
        return {};
    }
    // Counted in the caption's bytes, so the cut is made before the conversion to QString. With
    // base 5 and exponent «2», «D = 7 - 4» becomes «D = 7² - 4».
    const std::size_t base = line.exponentAfter;
    if (!Shown(model, WorkingRows::kExponent) || base == 0 || base > line.caption.size()) {
        return QString::fromStdString(line.caption);
    }
    return QString::fromStdString(line.caption.substr(0, base)) +
           Superscript(Caption(model, WorkingRows::kExponent)) +
           QString::fromStdString(line.caption.substr(base));
}

QString Root(const WindowModel& model, const WorkingRows::Root& row) {
    QStringList pieces;
    const auto add = [&](const char* name, const QString& text) {
        if (Shown(model, name)) {
            pieces.append(text);
        }
    };
    add(row.caption, Caption(model, row.caption));
    // The bar becomes a slash, and the numerator needs brackets to stay whole on one line: «- 7 +
    // 1» over «2» gives «(- 7 + 1) / 2». Without a bar it stands bare.
    if (Shown(model, row.bar)) {
        add(row.numerator, '(' + Caption(model, row.numerator) + ')');
        pieces.append(QStringLiteral("/"));
    } else {
        add(row.numerator, Caption(model, row.numerator));
    }
    add(row.denominator, Caption(model, row.denominator));
    add(row.equals, Caption(model, row.equals));
    add(row.value, Caption(model, row.value));
    return pieces.join(' ');
}

QString Answer(const WindowModel& model) {
    QStringList pieces;
    for (const char* name : {WorkingRows::kAnswerHeading, WorkingRows::kAnswer}) {
        if (Shown(model, name)) {
            pieces.append(Caption(model, name));
        }
    }
    return pieces.join(' ');
}

}  // namespace

QString SolutionText::Of(const WindowModel& model, const LastPress::Texts& coefficients,
                         const QStringList& details) {
    QStringList rows = {
        Coefficients(model, coefficients),
        Shown(model, WorkingRows::kHeading) ? Caption(model, WorkingRows::kHeading) : QString(),
        Discriminant(model)};
    for (const WorkingRows::Root& row : WorkingRows::kRoots) {
        rows.append(Root(model, row));
    }
    rows.append(Answer(model));
    rows.append(details);

    QStringList lines;
    for (const QString& row : rows) {
        // Also joins what did not pass through Caption: a line break inside a detail or the
        // discriminant becomes a blank, keeping one line a row.
        const QString line = row.simplified();
        if (!line.isEmpty()) {
            lines.append(line);
        }
    }
    return lines.join('\n');
}

}  // namespace torvilek
