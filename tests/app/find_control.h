// Finds a control of the window under test by its name, and stops the test if there is none.
#pragma once

#include <QString>
#include <QWidget>
#include <QtGlobal>

template <typename T = QWidget>
T* FindControl(const QWidget& window, const QString& name) {
    auto* widget = window.findChild<T*>(name);
    if (widget == nullptr) {
        qFatal("no widget %s", qPrintable(name));
    }
    return widget;
}
