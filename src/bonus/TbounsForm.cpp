/*
 * Collects how many bonus numbers each stored ticket gets, which numbers they come from and how
 * they are picked, then rewrites the tickets store on request. Ok only checks the inputs and the
 * store and sets ResultFlag; the rewrite happens later in ApplyBonusNumbers, which reads the same
 * widgets again, so the dialog object must outlive its closing. HighestBonus has to be set before
 * Ok is pressed, because both the check and the rewrite use it. Both buttons end in done, which
 * saves the inputs whether or not they were accepted.
 */
#include "TbounsForm.h"

#include "BonusCombinations.h"
#include "app/WidgetNaming.h"
#include "common/SharedRandom.h"
#include "data/LotteryState.h"
#include "platform/Colors.h"
#include "platform/Dialogs.h"
#include "platform/DiskFull.h"
#include "platform/HandlerGuard.h"
#include "platform/OkButton.h"
#include "platform/StrToInt.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>
#include <cerrno>
#include <stdexcept>

// Becomes null by itself when the dialog is destroyed, so it can be tested after the opener frees
// the form.
QPointer<TbounsForm> bounsForm;
std::vector<std::vector<int>> BonusCombinationList;

namespace {

// The spelling is part of the settings file: another one would start a new section and leave the
// saved values behind.
const QString kSection = QStringLiteral("AddBouns");

QPushButton* Button(const QString& name, const QString& caption, QWidget* parent) {
    return Named(new QPushButton(caption, parent), name);
}

QString SettingsPath() {
    return LotteryFilePath(QStringLiteral("Current_Set.ini"));
}

// Why the store takes no bonus numbers ("" when it does): tickets that already carry the
// lottery's bonus numbers take no more. Names the first such ticket.
QString BonusesHeldProblem() {
    // Without bonus numbers the limit below would be DrawnCount itself, and ordinary tickets would
    // be refused.
    if (BonusCount <= 0)
        return {};
    // Length alone decides: with 6 drawn numbers and 1 bonus number the limit is 7, so a ticket of
    // 6 passes and one of 7 is reported. A missing or unreadable store also yields nothing here;
    // that failure surfaces in AppendBonusNumbers.
    const std::optional<StoreTicket> held =
        FirstTicketOf(TicketsFilePath.toStdString(), static_cast<std::size_t>(DrawnCount + BonusCount));
    if (!held)
        return {};
    QStringList numbers;
    for (int number : held->Numbers)
        numbers << NumberText(number);
    // The texts for %2 to %6 go in through one arg call, which replaces them in a single pass, so
    // a percent sign and digit inside the lottery's name is not taken for a placeholder.
    return QStringLiteral(
               "Ticket %1 (%2) already holds its bonus numbers: a ticket of %3 holds %4 numbers and "
               "%5 bonus %6. No bonus numbers were added.")
        .arg(held->Ordinal)
        .arg(numbers.join(QLatin1Char(' ')), CurrentLotteryName, QString::number(DrawnCount),
             QString::number(BonusCount),
             BonusCount == 1 ? QStringLiteral("number") : QStringLiteral("numbers"));
}

} // namespace

TbounsForm::TbounsForm(QWidget* owner) : QDialog(owner) {
    setObjectName(QStringLiteral("bounsForm"));
    setWindowTitle(QStringLiteral("Add Bouns Numbers"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);

    RzPageControl1 = Named(new QTabWidget(this), QStringLiteral("RzPageControl1"));
    TabSheet1 = Named(new QWidget, QStringLiteral("TabSheet1"));
    RzPageControl1->addTab(TabSheet1, QStringLiteral("Add Bouns Numbers"));

    Label3 = Named(new QLabel(QStringLiteral("Add Count:"), TabSheet1), QStringLiteral("Label3"));
    RzComboBox1 = Named(new QComboBox(TabSheet1), QStringLiteral("RzComboBox1"));
    RzComboBox1->setEditable(false);
    for (int count = 1; count <= 10; ++count)
        RzComboBox1->addItem(QString::number(count));
    RzComboBox1->setMaxVisibleItems(10);
    RzComboBox1->setCurrentIndex(0);
    Label1 = Named(new QLabel(QStringLiteral("Add Number:"), TabSheet1), QStringLiteral("Label1"));
    RzEdit1 = Named(new QLineEdit(TabSheet1), QStringLiteral("RzEdit1"));
    Label2 = Named(new QLabel(QStringLiteral("Example: 01 02 10-12"), TabSheet1), QStringLiteral("Label2"));
    QPalette navy = Label2->palette();
    navy.setColor(QPalette::WindowText, ToQColor(clNavy));
    Label2->setPalette(navy);
    RzCheckBox1 = Named(new QCheckBox(QStringLiteral("Random "), TabSheet1), QStringLiteral("RzCheckBox1"));
    RzCheckBox1->setChecked(true);
    Label3->setBuddy(RzComboBox1);
    Label1->setBuddy(RzEdit1);

    auto* page = new QGridLayout(TabSheet1);
    page->addWidget(Label3, 0, 0);
    page->addWidget(RzComboBox1, 0, 1);
    page->addWidget(Label1, 1, 0);
    page->addWidget(RzEdit1, 1, 1);
    page->addWidget(Label2, 2, 1);
    page->addWidget(RzCheckBox1, 3, 1);
    page->setColumnStretch(1, 1);
    page->setRowStretch(4, 1);

    RzBitBtn1 = Button(QStringLiteral("RzBitBtn1"), QStringLiteral("Ok(&O)"), this);
    RzBitBtn3 = Button(QStringLiteral("RzBitBtn3"), QStringLiteral("Close(&C)"), this);
    MakeOkTheDefault(RzBitBtn1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(RzBitBtn1);
    buttons->addWidget(RzBitBtn3);
    buttons->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(RzPageControl1);
    layout->addLayout(buttons);
    setFixedSize(348, 193);

    // The page top down: the Add Count list, which has the focus when the dialog opens, then the
    // numbers to fill in, then the check box; then the buttons as they stand, Ok before Close.
    setTabOrder(RzComboBox1, RzEdit1);
    setTabOrder(RzEdit1, RzCheckBox1);
    setTabOrder(RzPageControl1, RzBitBtn1);
    setTabOrder(RzBitBtn1, RzBitBtn3);

    // Qt does not support exceptions leaving a slot, so both handlers are connected through
    // Guarded instead of directly.
    connect(RzBitBtn1, &QPushButton::clicked, this, Guarded([this] { RzBitBtn1Click(); }));
    connect(RzBitBtn3, &QPushButton::clicked, this, Guarded([this] { RzBitBtn3Click(); }));
}

// InTurn cannot be chosen from this dialog.
BonusMode TbounsForm::Mode() const {
    return RzCheckBox1->isChecked() ? BonusMode::Random : BonusMode::All;
}

void TbounsForm::RzBitBtn1Click() {
    const std::vector<int> candidates = ReadBonusCandidates(RzEdit1->text());
    const int count = StrToInt(RzComboBox1->currentText());
    // Fewer numbers than the Add Count: Ok is simply not accepted.
    if (candidates.size() < static_cast<std::size_t>(count))
        return;
    // Numbers the store cannot hold, too few different numbers to draw from, or more combinations
    // than can be held: said here, while the user can still change the input.
    QString problem = BonusRequestProblem(candidates, count, Mode(), HighestBonus);
    // The store is read only once the request itself is acceptable, and the first problem found is
    // the one shown.
    if (problem.isEmpty())
        problem = BonusesHeldProblem();
    if (!problem.isEmpty()) {
        MessageBox(problem, QStringLiteral("Tip"), MsgButtons::OK, MsgIcon::Warning);
        return;
    }
    // close() ends the dialog through reject(), so its result code is the same for Ok and Close;
    // this flag alone tells them apart.
    ResultFlag = true;
    close();
}

void TbounsForm::RzBitBtn3Click() {
    close();
}

void TbounsForm::FormClose() {
    RzRegIniFile.SetPath(SettingsPath());
    // The list's index is stored, not the count: an Add Count of 3 is saved as 2.
    RzRegIniFile.WriteInteger(kSection, QStringLiteral("Count"), RzComboBox1->currentIndex());
    RzRegIniFile.WriteString(kSection, QStringLiteral("Bumbers"), RzEdit1->text());
    RzRegIniFile.WriteInteger(kSection, QStringLiteral("RandomChecked"), RzCheckBox1->isChecked() ? 1 : 0);
    // Nothing may come between the failed UpdateFile and this line, since another call could
    // overwrite errno.
    if (!RzRegIniFile.UpdateFile())
        ThrowWriteFailure(RzRegIniFile.Path(), errno);
}

void TbounsForm::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    RzComboBox1->setFocus(); // the Add Count list takes the first key
}

// The save runs under RunGuarded because an exception escaping here would skip QDialog::done and
// leave the dialog open.
void TbounsForm::done(int result) {
    // Every way of closing (Ok, "Close(&C)", the close box, Escape) ends here.
    RunGuarded([this] { FormClose(); });
    QDialog::done(result);
}

// Call this after an accepted Ok: AppendBonusNumbers repeats the request check, but tickets
// already holding bonus numbers are looked for only by the Ok handler.
std::uint64_t TbounsForm::ApplyBonusNumbers() {
    // Emptied before the inputs are parsed, so that a parse error does not leave the previous
    // rewrite's combinations behind.
    BonusCombinationList.clear();
    const std::vector<int> candidates = ReadBonusCandidates(RzEdit1->text());
    const int count = StrToInt(RzComboBox1->currentText());
    static const std::function<int()> draw = NextSharedRandom;
    return AppendBonusNumbers(TicketsFilePath.toStdString(), candidates, count, Mode(), HighestBonus,
                              BonusCombinationList, draw);
}
