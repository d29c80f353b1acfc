/*
 * Builds a fixed-size dialog around a drop-down list of pages and records in OkFlag whether it was
 * confirmed. The Ok button and Enter in the list end in the same handler, because the key handler
 * clicks the button instead of accepting by itself. The list starts empty, so it has to be filled
 * from outside before the dialog is of use.
 */
#include "TgotoForm.h"

#include "platform/HandlerGuard.h"
#include "platform/OkButton.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

QPointer<TgotoForm> gotoForm;

TgotoForm::TgotoForm(QWidget* owner) : QDialog(owner) {
    setObjectName(QStringLiteral("gotoForm"));
    setWindowTitle(QStringLiteral("Goto Specify Page"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);

    Label1 = new QLabel(QStringLiteral("Specify Page:"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    ComboPage = new QComboBox(this);
    ComboPage->setObjectName(QStringLiteral("ComboPage"));
    ComboPage->setEditable(false);
    ComboPage->setMaxVisibleItems(15);
    // The dialog sees the list's key presses before the list does, which is what lets eventFilter
    // turn Enter into Ok.
    ComboPage->installEventFilter(this);
    Label1->setBuddy(ComboPage);

    BitBtnOk = new QPushButton(QStringLiteral("Ok(&O)"), this);
    BitBtnOk->setObjectName(QStringLiteral("BitBtnOk"));
    BitBtnCnacel = new QPushButton(QStringLiteral("Cancel(&C)"), this);
    BitBtnCnacel->setObjectName(QStringLiteral("BitBtnCnacel"));
    MakeOkTheDefault(BitBtnOk);

    auto* layout = new QGridLayout(this);
    layout->addWidget(Label1, 0, 0);
    layout->addWidget(ComboPage, 0, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(BitBtnOk);
    buttons->addWidget(BitBtnCnacel);
    layout->addLayout(buttons, 1, 0, 1, 2);
    layout->setColumnStretch(1, 1);
    setFixedSize(397, 118);

    connect(BitBtnOk, &QPushButton::clicked, this, Guarded([this] { BitBtnOkClick(); }));
    connect(BitBtnCnacel, &QPushButton::clicked, this, Guarded([this] { BitBtnCnacelClick(); }));
}

void TgotoForm::BitBtnOkClick() {
    OkFlag = true;
    accept();
}

void TgotoForm::BitBtnCnacelClick() {
    OkFlag = false;
    reject();
}

bool TgotoForm::ComboPageKeyDown(int key) {
    if (key != Qt::Key_Return && key != Qt::Key_Enter)
        return false;
    // click() does nothing on a disabled button, so Enter cannot confirm while Ok is disabled, yet
    // the key still counts as handled.
    BitBtnOk->click();
    return true;
}

bool TgotoForm::eventFilter(QObject* watched, QEvent* event) {
    if (watched == ComboPage && event->type() == QEvent::KeyPress) {
        bool handled = false;
        RunGuarded([&] { handled = ComboPageKeyDown(static_cast<QKeyEvent*>(event)->key()); });
        if (handled)
            return true;
    }
    // Keys that were not handled go on from here and reach the list.
    return QDialog::eventFilter(watched, event);
}
