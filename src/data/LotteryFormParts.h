#pragma once

#include "app/WidgetNaming.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>

// Controls the two lottery dialogs share.

// A combo of the whole numbers first..last as items, showing `text`.
inline QComboBox* NumberCombo(QWidget* parent, const char* name, int first, int last, const QString& text,
                              bool editable = true) {
    auto* combo = Named(new QComboBox(parent), QString::fromLatin1(name));
    combo->setEditable(editable);
    for (int n = first; n <= last; ++n)
        combo->addItem(QString::number(n));
    if (editable)
        combo->setEditText(text);
    else
        combo->setCurrentIndex(combo->findText(text));
    return combo;
}

inline QPushButton* DialogButton(QWidget* parent, const char* name, const char* caption) {
    auto* button = Named(new QPushButton(QString::fromUtf8(caption), parent), QString::fromLatin1(name));
    button->setAutoDefault(false);
    return button;
}

// A label naming the control beside it.
inline QLabel* Caption(QWidget* parent, const char* text, QWidget* buddy) {
    auto* label = new QLabel(QString::fromUtf8(text), parent);
    label->setBuddy(buddy);
    return label;
}
