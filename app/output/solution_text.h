// The working as plain text for the clipboard: one line for each row the window shows, in
// reading order, each fraction on one line, runs of blanks made single. Only what is visible is
// written, so before the first press it is the coefficients' line alone. The first line names
// the coefficients it is given: those that were solved, whatever the boxes hold now.
// The lines of the section under the working, when given, come last.
//   after a press with 1, 7, 12 ->
//     "a = 1, b = 7, c = 12\nРешение:\nD = 7² - 4 * 1 * (12) = 1\n"
//     "X1 = (- 7 + 1) / 2 = -3\nX2 = (- 7 - 1) / 2 = -4\nОтвет: X1 = -3, X2 = -4"
#pragma once

#include <QString>
#include <QStringList>

#include "app/output/last_press.h"
#include "window/window_model.h"

namespace torvilek {

struct SolutionText {
    static QString Of(const WindowModel& model, const LastPress::Texts& coefficients,
                      const QStringList& details = {});
};

}  // namespace torvilek
