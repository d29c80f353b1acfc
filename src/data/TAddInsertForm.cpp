#include "TAddInsertForm.h"

#include "DrawingsFile.h"
#include "LotteryFormParts.h"
#include "platform/Dialogs.h"
#include "platform/HandlerGuard.h"
#include "platform/OkButton.h"

#include <QDateEdit>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QShowEvent>

QPointer<TAddInsertForm> AddInsertForm;

namespace {

// A date box that Tab leaves for the next control, as every box of the dialog, rather than stepping
// through its month, day and year (the arrow keys and a click choose those).
class DateBox : public QDateEdit {
public:
    using QDateEdit::QDateEdit;

protected:
    bool focusNextPrevChild(bool next) override { return QWidget::focusNextPrevChild(next); }
};

} // namespace

TAddInsertForm::TAddInsertForm(QWidget* owner) : QDialog(owner) {
    QWidget* page = StartPagedDialog(this, "AddInsertForm", QString(), RzPageControl1);

    RzDateTimePicker1 = Named<QDateEdit>(new DateBox(page), QStringLiteral("RzDateTimePicker1"));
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

    RzBitBtn2 = DialogButton(this, "RzBitBtn2", "Ok(&S)");
    RzBitBtn3 = DialogButton(this, "RzBitBtn3", "Close(&C)");
    MakeOkTheDefault(RzBitBtn2);
    LayOutPagedDialog(this, RzPageControl1, {}, {RzBitBtn2, RzBitBtn3});
    SetCaption(QStringLiteral("Add Drawings"));
    resize(380, 170);
    // The dialog opens on the date, the first box of the page, rather than on its tab.
    RzDateTimePicker1->setFocus(Qt::OtherFocusReason);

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
    // A drawing that cannot belong to the lottery is refused here, so the typed text stays for
    // correction.
    const QString misfit = DrawingMisfit(NewDrawingLine(RzDateTimePicker1->date(), RzEdit1->text()),
                                         CurrentLotteryShape(), DrawingRules::Today);
    if (!misfit.isEmpty()) {
        ShowError(misfit);
        RzEdit1->setFocus();
        return;
    }
    OkFlag = true;
    accept();
}

void TAddInsertForm::RzBitBtn3Click() {
    OkFlag = false;
    reject();
}
