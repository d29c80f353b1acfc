// The Position page of the main window: the rows' Pick and analyse buttons, the bonus rows, Clear,
// and the line builder that turns the rows into the position lines file.
#include "PositionPage.h"

#include "PositionLines.h"
#include "TicketsFile.h"
#include "app/MainWindow.h"
#include "bonus/BonusPool.h"
#include "bonus/BonusTickets.h"
#include "common/ParseRangeList.h"
#include "common/TnumPanelForm.h"
#include "data/LotteryState.h"
#include "platform/Dialogs.h"
#include "platform/ModalWindows.h"
#include "platform/Paths.h"
#include "platform/ProgramFiles.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

void TfrmMaim::selRzButton1Click(int row) {
    TnumPanelForm& picker = SharedNumberPicker(this);
    picker.PrepareForTarget(true);

    const QString name = QStringLiteral("Position %1").arg(row);
    picker.TargetName = name;
    picker.PresetNumbers = posRzEdit[row - 1]->text();
    picker.posLabel->setText(name + QStringLiteral(" Numbers"));

    // A number given to one main position cannot be picked for another; bonus numbers come from
    // their own pool and may repeat the main numbers.
    QString disabled;
    if (row <= DrawnCount) {
        for (int j = 1; j <= 8 && j <= DrawnCount; ++j) {
            const QString text = posRzEdit[j - 1]->text().trimmed();
            if (j != row && !text.isEmpty())
                disabled += text + QLatin1Char(' ');
        }
    }
    picker.DisabledNumbers = disabled;

    ExecModal(picker);
    picker.RestoreUsualFace();
}

void TfrmMaim::statRzButton1Click(int row) {
    // The filters assistant installs the analysis of one position; until then the button is inert.
    if (ShowPositionAssistant)
        ShowPositionAssistant(this, row);
}

void TfrmMaim::bounRzCheckBoxClick() {
    if (bounRzCheckBox->isHidden())
        return;
    const bool checked = bounRzCheckBox->isChecked();
    for (int k = DrawnCount + 1; k <= DrawnCount + BonusCount && k <= 8; ++k) {
        posLabel[k - 1]->setVisible(checked);
        posRzEdit[k - 1]->setVisible(checked);
    }
    const int rows = checked ? DrawnCount + BonusCount : DrawnCount;
    for (int k = 1; k <= 8; ++k) {
        selRzButton[k - 1]->setVisible(k <= rows);
        statRzButton[k - 1]->setVisible(k <= rows);
    }
}

void TfrmMaim::RzButton86Click() {
    for (QLineEdit* edit : posRzEdit)
        edit->clear();
}

QString BuildPositionLines(TfrmMaim& owner) {
    std::vector<std::vector<int>> lists;
    for (int i = 1; i <= 8; ++i) {
        const QLineEdit* edit = owner.posRzEdit[i - 1];
        if (edit->isHidden())
            continue;
        const QString text = edit->text().trimmed();
        if (text.isEmpty()) {
            MessageBox(QStringLiteral("Position: %1 numbers is empty!").arg(i), QStringLiteral("Tip"),
                       MsgButtons::OK, MsgIcon::Information);
            continue;
        }
        std::vector<int> list = ParseRangeList(text);
        // The rows past the drawn numbers hold bonus numbers, checked as every generator checks
        // its bonus candidates.
        if (i > DrawnCount) {
            if (const QString problem = BonusCandidatesProblem(list, CurrentHighestBonusNumber());
                !problem.isEmpty())
                throw BonusRefused(problem.toStdString());
            lists.push_back(std::move(list));
            continue;
        }
        // Each number becomes two characters of a ticket line: only the lottery's numbers fit.
        for (int number : list)
            if (number < 1 || number > MaxNumber)
                throw TicketsError(
                    QStringLiteral("Position: %1 holds %2, which is not a number from 1 to %3!")
                        .arg(i)
                        .arg(number)
                        .arg(MaxNumber)
                        .toStdString());
        lists.push_back(std::move(list));
    }

    // The lines file and the store it becomes must both fit before either is written.
    const std::uint64_t lineBytes = PositionLinesBytes(lists);
    std::uint64_t lines = 0;
    if (lists.size() >= 2) {
        lines = 1;
        for (const std::vector<int>& list : lists)
            if (__builtin_mul_overflow(lines, list.size(), &lines))
                lines = UINT64_MAX;
    }
    std::uint64_t bytes = 0;
    if (__builtin_add_overflow(lineBytes, TicketStoreBytes(lines, static_cast<int>(lists.size())), &bytes))
        bytes = UINT64_MAX;
    RequireDiskSpace(TicketsFilePath.toStdString(), bytes);

    const QString path = ProgramPath(ProgramEntry::PositionLines);
    WritePositionLines(path.toStdString(), lists);
    return path;
}
