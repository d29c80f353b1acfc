#include "TAddInsertForm.h"

#include "app/WidgetNaming.h"
#include "platform/HandlerGuard.h"

#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QTabWidget>
#include <QVBoxLayout>

QPointer<TAddInsertForm> AddInsertForm;

TAddInsertForm::TAddInsertForm(QWidget* owner) : QDialog(owner) {
    setObjectName(QStringLiteral("AddInsertForm"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);

    RzPageControl1 = Named(new QTabWidget(this), QStringLiteral("RzPageControl1"));
    auto* page = Named(new QWidget, QStringLiteral("TabSheet1"));
    RzPageControl1->addTab(page, QString());

    RzDateTimePicker1 = Named(new QDateEdit(page), QStringLiteral("RzDateTimePicker1"));
    RzDateTimePicker1->setCalendarPopup(true);
    LabelLotteryName =
        Named(new QLabel(QStringLiteral("Drawn Numbers:"), page), QStringLiteral("LabelLotteryName"));
    RzEdit1 = Named(new QLineEdit(page), QStringLiteral("RzEdit1"));
    Label1 = Named(new QLabel(QStringLiteral("Formate: 01 05 11 23 45 53"), page), QStringLiteral("Label1"));
    QFont underlined = Label1->font();
    underlined.setUnderline(true);
    Label1->setFont(underlined);

    auto* grid = new QGridLayout(page);
    grid->addWidget(RzDateTimePicker1, 0, 1);
    grid->addWidget(LabelLotteryName, 1, 0);
    grid->addWidget(RzEdit1, 1, 1);
    grid->addWidget(Label1, 2, 1);
    grid->setColumnStretch(1, 1);

    RzBitBtn2 = Named(new QPushButton(QStringLiteral("Ok(&S)"), this), QStringLiteral("RzBitBtn2"));
    RzBitBtn3 = Named(new QPushButton(QStringLiteral("Close(&C)"), this), QStringLiteral("RzBitBtn3"));
    RzBitBtn2->setAutoDefault(false);
    RzBitBtn3->setAutoDefault(false);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(RzBitBtn2);
    buttons->addWidget(RzBitBtn3);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(RzPageControl1);
    layout->addLayout(buttons);
    SetCaption(QStringLiteral("Add Drawings"));
    resize(380, 170);

    connect(RzBitBtn2, &QPushButton::clicked, this, Guarded([this] { RzBitBtn2Click(); }));
    connect(RzBitBtn3, &QPushButton::clicked, this, Guarded([this] { RzBitBtn3Click(); }));
}

void TAddInsertForm::SetCaption(const QString& caption) {
    setWindowTitle(caption);
    RzPageControl1->setTabText(0, caption);
}

void TAddInsertForm::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (!event->spontaneous())
        RunGuarded([this] { FormShow(); });
}

void TAddInsertForm::FormShow() {
    RzDateTimePicker1->setDate(QDate::currentDate());
}

void TAddInsertForm::RzBitBtn2Click() {
    if (RzEdit1->text().isEmpty())
        return;
    OkFlag = true;
    accept();
}

void TAddInsertForm::RzBitBtn3Click() {
    OkFlag = false;
    reject();
}
