/*
 * Recolours a list of widgets through their palettes, working from the colour remembered for each
 * one and not from what it shows now, so repeated calls do not drift. Changing the stale flag or
 * adding a widget recolours nothing until Apply runs.
 */
#include "app/ink/solution_ink.h"

#include "app/ink/ink.h"

namespace torvilek {

void SolutionInk::Add(QWidget* widget, const QColor& wanted) {
    parts_.append({widget, wanted});
}

void SolutionInk::Apply(const QPalette& scheme) const {
    const QColor background = scheme.color(QPalette::Window);
    const QColor dimmed =
        Ink::Dimmed(scheme.color(QPalette::Disabled, QPalette::WindowText), background);
    for (const Part& part : parts_) {
        // The QPointer turns null when its widget is destroyed; the entry stays in the list and is
        // passed over.
        if (part.widget.isNull()) {
            continue;
        }
        // Starting from the widget's own palette keeps its other roles as they are.
        QPalette colours = part.widget->palette();
        colours.setColor(QPalette::WindowText, stale_ ? dimmed : Ink::On(part.wanted, background));
        colours.setColor(QPalette::Text,
                         stale_ ? dimmed : scheme.color(QPalette::Active, QPalette::WindowText));
        part.widget->setPalette(colours);
    }
}

void SolutionInk::ApplyPaper() const {
    for (const Part& part : parts_) {
        if (part.widget.isNull()) {
            continue;
        }
        QPalette colours = part.widget->palette();
        colours.setColor(QPalette::WindowText, Qt::black);
        colours.setColor(QPalette::Text, Qt::black);
        part.widget->setPalette(colours);
    }
}

}  // namespace torvilek
