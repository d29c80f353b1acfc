#include "Controls.h"

#include <QComboBox>
#include <QPalette>
#include <QVariant>
#include <QWidget>

int Tag(const QObject* control) {
    return control->property("Tag").toInt();
}

void SetTag(QObject* control, int tag) {
    control->setProperty("Tag", tag);
}

TColor FontColor(const QWidget* control) {
    QVariant stored = control->property("FontColor");
    return stored.isValid() ? stored.value<TColor>()
                            : FromQColor(control->palette().color(QPalette::ButtonText));
}

void SetFontColor(QWidget* control, TColor color) {
    control->setProperty("FontColor", QVariant::fromValue<TColor>(color));
    // The colour of an enabled control: a disabled one keeps the style's disabled look.
    QPalette palette = control->palette();
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive})
        for (QPalette::ColorRole role : {QPalette::ButtonText, QPalette::WindowText, QPalette::Text})
            palette.setColor(group, role, ToQColor(color));
    control->setPalette(palette);
}

void SetDropDownRows(QComboBox* box, int rows) {
    box->setMaxVisibleItems(rows);
    // Styles that open the list over the box as a menu ignore the row count; the plain list keeps it.
    box->setStyleSheet(QStringLiteral("QComboBox { combobox-popup: 0; }"));
}
