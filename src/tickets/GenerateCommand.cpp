// Generate: the generator of the page in front (every combination, a wheel design or custom wheel,
// position lines, random lines) replaces the tickets store; the bonus numbers follow on the
// Standard page; then the store is counted, page 1 shown and the number of tickets reported.
//
// Every writer checks its job before it touches the store (the disk space, the wheel lines, the
// position texts, the bonus candidates) and writes through a temporary file renamed over the
// store when complete, so a refused or failed job leaves the store and the grid as they were and
// its error is reported instead of the count.
#include "FullWheel.h"
#include "NumberTexts.h"
#include "PositionPage.h"
#include "TicketLines.h"
#include "TicketNumberLimit.h"
#include "TicketPage.h"
#include "TicketsFile.h"
#include "WheelLines.h"
#include "WheelTickets.h"
#include "app/MainWindow.h"
#include "bonus/BonusPool.h"
#include "bonus/BonusTickets.h"
#include "common/ParseRangeList.h"
#include "data/DataMod.h"
#include "data/LotteryState.h"
#include "platform/Controls.h"
#include "platform/CountedWords.h"
#include "platform/Dialogs.h"
#include "platform/Paths.h"
#include "platform/ProgramFiles.h"
#include "platform/TextLines.h"
#include "platform/WaitCursor.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableView>
#include <algorithm>
#include <optional>
#include <string>
#include <vector>

namespace {

std::vector<std::string> StdTexts(const QStringList& texts) {
    std::vector<std::string> out;
    out.reserve(static_cast<std::size_t>(texts.size()));
    for (const QString& text : texts)
        out.push_back(text.toStdString());
    return out;
}

// The store made from a ticket lines file takes at most two bytes per byte of the file (a bare
// line feed becomes a tag and a ticket end) plus a page mark per hundred lines.
void RequireRoomForImport(const QString& textPath) {
    const auto size = static_cast<std::uint64_t>(QFileInfo(textPath).size());
    RequireDiskSpace(TicketsFilePath.toStdString(), 2 * size + size / 100 + 1);
}

// The highest number a ticket line may hold: random lines are shared by all lotteries and
// imported as they stand.
constexpr int kHighestNumber = 80;

// Says that a generator of the Standard page cannot make tickets of the current lottery's size;
// the store is left as it is.
void RefuseTicketSize(const char* generator, int fewest, int most) {
    const QString numbers =
        DrawnCount == 1 ? QStringLiteral("1 number") : QStringLiteral("%1 numbers").arg(DrawnCount);
    MessageBox(QStringLiteral("The %1 makes tickets of %2 to %3 numbers, and a ticket of %4 holds %5: no "
                              "tickets were generated.\nThe Random page makes tickets of %5.")
                   .arg(QLatin1String(generator))
                   .arg(fewest)
                   .arg(most)
                   .arg(CurrentLotteryName, numbers),
               QStringLiteral("Tip"), MsgButtons::OK, MsgIcon::Information);
}

} // namespace

void TfrmMaim::BitBtnBuildClick() {
    const std::string store = TicketsFilePath.toStdString();
    const int page = GenRzPageControl->currentIndex();
    const int n = static_cast<int>(SelectedNumberTexts.size());
    const bool bonus = page == 0 && !bounsMemo->isHidden() && !bounsMemo->toPlainText().isEmpty();
    const BonusMode mode = CheckedBonusMode();
    int highestBonus = 0;
    // Candidates that cannot give the bonus numbers are refused before the store is touched.
    auto checkBonus = [&] {
        if (!bonus)
            return;
        highestBonus = CurrentHighestBonusNumber();
        const std::vector<int> candidates = ParseRangeList(bounsMemo->toPlainText().trimmed());
        const QString problem = BonusRequestProblem(candidates, BonusCount, mode, highestBonus);
        if (!problem.isEmpty())
            throw BonusRefused(problem.toStdString());
    };

    QString prefix = QStringLiteral("Total: ");
    bool generated = false;
    // Writing millions of tickets keeps the windows from answering for a while: the wait cursor
    // stands from the first write to the showing of the new tickets.
    std::optional<WaitCursor> busy;
    if (page == 0 && RadFullWheels->isChecked()) {
        if (n >= DrawnCount) {
            if (!FullWheelTakes(DrawnCount))
                return RefuseTicketSize("Full Generator", kFullTicketFewestNumbers, kFullTicketMostNumbers);
            checkBonus();
            FillNumberTexts(NumberTexts, StdTexts(SelectedNumberTexts));
            busy.emplace();
            WriteFullWheel(NumberTexts, store, n, 0, DrawnCount);
            generated = true;
        }
    } else if (page == 0 && RadWheels->isChecked()) {
        const QString path = WheelFilePath(n, ComFormula->currentText());
        QStringList design = QFileInfo(path).isFile() ? ReadTextLines(path) : QStringList();
        // A design of empty and blank lines holds no ticket: it counts as an empty one.
        if (std::none_of(design.begin(), design.end(),
                         [](const QString& line) { return IsWheelTicketLine(line.toStdString()); }))
            design.clear();
        const bool customWheel = customwheelCheckBox->isChecked() &&
                                 FontColor(customwheelCheckBox) == clRed && !CustomWheelLines.isEmpty();
        // A design or custom wheel that the writer cannot turn into tickets of this size would
        // leave an empty store: said, and nothing changes.
        if (!WheelTicketsTake(DrawnCount) && (customWheel || !design.isEmpty()))
            return RefuseTicketSize("Wheels Generator", kWheelTicketFewestNumbers, kWheelTicketMostNumbers);
        if (design.isEmpty())
            return; // no design for this lottery and count: nothing at all happens
        checkBonus();
        if (arrangeButton->isEnabled() && FontColor(arrangeButton) == clRed)
            SelectedNumberTexts = ArrangedNumbers;
        FillNumberTexts(NumberTexts, StdTexts(SelectedNumberTexts));
        if (customWheel)
            design = CustomWheelLines;
        busy.emplace();
        WriteWheelTickets(DrawnCount, NumberTexts, store, false, StdTexts(design),
                          static_cast<int>(SelectedNumberTexts.size()));
        prefix = QStringLiteral("Total ");
        generated = true;
    } else if (page == 1) {
        const QString lines = BuildPositionLines(*this);
        RequireRoomForImport(lines);
        busy.emplace();
        // Bonus rows may hold numbers above the lottery's highest number.
        ImportTicketsText(lines.toStdString(), store, TicketNumberLimit());
        generated = true;
    } else if (page == 2) {
        const QString lines = ProgramPath(ProgramEntry::RandomLines);
        RequireRoomForImport(lines);
        busy.emplace();
        ImportTicketsText(lines.toStdString(), store, kHighestNumber);
        generated = true;
    }

    if (generated) {
        if (bonus) {
            try {
                AddBonusNumbersToTickets(store, bounsMemo->toPlainText(), BonusCount, mode, highestBonus,
                                         &BonusCombinations);
            } catch (...) {
                // The store holds the tickets without bonus numbers: show them, then report.
                ShowNewTicketStore();
                throw;
            }
        }
        const TicketStoreCounts counts = CountTicketStore(store);
        TotalPages = counts.Pages;
        LabelPage->setText(prefix + QStringLiteral("%1 Pages.").arg(TotalPages));
        TotalTickets = counts.Tickets;
        LabelTotal->setText(prefix + QStringLiteral("%1 Tickets.").arg(TotalTickets));
        CurrentPage = 1;
        ReloadTicketPage();
        busy.reset();
        MessageBox(QStringLiteral("Total Generates: %1!\nYou can use filters to further optimize!")
                       .arg(CountedWords(TotalTickets, QStringLiteral("1 line"), QStringLiteral("%1 lines"))),
                   QStringLiteral("Tip"), MsgButtons::OK, MsgIcon::Information);
    }
    DataMod->QueTickets.First();
    if (DBGridEhTickets->model() != nullptr && DBGridEhTickets->model()->rowCount() > 0)
        DBGridEhTickets->setCurrentIndex(DBGridEhTickets->model()->index(0, 0));
}
