/*
 * Offers four line layouts in a list and writes the store's tickets to a text file in the chosen
 * one. Each showing by the program moves the choice back to the first layout. Export asks for a
 * file name, lets FormattedExportName derive the target from it and passes store path, target and
 * list row to WriteFormattedTickets. The dialog stays open after an export, so several files can
 * be written in one showing.
 */
#include "TforexpForm.h"

#include "FormattedExport.h"
#include "ResultGrids.h"
#include "app/WidgetNaming.h"
#include "data/LotteryState.h"
#include "platform/Dialogs.h"
#include "platform/HandlerGuard.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>
#include <algorithm>

QPointer<TforexpForm> forexpForm;

TforexpForm::TforexpForm(QWidget* owner) : QDialog(owner) {
    setObjectName(QStringLiteral("forexpForm"));
    setWindowTitle(QStringLiteral("Formate Export..."));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);

    LabelTotal =
        Named(new QLabel(QStringLiteral("Select Lines Formate:"), this), QStringLiteral("LabelTotal"));
    RzListBox = Named(new QListWidget(this), QStringLiteral("RzListBox"));
    SetResultBackground(RzListBox);
    // The row of an item is what RzBitBtn2Click passes on as the layout: the third item goes out
    // as 2. Reordering the items changes what is written.
    RzListBox->addItems({QStringLiteral("XX XX XX XX XX XX"), QStringLiteral("XX-XX-XX-XX-XX-XX"),
                         QStringLiteral("NO. XX XX XX XX XX XX"), QStringLiteral("NO. XX-XX-XX-XX-XX-XX")});
    RzBitBtn2 = Named(new QPushButton(QStringLiteral("Export"), this), QStringLiteral("RzBitBtn2"));
    RzBitBtn3 = Named(new QPushButton(QStringLiteral("Close"), this), QStringLiteral("RzBitBtn3"));
    for (QPushButton* button : {RzBitBtn2, RzBitBtn3}) {
        button->setAutoDefault(false);
        QPalette palette = button->palette();
        palette.setColor(QPalette::ButtonText, Qt::darkBlue);
        button->setPalette(palette);
    }

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(RzBitBtn2);
    buttons->addWidget(RzBitBtn3);
    buttons->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(LabelTotal);
    layout->addWidget(RzListBox, 1);
    layout->addLayout(buttons);
    setFixedSize(290, 194);
    setTabOrder(RzListBox, RzBitBtn3);
    setTabOrder(RzBitBtn3, RzBitBtn2);

    connect(RzBitBtn2, &QPushButton::clicked, this, Guarded([this] { RzBitBtn2Click(); }));
    connect(RzBitBtn3, &QPushButton::clicked, this, Guarded([this] { RzBitBtn3Click(); }));
}

void TforexpForm::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Spontaneous show events come from the window system, such as on restoring a minimized
    // window, and must not reset the choice.
    if (!event->spontaneous())
        FormShow();
}

void TforexpForm::FormShow() {
    RzListBox->setFocus();
    RzListBox->setCurrentRow(0);
}

void TforexpForm::RzBitBtn3Click() {
    reject();
}

void TforexpForm::RzBitBtn2Click() {
    const QString chosen =
        GetSaveFileName(QString(), QString(), QStringLiteral("Txt File(*.txt)"), QString(), false);
    // An empty name, as after a cancelled dialog, ends the export before anything is written.
    if (chosen.isEmpty())
        return;
    const std::string target = FormattedExportName(chosen.toStdString());
    // currentRow() is -1 when no row is current; max turns that into 0, the first layout.
    WriteFormattedTickets(TicketsFilePath.toStdString(), target, std::max(RzListBox->currentRow(), 0));
}
