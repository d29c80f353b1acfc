#pragma once

#include "app/WidgetNaming.h"

#include <QComboBox>
#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>
#include <array>
#include <initializer_list>
#include <utility>

// Controls and layouts the dialogs of the lotteries and their drawings share.

// Starts a dialog that shows one page in a page control: names the dialog, gives it its caption and
// no help button, makes the page control "RzPageControl1" with the page "TabSheet1" under the same
// caption, and returns the page.
inline QWidget* StartPagedDialog(QDialog* dialog, const char* name, const QString& caption,
                                 QTabWidget*& pageControl) {
    dialog->setObjectName(QString::fromLatin1(name));
    dialog->setWindowTitle(caption);
    dialog->setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    pageControl = Named(new QTabWidget(dialog), QStringLiteral("RzPageControl1"));
    auto* page = Named(new QWidget, QStringLiteral("TabSheet1"));
    pageControl->addTab(page, caption);
    return page;
}

// Lays out a paged dialog: the page control above a row of the dialog's buttons, `left` at its
// left end and `right` at its right end.
inline void LayOutPagedDialog(QDialog* dialog, QTabWidget* pageControl,
                              std::initializer_list<QPushButton*> left,
                              std::initializer_list<QPushButton*> right) {
    auto* buttons = new QHBoxLayout;
    for (QPushButton* button : left)
        buttons->addWidget(button);
    buttons->addStretch();
    for (QPushButton* button : right)
        buttons->addWidget(button);
    auto* layout = new QVBoxLayout(dialog);
    layout->addWidget(pageControl);
    layout->addLayout(buttons);
}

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

// The combos of a lottery's figures: From (10..80, "40"), Match (2..15, "5"), Bouns (0..3, "0") and
// Bouns-From (0..80): "0" to edit, or, when not editable, no item chosen.
inline void MakeLotteryFigureCombos(QWidget* page, QComboBox*& from, QComboBox*& match, QComboBox*& bouns,
                                    QComboBox*& bounsFrom, bool bounsFromEditable) {
    from = NumberCombo(page, "RzComboBox2", 10, 80, QStringLiteral("40"));
    match = NumberCombo(page, "RzComboBox3", 2, 15, QStringLiteral("5"));
    bouns = NumberCombo(page, "RzComboBox4", 0, 3, QStringLiteral("0"));
    bounsFrom = bounsFromEditable ? NumberCombo(page, "RzComboBox1", 0, 80, QStringLiteral("0"))
                                  : NumberCombo(page, "RzComboBox1", 0, 80, QString(), false);
}

// The captions of the four figure combos, in the order the dialogs show them.
inline std::array<std::pair<const char*, QComboBox*>, 4>
LotteryFigureCaptions(QComboBox* from, QComboBox* match, QComboBox* bouns, QComboBox* bounsFrom) {
    return {{{"From:", from}, {"Match:", match}, {"Bouns:", bouns}, {"Bouns-From:", bounsFrom}}};
}

// A button of the dialogs. Return presses none of them, unless the dialog makes its Ok the default
// (MakeOkTheDefault): then each takes Return while it has the focus, and Ok takes it otherwise.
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
