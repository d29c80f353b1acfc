#pragma once

#include <QString>
#include <QWidget>

// Gives a control its name (tests and the program find controls by it).
template <class W> W* Named(W* control, const QString& name) {
    control->setObjectName(name);
    return control;
}

// A control's hint: shown as its tool tip and, while the mouse rests on it, in the status bar.
inline void SetHint(QWidget* control, const QString& hint) {
    control->setToolTip(hint);
    control->setStatusTip(hint);
}
