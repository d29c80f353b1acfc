// The advanced wheel controls of the main window: "Advanced Wheel", "Use Custom Wheel" and the
// tickets grid's "Convert Tickets to Wheel".
#include "WheelConversion.h"
#include "WheelLines.h"
#include "WheelTickets.h"
#include "app/MainWindow.h"
#include "data/LotteryState.h"
#include "platform/Colors.h"
#include "platform/Controls.h"
#include "platform/Dialogs.h"
#include "platform/TextLines.h"

#include <QCheckBox>
#include <QFileInfo>
#include <QPlainTextEdit>
#include <QPushButton>
#include <stdexcept>

namespace {

// MemInfo's second line (the ticket count) replaced by `line`.
void SetInfoLine2(QPlainTextEdit* info, const QString& line) {
    // Splitting an empty text still gives one empty item, so the loop below adds what is missing
    // and lines[1] exists even for an empty memo.
    QStringList lines = info->toPlainText().split(QLatin1Char('\n'));
    while (lines.size() < 2)
        lines << QString();
    lines[1] = line;
    info->setPlainText(lines.join(QLatin1Char('\n')));
}

QString InfoLine2(const QPlainTextEdit* info) {
    const QStringList lines = info->toPlainText().split(QLatin1Char('\n'));
    return lines.size() >= 2 ? lines[1] : QString();
}

} // namespace

// Generate uses the arranged numbers only while arrangeButton is enabled, so clearing this box
// also takes them out of play there.
void TfrmMaim::advwheelCheckBoxClick() {
    const bool on = advwheelCheckBox->isChecked();
    arrangeButton->setEnabled(on);
    customwheelCheckBox->setEnabled(on);
}

// The font colour is state, not decoration: Generate takes CustomWheelLines when the box is
// checked, its font is clRed and the list is not empty. Both ways back to clNavy therefore also
// switch the custom wheel off.
void TfrmMaim::customwheelCheckBoxClick() {
    if (!customwheelCheckBox->isChecked()) {
        SetFontColor(customwheelCheckBox, clNavy);
        SetInfoLine2(MemInfo, SavedInfoLine);
        return;
    }
    // Must come before the dialog: clearing the box on the paths below writes this text back, and
    // a later save would bring back an outdated line.
    SavedInfoLine = InfoLine2(MemInfo);
    const QString path = GetOpenFileName(QStringLiteral("Load Custom Wheel File..."), QString(),
                                         QStringLiteral("Load Custom Wheel File (*.Txt *.txt)"));
    if (path.isEmpty()) {
        customwheelCheckBox->setChecked(false); // runs the clearing above
        return;
    }
    // Emptied before the read, so a file that cannot be read or holds no ticket leaves no earlier
    // wheel for Generate to use.
    CustomWheelLines.clear();
    bool read = false;
    const QStringList lines = ReadTextLines(path, &read);
    if (!read)
        throw std::runtime_error("Cannot open file \"" + path.toStdString() + "\".");
    // Empty and blank lines hold no ticket: a file of nothing else is an empty wheel.
    qsizetype tickets = 0;
    for (const QString& line : lines)
        if (IsWheelTicketLine(line.toStdString()))
            ++tickets;
    if (tickets == 0) {
        MessageBox(QStringLiteral("Load Custom Wheel File Error!"), QStringLiteral("Error!"), MsgButtons::OK,
                   MsgIcon::Information);
        customwheelCheckBox->setChecked(false);
        SetFontColor(customwheelCheckBox, clNavy);
        return;
    }
    // The lines are kept as read, blank ones included; `tickets` serves the count shown.
    CustomWheelLines = lines;
    SetFontColor(customwheelCheckBox, clRed);
    // A file of 12 ticket lines and 3 blank ones shows "Total: 12 Lines.", or 0 when the wheel
    // writer does not take tickets of DrawnCount numbers, since Generate refuses that size.
    SetInfoLine2(MemInfo, QStringLiteral("Total: %1 Lines.").arg(WheelTicketsTake(DrawnCount) ? tickets : 0));
}

void TfrmMaim::ConvertTicketstoWheel1Click() {
    if (ArrangedNumbers.isEmpty() || !QFileInfo::exists(TicketsFilePath))
        return;
    QString path = GetSaveFileName(QStringLiteral("Convert Tickets to Wheel"), QString(),
                                   QStringLiteral("Txt file (*.Txt)"), QString(), false);
    if (path.isEmpty())
        return;
    // The ending is added before the existence check, so the overwrite question is about the file
    // that will really be written: "a" becomes "a.Txt".
    if (!path.endsWith(QLatin1String(".Txt")) && !path.endsWith(QLatin1String(".txt")))
        path += QStringLiteral(".Txt");
    if (QFileInfo::exists(path) &&
        MessageBox(QStringLiteral("File already exists, overwrite？"), QStringLiteral("Tip!"),
                   MsgButtons::YesNo, MsgIcon::Warning) != mrYes)
        return;
    // The order of ArrangedNumbers is kept in the copy handed to the converter.
    std::vector<std::string> arranged;
    arranged.reserve(static_cast<std::size_t>(ArrangedNumbers.size()));
    for (const QString& text : ArrangedNumbers)
        arranged.push_back(text.toStdString());
    WriteTicketsAsWheel(TicketsFilePath.toStdString(), arranged, DrawnCount, path.toStdString());
}
