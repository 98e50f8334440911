// The screen every Qt test of ours draws on: Qt's offscreen platform at 96 dots per inch, from
// whatever desktop it is started, so that a test run by hand draws as it does under CTest. A
// test may still give the offscreen platform options, or set another font resolution, in its
// environment. Call it from the test class's static initMain(), which runs before Qt starts.
#pragma once

#include <QtGlobal>

inline void UseTestScreen() {
    if (!qgetenv("QT_QPA_PLATFORM").startsWith("offscreen")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    if (!qEnvironmentVariableIsSet("QT_FONT_DPI")) {
        qputenv("QT_FONT_DPI", "96");
    }
}
