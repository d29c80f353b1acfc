/*
 * Adapts one set of controls to the number-set kinds, with Kind deciding how they are used.
 * PrepareKind has to run before FormShow, because FormShow shows the locked number only when the
 * residue group was left hidden. Ticking a residue box recomputes RzEdit1 as a whole, while the
 * picker button hands the edit's text and the locked number to a picker. A listed row comes back
 * through ShowRowHead, where the head is the locked number for kind 28 and the number set for the
 * others.
 */
#include "conditions/Tadv2Form.h"

#include "app/WidgetNaming.h"
#include "common/TnumPanelForm.h"
#include "conditions/NumberGroups.h"
#include "data/LotteryState.h"
#include "platform/HandlerGuard.h"
#include "platform/ModalWindows.h"
#include "platform/OkButton.h"
#include "platform/StrToInt.h"
#include "platform/Trim.h"
#include "statistics/StatisticFormOpener.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <memory>

QPointer<Tadv2Form> adv2Form;

namespace {

// The divisor of "Divided by N" (kinds 29 to 36), else 0.
int DivisorOf(int kind) {
    // Kind 29 gives 3 and kind 36 gives 10. Kinds 28 and 37 give 0, which the callers read as "not
    // a division kind".
    return kind >= 29 && kind <= 36 ? kind - 26 : 0;
}

} // namespace

Tadv2Form::Tadv2Form(QWidget* owner) : ConditionListDialog(owner, QStringLiteral("adv2Form")) {
    QWidget* sheet = RzEdit1->parentWidget();
    lockedLabel = Named(new QLabel(QStringLiteral("Locked Number:"), sheet), QStringLiteral("lockedLabel"));
    lockedComboBox = Named(new QComboBox(sheet), QStringLiteral("lockedComboBox"));
    lockedComboBox->setEditable(false);
    lockedComboBox->setMaxVisibleItems(20);
    residueCheckGroup = Named(new QGroupBox(sheet), QStringLiteral("residueCheckGroup"));
    new QGridLayout(residueCheckGroup);
    StatisticBitBtn =
        Named(new QPushButton(QStringLiteral("Statistic"), sheet), QStringLiteral("StatisticBitBtn"));
    StatisticBitBtn->setAutoDefault(false);

    inputsGrid->addWidget(lockedLabel, 0, 0);
    inputsGrid->addWidget(lockedComboBox, 0, 1);
    // The group spans the same cells as the locked label and box. This works because FormShow
    // shows the locked controls only while the group is hidden.
    inputsGrid->addWidget(residueCheckGroup, 0, 0, 2, 2);
    listButtons->insertWidget(listButtons->count() - 1, StatisticBitBtn);

    SetResidueItems({"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"});
    residueCheckGroup->hide();
    RzEdit1->setFocus();
    // QLineEdit has no clicked signal, so mouse presses on it are caught in eventFilter.
    RzEdit1->installEventFilter(this);
    MakeOkTheDefault(BitBtnOk);

    connect(senumberRzBitBtn, &QPushButton::clicked, this, Guarded([this] { senumberRzBitBtnClick(); }));
    connect(StatisticBitBtn, &QPushButton::clicked, this, Guarded([this] { StatisticBitBtnClick(); }));
}

void Tadv2Form::PrepareKind(int kind, const QString& caption) {
    Kind = kind;
    // Kind 28 keeps the picker button and hides the group; the other kinds do the reverse, since
    // their numbers come from the ticks.
    if (kind == 28) {
        residueCheckGroup->hide();
        assitBtn->hide();
        setWindowTitle(caption);
        return;
    }
    residueCheckGroup->show();
    senumberRzBitBtn->hide();
    if (kind == 37) {
        // These texts are converted back to integers by residueCheckGroupChange, so they must stay
        // plain numbers.
        SetResidueItems({"7", "5", "3", "2", "1"});
        setWindowTitle(QStringLiteral("Multiple Filter"));
        residueCheckGroup->setTitle(QStringLiteral("Select multiple: "));
        return;
    }
    const int divisor = DivisorOf(kind);
    QStringList residues;
    // Remainders run from 0 to divisor - 1: kind 29 gets "0", "1" and "2".
    for (int r = 0; r < divisor; ++r)
        residues << QString::number(r);
    SetResidueItems(residues);
    setWindowTitle(caption);
    residueCheckGroup->setTitle(QStringLiteral("Divided by ") + QString::number(divisor) +
                                QStringLiteral(": "));
}

void Tadv2Form::SetResidueItems(const QStringList& texts) {
    // Deleting a check box also takes it out of the grid. The deletion is immediate, so this must
    // not be called from an item's own click handler.
    qDeleteAll(residueItems);
    residueItems.clear();
    auto* grid = static_cast<QGridLayout*>(residueCheckGroup->layout());
    for (const QString& text : texts) {
        auto* item = Named(new QCheckBox(text, residueCheckGroup), QStringLiteral("residue") + text);
        // Five items to a row: the sixth, at index 5, goes to row 1, column 0.
        grid->addWidget(item, static_cast<int>(residueItems.size()) / 5,
                        static_cast<int>(residueItems.size()) % 5);
        connect(item, &QCheckBox::clicked, this, Guarded([this] { residueCheckGroupChange(); }));
        residueItems << item;
    }
}

QStringList Tadv2Form::TickedResidueTexts() const {
    QStringList ticked;
    for (const QCheckBox* item : residueItems)
        if (item->isChecked())
            ticked << item->text();
    return ticked;
}

void Tadv2Form::FormShow() {
    ConditionListDialog::FormShow();
    // The residue group, when shown, stands where the locked number is.
    const bool locked = !residueCheckGroup->isVisibleTo(this);
    lockedLabel->setVisible(locked);
    lockedComboBox->setVisible(locked);
    lockedComboBox->clear();
    // The list is rebuilt at each call and returns to its first number, so an earlier choice is
    // not kept.
    for (int n = 1; n <= MaxNumber; ++n)
        lockedComboBox->addItem(NumberText(n));
    lockedComboBox->setCurrentIndex(0);
}

void Tadv2Form::senumberRzBitBtnClick() {
    // An empty locked box is no number: the conversion error comes before any picker.
    const int locked = StrToInt(lockedComboBox->currentText());
    auto picker = std::make_unique<TnumPanelForm>(this);
    picker->CallerKind = 2;
    picker->PresetNumbers = RzEdit1->text();
    picker->DisabledNumbers = QString::number(locked);
    ExecModal(*picker);
}

// For kind 29 with "0" and "2" ticked, the numbers leaving remainder 0 or 2 when divided by 3 are
// requested. The result replaces the edit's text, including anything typed by hand.
void Tadv2Form::residueCheckGroupChange() {
    std::vector<int> ticked;
    for (const QString& text : TickedResidueTexts())
        ticked.push_back(StrToInt(text));
    std::vector<int> numbers;
    if (DivisorOf(Kind) != 0)
        numbers = NumbersWithRemainders(DivisorOf(Kind), ticked, MaxNumber);
    else if (Kind == 37)
        numbers = NumbersInMultipleGroups(ticked, MaxNumber);
    RzEdit1->setText(NumberListText(numbers));
}

void Tadv2Form::RzEdit1Click() {
    RzEdit1->setToolTip(RzEdit1->text());
}

// Gives the page and divisor for the statistics window: kind 31 yields page 11 with divisor 5.
// Page -1 means there is none, and the button then does nothing.
std::pair<int, int> Tadv2Form::StatisticPage() const {
    if (Kind == 28)
        return {13, 0};
    if (DivisorOf(Kind) != 0)
        return {11, DivisorOf(Kind)};
    if (Kind == 37)
        return {12, 0};
    return {-1, 0};
}

void Tadv2Form::StatisticBitBtnClick() {
    const auto [page, divisor] = StatisticPage();
    if (page >= 0)
        OpenStatisticForm(page, divisor);
}

// The base check comes first and its refusal ends the test. The number edit is required only when
// a row is being added.
bool Tadv2Form::RowInputsReady(bool adding) {
    if (!ConditionListDialog::RowInputsReady(adding))
        return false;
    return !adding || NotEmpty(RzEdit1, "[Number] can't empty!");
}

void Tadv2Form::FillRowInputs(RowInputs& inputs) const {
    inputs.key = lockedComboBox->currentText();
}

void Tadv2Form::ShowRowHead(const RowParts& parts) {
    if (Kind == 28) {
        // A head that is not in the list gives index -1, which leaves the box without a selection.
        lockedComboBox->setCurrentIndex(
            lockedComboBox->findText(parts.head, Qt::MatchExactly | Qt::MatchCaseSensitive));
        RzEdit1->setText(parts.numbers);
    } else {
        RzEdit1->setText(parts.head);
    }
}

AssistantDialogSettings Tadv2Form::AssistantSettings() const {
    AssistantDialogSettings settings;
    settings.numbersText = Trim(RzEdit1->text());
    settings.residueTexts = TickedResidueTexts();
    return settings;
}

bool Tadv2Form::eventFilter(QObject* watched, QEvent* event) {
    // The press is still passed to the base class after the tooltip is refreshed.
    if (watched == RzEdit1 && event->type() == QEvent::MouseButtonPress)
        RunGuarded([this] { RzEdit1Click(); });
    return ConditionListDialog::eventFilter(watched, event);
}
