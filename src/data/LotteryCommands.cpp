// Main-window commands of the lotteries and their drawings: switching lotteries with their filter
// sets, the drawings editor and download, numbers files and the numbers of recent drawings.
#include "app/MainWindow.h"

#include "DataMod.h"
#include "DrawingsFile.h"
#include "DrawingsHistory.h"
#include "FilterSets.h"
#include "LotteryState.h"
#include "NumbersFile.h"
#include "TDrawingsForm.h"
#include "TLotteryForm.h"
#include "TupdateForm.h"
#include "platform/Controls.h"
#include "platform/Dialogs.h"
#include "platform/DiskFull.h"
#include "platform/HandlerGuard.h"
#include "platform/ModalWindows.h"
#include "statistics/StatisticFormOpener.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QToolButton>
#include <algorithm>
#include <cerrno>

namespace {

const QString kNumbersFilter = QStringLiteral("Numbers file(*.Num)");

// Shows a dialog created for one use modally and frees it.
template <class Form> void ShowOnce(Form* form, QPointer<Form>& pointer) {
    pointer = form;
    ExecModal(*form);
    delete form;
}

} // namespace

void TfrmMaim::BindLotteryCommands() {
    auto click = [this](QAbstractButton* button, std::function<void()> handler) {
        connect(button, &QAbstractButton::clicked, this, Guarded(std::move(handler)));
    };
    BindAction(MenuItem(QStringLiteral("MnuWelcome")), [this] { MnuWelcomeClick(); });
    click(BtnNew, [this] { BtnNewClick(); });
    BindAction(MenuItem(QStringLiteral("EditDraings")), [this] { BttDrawingsClick(); });
    click(BttDrawings, [this] { BttDrawingsClick(); });
    click(roboRzButton, [this] { BttDrawingsClick(); });
    BindAction(MenuItem(QStringLiteral("DrawingsUpdate2")), [this] { DrawingsUpdate2Click(); });
    BindAction(MenuItem(QStringLiteral("DrawingsUpdate1")), [this] { DrawingsUpdate1Click(); });
    BindAction(MenuItem(QStringLiteral("SaveSelectedNumbers1")), [this] { SaveSelectedNumbers1Click(); });
    BindAction(MenuItem(QStringLiteral("LoadSelectedNumbers1")), [this] { LoadSelectedNumbers1Click(); });
    for (QAction* item : PopupMenu4->actions()) {
        const int drawings = Tag(item);
        if (drawings > 0)
            BindAction(item, [this, drawings] { Before1Numbers1Click(drawings); });
    }
}

void TfrmMaim::CloseStatisticForm() {
    if (!StatisticFormOpen)
        return;
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->objectName() == QLatin1String("statisticForm"))
            window->close();
    for (QWidget* window :
         findChildren<QWidget*>(QStringLiteral("statisticForm"), Qt::FindDirectChildrenOnly))
        window->close();
    StatisticFormOpen = false;
}

void TfrmMaim::MnuWelcomeClick() {
    CloseStatisticForm();
    if (!SaveFilterSet())
        return;
    ShowOnce(new TLotteryForm(this), LotteryForm);
    RefreshSelectedNumbers();
}

void TfrmMaim::BtnNewClick() {
    MnuWelcomeClick();
}

bool TfrmMaim::SaveFilterSet() {
    // Without a lottery (a start-up that did not finish) the filters shown are no lottery's: there
    // is nothing to keep, and choosing a lottery is what mends it.
    if (!LotteryLoaded())
        return true;
    // A lottery folder that cannot take the copy keeps its previous filter set.
    const QString target = LotteryFilePath(QStringLiteral("Filters_Data.mdb"));
    QString failure;
    try {
        if (!SaveFiltersTo(*DataMod, FilterTemplatePath(), target))
            failure =
                WriteFailureText(target, errno, {},
                                 QStringLiteral("the filters of the lottery \"%1\"").arg(CurrentLotteryName));
    } catch (const FilterTemplateError& e) {
        failure = QString::fromUtf8(e.what());
    }
    if (failure.isEmpty())
        return true;
    // A lottery chosen now loads its own filter set: the filters shown, which could not be kept,
    // would be lost. Return keeps them.
    return MessageBox(failure + QStringLiteral("\n\nChoosing a lottery now (this one too) loads its saved "
                                               "filters in place of these, which are then lost. Go on?"),
                      QStringLiteral("Warning"), MsgButtons::YesNo, MsgIcon::Warning, mrNo) == mrYes;
}

void TfrmMaim::LoadFilterSet(const QString& path, const QString& record) {
    // A failed load keeps the old rows (the copy is one transaction); the page shows them again.
    try {
        LoadFiltersFrom(*DataMod, path, record);
    } catch (...) {
        RzPageControl2Change();
        throw;
    }
    RzPageControl2Change();
}

void TfrmMaim::BttDrawingsClick() {
    if (!HasDrawingsFileOrSay())
        return;
    CloseStatisticForm();
    ShowOnce(new TDrawingsForm(this), DrawingsForm);
}

void TfrmMaim::DrawingsUpdate2Click() {
    CloseStatisticForm();
    DrawingsUpdate1Click();
}

void TfrmMaim::DrawingsUpdate1Click() {
    if (!HasDrawingsFileOrSay())
        return;
    auto* form = new TupdateForm(this);
    form->TimeoutMs = DrawingsDownloadTimeoutMs;
    // F4 leaves the statistics window open: it does not stay above the download window meanwhile,
    // so the window and its messages are not hidden under it.
    updateForm = form;
    ExecBesideStatisticForm(*form);
    delete form;
}

void TfrmMaim::SaveSelectedNumbers1Click() {
    const QString chosen = GetSaveFileName(QString(), QString(), kNumbersFilter, QString(), false);
    if (chosen.isEmpty())
        return;
    SaveNumbersFile(NumbersFileName(chosen), RzEditSel->text());
}

void TfrmMaim::PickNumbers(const std::vector<int>& numbers, bool recount) {
    bool picked = false;
    for (int number : numbers) {
        if (number < 1 || number > static_cast<int>(RzButton.size()))
            continue;
        QPushButton* button = RzButton[static_cast<std::size_t>(number - 1)];
        if (button->isHidden())
            continue;
        SetFontColor(button, kPicked);
        picked = true;
    }
    if (picked || recount)
        RefreshSelectedNumbers();
    // The selection lists the numbers in the order given, as far as the pool reaches.
    SelectedNumberTexts.clear();
    for (int number : numbers)
        if (number >= 1 && number <= MaxNumber)
            SelectedNumberTexts << NumberText(number);
    RzEditSel->setText(SelectedNumberTexts.join(QLatin1Char(' ')));
}

void TfrmMaim::LoadSelectedNumbers1Click() {
    const QString path = GetOpenFileName(QString(), QString(), kNumbersFilter);
    if (path.isEmpty())
        return;
    const NumbersFileRead read = ReadNumbersFile(path, MaxNumber);
    if (read.numbers.empty()) { // nothing to pick: the picks stay
        MessageBox(read.why + QStringLiteral("\n\nThe picked numbers stay as they are."),
                   QStringLiteral("Load Selected"), MsgButtons::OK, MsgIcon::Warning);
        return;
    }
    RzButton83Click();
    PickNumbers(read.numbers, false);
    if (!read.leftOut.isEmpty())
        MessageBox(read.leftOut + QStringLiteral("\n\nThe other numbers of the line are picked."),
                   QStringLiteral("Load Selected"), MsgButtons::OK, MsgIcon::Information);
}

std::vector<int> TfrmMaim::CollectRecentDrawingNumbers(int n) const {
    return CollectRecentNumbers(CurrentDrawings().drawings, ComboDrawndata->currentIndex(), n);
}

void TfrmMaim::Before1Numbers1Click(int drawings) {
    if (!HasDrawingsHistoryOrSay())
        return;
    const std::vector<int> numbers = CollectRecentDrawingNumbers(drawings); // ascending
    RzButton83Click();
    PickNumbers(numbers, true);
}
