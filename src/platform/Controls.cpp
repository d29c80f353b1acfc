/*
 * Gives Qt controls extra state and looks without subclassing them. The tag and the font colour
 * are kept as dynamic properties on the control itself, so they go when it goes. Button colours
 * and the drop-down are done by style sheet, and a view's focus policy follows its model's
 * signals.
 */
#include "Controls.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QComboBox>
#include <QPalette>
#include <QVariant>
#include <QWidget>

// A control that was never given a tag reads as 0, since an unset property converts to 0.
int Tag(const QObject* control) {
    return control->property("Tag").toInt();
}

void SetTag(QObject* control, int tag) {
    control->setProperty("Tag", tag);
}

TColor FontColor(const QWidget* control) {
    // The test is for a stored value, not for a number other than 0, so black counts as set.
    // Without one, the palette's button text colour is used.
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

// The font colour is written into the style sheet as it is now, so call this after SetFontColor,
// and again whenever that colour changes.
void SetButtonColors(QAbstractButton* button, TColor face, TColor hotTrack, TColor highlight) {
    const auto rgb = [](TColor color) { return ToQColor(color).name(); };
    // The frame keeps its width while hot, so the caption does not move.
    button->setStyleSheet(QStringLiteral("QAbstractButton { background-color: %1; color: %2;"
                                         " border: 2px solid %3; border-radius: 3px; padding: 3px 10px; }"
                                         "QAbstractButton:hover { border-color: %4; }"
                                         "QAbstractButton:pressed { background-color: %5; }"
                                         "QAbstractButton:disabled { color: gray; }")
                              .arg(rgb(face), rgb(FontColor(button)), QStringLiteral("#a0a0a0"),
                                   rgb(hotTrack), rgb(highlight)));
}

void TabStopWhileFilled(QAbstractItemView* view) {
    // The view must have its model by now. The connections belong to this model, so after a change
    // of model this has to be called again.
    QAbstractItemModel* model = view->model();
    auto follow = [view, model] {
        view->setFocusPolicy(model->rowCount() > 0 ? Qt::StrongFocus : Qt::ClickFocus);
    };
    // With the view as context, the connections end when it is destroyed, so follow does not run
    // on a view that is gone.
    QObject::connect(model, &QAbstractItemModel::modelReset, view, follow);
    QObject::connect(model, &QAbstractItemModel::layoutChanged, view, follow);
    QObject::connect(model, &QAbstractItemModel::rowsInserted, view, follow);
    QObject::connect(model, &QAbstractItemModel::rowsRemoved, view, follow);
    // The signals tell only of later changes; this call settles the policy for the rows already
    // there.
    follow();
}
