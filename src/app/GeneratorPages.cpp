// The generator pages of the main window: full generator or wheel design, the design list, the
// ticket count in MemInfo and the rows of the Position page.
#include "MainWindow.h"

#include "data/LotteryState.h"
#include "platform/Paths.h"
#include "platform/ProgramFiles.h"
#include "platform/RegularFile.h"
#include "tickets/Combinations.h"
#include "tickets/FullWheel.h"
#include "tickets/WheelLines.h"
#include "tickets/WheelTickets.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTextCursor>
#include <stdexcept>

namespace {

// The tickets a wheel design file gives: its lines that hold a ticket, as the writer takes them
// (empty and blank lines are passed over); 0 when there is no such file. A file that is there but
// cannot be read raises.
long long CountWheelTickets(const QString& path) {
    if (!QFileInfo(path).isFile())
        return 0;
    QFile file;
    if (!OpenRegularFileForReading(file, path))
        throw std::runtime_error("Cannot open file \"" + path.toStdString() + "\".");
    long long tickets = 0;
    // A file that ends in a line break yields one empty last piece, which the ticket test passes
    // over, so the break adds no ticket.
    for (const QByteArray& line : file.readAll().split('\n'))
        if (IsWheelTicketLine(std::string_view(line.constData(), static_cast<std::size_t>(line.size()))))
            ++tickets;
    return tickets;
}

} // namespace

// The name joins the drawn count, the picked count and the design: 6, 12 and "A" give
// 06-12-A.Wheels. Picked count and design go in by one call, so a percent sign in the design is
// not taken for a placeholder. RadWheelsClick cuts file names by this same layout, so the two must
// change together.
QString TfrmMaim::WheelFilePath(int picked, const QString& design) const {
    return ProgramPath(ProgramEntry::FormulaFolder) +
           QStringLiteral("/0%1-%2-%3.Wheels").arg(DrawnCount).arg(NumberText(picked), design);
}

// The factor by which bonus numbers multiply the ticket count. It stays 1 while allbRadioButton is
// hidden or off, or the memo is empty. isHidden is asked rather than isVisible, because a button
// on a page that is not in front is invisible without having been hidden.
long long TfrmMaim::BonusFactor() const {
    const QString memo = bounsMemo->toPlainText();
    if (allbRadioButton->isHidden() || !allbRadioButton->isChecked() || memo.isEmpty())
        return 1;
    // Counts on two digits and one separator for each number; the added blank completes the last
    // one. "01 05 09" has 8 characters, 9 with the blank, which makes 3 candidates.
    const int candidates = static_cast<int>((memo.trimmed() + QLatin1Char(' ')).size() / 3);
    if (BonusCount == 1)
        return candidates;
    // Two bonus numbers out of 4 candidates make 6 pairs, so each ticket counts six times.
    if (BonusCount > 1)
        return CountCombinations(candidates, BonusCount);
    return 1;
}

void TfrmMaim::WriteInfoLines(long long lines) {
    MemInfo->clear();
    MemInfo->appendPlainText(QStringLiteral("Total Selected: %1 Numbers.").arg(SelectedNumberTexts.size()));
    MemInfo->appendPlainText(QStringLiteral("Total: %1 Lines.").arg(lines));
    MemInfo->appendPlainText(QStringLiteral("Selected Numbers: ") + RzEditSel->text());
    QTextCursor cursor = MemInfo->textCursor();
    // Selects "ota" of the first line's "Total" and so moves the cursor up from the appended end.
    // Both positions exist because that line starts with fixed text.
    cursor.setPosition(1);
    cursor.setPosition(4, QTextCursor::KeepAnchor);
    MemInfo->setTextCursor(cursor);
}

// No design file is read here: the count comes from the selected and drawn counts, times the bonus
// factor. A full wheel of 210 tickets with factor 3 shows 630 lines.
void TfrmMaim::RadFullWheelsClick() {
    for (QWidget* control : {static_cast<QWidget*>(LabFormula), static_cast<QWidget*>(ComFormula),
                             static_cast<QWidget*>(advwheelCheckBox), static_cast<QWidget*>(arrangeButton),
                             static_cast<QWidget*>(customwheelCheckBox)})
        control->setEnabled(false);
    WriteInfoLines(FullWheelTicketCount(static_cast<int>(SelectedNumberTexts.size()), DrawnCount) *
                   BonusFactor());
}

void TfrmMaim::RadWheelsClick() {
    LabFormula->setEnabled(true);
    ComFormula->setEnabled(true);
    if (!advwheelCheckBox->isHidden())
        advwheelCheckBox->setEnabled(true);
    const QString prefix = QStringLiteral("0%1-%2")
                               .arg(DrawnCount)
                               .arg(NumberText(static_cast<int>(SelectedNumberTexts.size())));
    // Clearing, filling and choosing can each signal a changed index. With the signals blocked, a
    // half-filled list starts no count, and the direct call at the end counts once for the final
    // choice.
    const QSignalBlocker blocker(ComFormula);
    ComFormula->clear();
    const QDir formula(ProgramPath(ProgramEntry::FormulaFolder));
    for (const QString& name : formula.entryList(QDir::Files | QDir::NoDotAndDotDot, QDir::NoSort)) {
        // The prefix has to be exactly five characters, such as 06-12, for a name to match, and
        // the ending is compared with its case.
        if (ExtractFileExt(name) != QLatin1String(".Wheels") || name.left(5) != prefix)
            continue;
        // Position 6 lies just past the second hyphen: 06-12-A.Wheels is cut to 06-12-A and then
        // to A, the text WheelFilePath puts back.
        ComFormula->addItem(name.left(name.indexOf(QLatin1Char('.'))).mid(6));
    }
    // Picks the last entry in the folder's own order; for an empty list the index is -1, which
    // means no choice.
    ComFormula->setCurrentIndex(ComFormula->count() - 1);
    ComFormulaChange();
}

// The count is worked out before WriteInfoLines clears MemInfo, so a design file that cannot be
// read raises first and the former lines stay.
void TfrmMaim::ComFormulaChange() {
    const QString path =
        WheelFilePath(static_cast<int>(SelectedNumberTexts.size()), ComFormula->currentText());
    // A design is counted only for tickets the wheel writer makes.
    WriteInfoLines((WheelTicketsTake(DrawnCount) ? CountWheelTickets(path) : 0) * BonusFactor());
}

void TfrmMaim::GenRzPageControlChange() {
    const int page = GenRzPageControl->currentIndex();
    BitBtnBuild->setText(page == 2 ? QStringLiteral("Add to Tickets >>")
                                   : QStringLiteral("Generate Tickets >>"));
    // With 5 drawn numbers, 1 bonus number and the box checked, labels and edits show in rows 1 to
    // 5 and the two button columns in rows 1 to 6.
    const int rows = bounRzCheckBox->isChecked() ? DrawnCount + BonusCount : DrawnCount;
    for (int k = 1; k <= 8; ++k) {
        posLabel[k - 1]->setVisible(k <= DrawnCount);
        posRzEdit[k - 1]->setVisible(k <= DrawnCount);
        selRzButton[k - 1]->setVisible(k <= rows);
        statRzButton[k - 1]->setVisible(k <= rows);
    }
    // This has to come before the test below, which asks whether the box is hidden: a box still
    // checked from a lottery with bonus numbers then starts no bonus rows.
    if (BonusCount < 1) {
        for (QWidget* control :
             {static_cast<QWidget*>(bounRzCheckBox), static_cast<QWidget*>(ranbouRzCheckBox),
              static_cast<QWidget*>(bounmaxLabel), static_cast<QWidget*>(bounmaxRzComboBox)})
            control->hide();
    }
    if (bounRzCheckBox->isChecked() && !bounRzCheckBox->isHidden())
        bounRzCheckBoxClick(); // the bonus rows of the Position page follow the drawn rows
}

void TfrmMaim::ShowAdvancedWheelControls(bool show) {
    advwheelCheckBox->setVisible(show);
    customwheelCheckBox->setVisible(show);
    arrangeButton->setVisible(show);
    for (const char* name : {"ConvertTicketstoWheel1", "ConvertTicketstoWheel1Split"})
        if (QAction* action = MenuItem(QString::fromLatin1(name)))
            action->setVisible(show);
    // These two depend on advwheelCheckBox being checked, so they can be shown and still be
    // disabled.
    arrangeButton->setEnabled(advwheelCheckBox->isChecked());
    customwheelCheckBox->setEnabled(advwheelCheckBox->isChecked());
    ComFormula->setFixedWidth(show ? 60 : 172);
}
