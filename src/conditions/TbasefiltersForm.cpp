/*
 * Edits one filter's condition text and its positions through the current filter row. Each time
 * the program shows the dialog, FormShow picks the format hint and sets up the position list from
 * the row's IncludePos. Ok writes the text and the ticked positions back in one call and then
 * accepts, while Close only rejects. Enter in the condition field reaches the same Ok path through
 * an event filter. The row is looked up anew at each step, so it must stay the current one while
 * the dialog is open.
 */
#include "conditions/TbasefiltersForm.h"

#include "app/MainWindow.h"
#include "app/WidgetNaming.h"
#include "common/ShellOpen.h"
#include "conditions/AssistantOpener.h"
#include "conditions/ConditionMemo.h"
#include "conditions/CurrentFilter.h"
#include "conditions/PositionCheckList.h"
#include "data/LotteryState.h"
#include "platform/HandlerGuard.h"
#include "platform/OkButton.h"
#include "platform/StrToInt.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

// A QPointer turns null by itself once the dialog is destroyed, so this global cannot dangle.
QPointer<TbasefiltersForm> basefiltersForm;

TbasefiltersForm::TbasefiltersForm(QWidget* owner) : QDialog(owner) {
    setObjectName(QStringLiteral("basefiltersForm"));
    setWindowTitle(QStringLiteral("Base Filters"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);

    Label1 =
        Named(new QLabel(QStringLiteral("Please input your condition:"), this), QStringLiteral("Label1"));
    Label2 = Named(new QLabel(QStringLiteral("Formate: 1-2 5 7"), this), QStringLiteral("Label2"));
    Label2->setStyleSheet(QStringLiteral("color: navy"));
    filterEdit = Named(new QLineEdit(this), QStringLiteral("filterEdit"));
    QFont bold = filterEdit->font();
    bold.setBold(true);
    filterEdit->setFont(bold);
    // Lets eventFilter see Enter before the line edit and the dialog do.
    filterEdit->installEventFilter(this);
    Label3 = Named(new QLabel(QStringLiteral("Filtering Contain Position:"), this), QStringLiteral("Label3"));
    seposCheckList = NewPositionCheckList(this);

    BitBtnOk = Named(new QPushButton(QStringLiteral("Ok(&O)"), this), QStringLiteral("BitBtnOk"));
    SetHint(BitBtnOk, QStringLiteral("Save "));
    BitBtnCnacel = Named(new QPushButton(QStringLiteral("Closel(&C)"), this), QStringLiteral("BitBtnCnacel"));
    SetHint(BitBtnCnacel, QStringLiteral("Close"));
    RzBitBtn1 = Named(new QPushButton(QStringLiteral("Assistant(&A)"), this), QStringLiteral("RzBitBtn1"));
    SetHint(RzBitBtn1, QStringLiteral("Open Assistant"));
    RzBitBtn2 =
        Named(new QPushButton(QStringLiteral("Watch Video Tutorial"), this), QStringLiteral("RzBitBtn2"));
    RzBitBtn2->setCursor(Qt::PointingHandCursor);
    MakeOkTheDefault(BitBtnOk);

    auto* layout = new QVBoxLayout(this);
    auto* hint = new QHBoxLayout;
    hint->addWidget(Label1);
    hint->addStretch();
    hint->addWidget(Label2);
    layout->addLayout(hint);
    layout->addWidget(filterEdit);
    layout->addWidget(Label3);
    layout->addWidget(seposCheckList);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(RzBitBtn1);
    buttons->addWidget(RzBitBtn2);
    buttons->addStretch();
    buttons->addWidget(BitBtnOk);
    buttons->addWidget(BitBtnCnacel);
    layout->addLayout(buttons);
    setFixedSize(520, 190);

    connect(BitBtnOk, &QPushButton::clicked, this, Guarded([this] { BitBtnOkClick(); }));
    connect(BitBtnCnacel, &QPushButton::clicked, this, Guarded([this] { BitBtnCnacelClick(); }));
    connect(RzBitBtn1, &QPushButton::clicked, this, Guarded([this] { RzBitBtn1Click(); }));
    connect(RzBitBtn2, &QPushButton::clicked, this, Guarded([this] { RzBitBtn2Click(); }));
}

void TbasefiltersForm::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Spontaneous show events come from the window system, for example on restoring a minimised
    // window. Running FormShow for them would reset ticks not yet stored.
    if (!event->spontaneous())
        RunGuarded([this] { FormShow(); });
}

void TbasefiltersForm::FormShow() {
    // Both branches set the hint, because an earlier showing for another kind may have left the
    // other text.
    if (CurrentFilterText(QStringLiteral("Condition_Tag")) == QLatin1String("41"))
        Label2->setText(QStringLiteral("Even = 0; Odd = 1"));
    else
        Label2->setText(QStringLiteral("Formate: 1-2 5 7"));
    filterEdit->setFocus();
    // With 6 drawn numbers and 1 bonus number, the two counts passed are 6 and 7.
    ShowIncludePositions(seposCheckList, CurrentFilterText(QStringLiteral("IncludePos")), DrawnCount,
                         DrawnCount + BonusCount);
}

void TbasefiltersForm::BitBtnOkClick() {
    // Storing comes before accept: if it throws, accept is not reached and the dialog stays open
    // with the user's input.
    StoreCurrentFilter({{QStringLiteral("Condition"), filterEdit->text()},
                        {QStringLiteral("IncludePos"), PositionsText(TickedPositions(seposCheckList))}});
    accept();
}

bool TbasefiltersForm::filterEditKeyDown(int key) {
    if (key != Qt::Key_Return && key != Qt::Key_Enter)
        return false;
    // Going through click() rather than BitBtnOkClick keeps the button's guarded handler in the
    // path, and does nothing while the button is disabled.
    BitBtnOk->click();
    return true;
}

void TbasefiltersForm::BitBtnCnacelClick() {
    reject();
}

void TbasefiltersForm::RzBitBtn1Click() {
    // Passes the list widget on screen, and stores nothing in the row itself.
    AssistantOpening opening = CurrentFilterAssistant(this, seposCheckList);
    OpenFiltersAssistant(opening);
}

void TbasefiltersForm::RzBitBtn2Click() {
    // Without a main window the address passed is an empty string.
    OpenWebAddress(frmMaim ? frmMaim->WatchVideoTutorialurl : QString());
}

bool TbasefiltersForm::eventFilter(QObject* watched, QEvent* event) {
    // The type test must come before the cast below, since only key events are QKeyEvent objects.
    // Returning true ends the event here, so Enter does not also reach the dialog and press its
    // default button.
    if (watched == filterEdit && event->type() == QEvent::KeyPress) {
        bool handled = false;
        RunGuarded([&] { handled = filterEditKeyDown(static_cast<QKeyEvent*>(event)->key()); });
        if (handled)
            return true;
    }
    return QDialog::eventFilter(watched, event);
}
