// The Random page of the main window: draws lines of random numbers into its list and into
// "randomlines.txt", from which Generate makes the tickets.
#include "RandomLines.h"
#include "app/MainWindow.h"
#include "bonus/BonusPool.h"
#include "bonus/BonusTickets.h"
#include "common/SharedRandom.h"
#include "data/LotteryState.h"
#include "platform/Paths.h"
#include "platform/ProgramFiles.h"
#include "platform/StrToInt.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <ctime>

void TfrmMaim::ranbouRzCheckBoxClick() {
    const bool checked = ranbouRzCheckBox->isChecked();
    bounmaxLabel->setVisible(checked);
    bounmaxRzComboBox->setVisible(checked);
}

void TfrmMaim::RzButton85Click() {
    RandomLinesRequest request;
    request.Count = StrToInt(randomRzComboBox->currentText());
    request.DrawnCount = DrawnCount;
    request.MaxNumber = MaxNumber;
    if (ranbouRzCheckBox->isChecked() && !ranbouRzCheckBox->isHidden()) {
        request.BonusCount = BonusCount;
        request.BonusMax = StrToInt(bounmaxRzComboBox->currentText());
        // The bonus numbers are drawn from 1..BonusMax: refused as every generator refuses bonus
        // candidates that are no bonus numbers of the lottery.
        const int highest[] = {request.BonusMax};
        if (const QString problem = BonusCandidatesProblem(highest, CurrentHighestBonusNumber());
            !problem.isEmpty())
            throw BonusRefused(problem.toStdString());
    }
    // Seeded with the time in whole seconds at every run: two runs within one second draw alike.
    const auto seed = static_cast<std::uint32_t>(std::time(nullptr));
    const std::vector<std::string> lines = DrawRandomLines(request, SharedRandomGenerator(), seed);

    randomRzListBox->clear();
    QStringList items;
    items.reserve(static_cast<qsizetype>(lines.size()));
    for (const std::string& line : lines)
        items << QString::fromStdString(line);
    randomRzListBox->addItems(items);
    WriteTicketLines(ProgramPath(ProgramEntry::RandomLines).toStdString(), lines);
}
