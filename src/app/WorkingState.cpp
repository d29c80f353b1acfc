/*
 * Translates between a lottery's INI file and the plain WorkingState struct, and finds and stores
 * the random lines kept beside it for all lotteries. Reading and writing mirror each other section
 * by section and key by key, so a key changed on one side must change on the other or its value
 * falls back to the default. Values pass through as stored: bringing indexes, page numbers and
 * sizes into range is left to the window that restores them. Nothing is kept here between calls.
 */
#include "WorkingState.h"

#include "data/LotteryState.h"
#include "platform/IniFile.h"
#include "platform/Paths.h"
#include "platform/ProgramFiles.h"
#include "platform/TextLines.h"

namespace {

// The first six names are sections of the INI file; the two after them are keys within the bonus
// section.
const QString kLotteryParam = QStringLiteral("LotteryParam");
const QString kGenPage = QStringLiteral("GenActivePageIndex");
const QString kPosition = QStringLiteral("Position");
const QString kBonus = QStringLiteral("bounCheckBox");
const QString kRandomCombo = QStringLiteral("randomComboBox");
const QString kBonusCombo = QStringLiteral("bounsComboBox");
// Files stored so far hold the "Random" bonus mode under this key; an older reader looked for a
// misspelt one, which is still read when the right one is missing.
const QString kRandomMode = QStringLiteral("randomRadioButton");
const QString kRandomModeOld = QStringLiteral("randombRadioButton");

// Keys count from 1 while the array counts from 0: index 0 is stored as "Position 1", index 7 as
// "Position 8".
QString PositionKey(int i) {
    return QStringLiteral("Position %1").arg(i + 1);
}

} // namespace

// Each default equals the struct's own initial value, so a file with none of these keys yields a
// fresh WorkingState. RestoreBonusModes relies on this.
WorkingState ReadWorkingState(const IniFile& ini) {
    WorkingState s;
    s.draingsIndex = ini.ReadInteger(kLotteryParam, QStringLiteral("DraingsIndex"), -1);
    s.drawnDrawing = ini.ReadString(kLotteryParam, QStringLiteral("DrawnDrawing"), QString());
    s.selectedNumbers = ini.ReadString(kLotteryParam, QStringLiteral("SelectedNumbers"), QString());
    s.formulaIndex = ini.ReadInteger(kLotteryParam, QStringLiteral("FormulaIndex"), -1);
    s.forWIndex = ini.ReadInteger(kLotteryParam, QStringLiteral("ForWIndex"), 1);
    s.rightCountValue =
        ini.ReadString(kLotteryParam, QStringLiteral("RightCountValue"), QStringLiteral("&&"));
    // Read as 64-bit to match the counters' type. RestorePaging replaces the totals by a count of
    // the store when it can be read, and lifts a page of 0 to 1.
    s.totalPages = ini.ReadInt64(kLotteryParam, QStringLiteral("i_TotalPage"), 0);
    s.currentPage = ini.ReadInt64(kLotteryParam, QStringLiteral("g_iCurrentPage"), 0);
    s.totalTickets = ini.ReadInt64(kLotteryParam, QStringLiteral("iz_Count"), 0);
    // A width or height of 0 means none stored: the window is then not resized.
    s.width = ini.ReadInteger(kLotteryParam, QStringLiteral("Width"), 0);
    s.height = ini.ReadInteger(kLotteryParam, QStringLiteral("Height"), 0);
    s.pageIndex = ini.ReadInteger(kGenPage, QStringLiteral("PageIndex"), 0);
    for (int i = 0; i < 8; ++i)
        s.positions[i] = ini.ReadString(kPosition, PositionKey(i), QString());
    s.bounposCheckBox = ini.ReadBool(kBonus, QStringLiteral("bounposCheckBox"), false);
    s.ranbouCheckBox = ini.ReadBool(kBonus, QStringLiteral("ranbouCheckBox"), false);
    s.ranComboBox = ini.ReadInteger(kRandomCombo, QStringLiteral("ranComboBox"), 0);
    // The default is -1 because 0 is a real choice, the first item.
    s.bounmaxComboBox = ini.ReadInteger(kBonusCombo, QStringLiteral("bounmaxComboBox"), -1);
    s.allbRadioButton = ini.ReadBool(kBonus, QStringLiteral("allbRadioButton"), true);
    // Asks whether the key exists instead of passing the old key's value on as a default, so a
    // stored false counts: with the right key false and the old one true, the result is false.
    // With neither present it is true.
    s.randomRadioButton = ini.ValueExists(kBonus, kRandomMode) ? ini.ReadBool(kBonus, kRandomMode, true)
                                                               : ini.ReadBool(kBonus, kRandomModeOld, true);
    s.inbRadioButton = ini.ReadBool(kBonus, QStringLiteral("inbRadioButton"), false);
    s.bounsMemo = ini.ReadString(kLotteryParam, QStringLiteral("bounsMemo"), QString());
    return s;
}

// A missing key gives an empty text, which replaces what the window held, since
// RestoreWorkingState assigns the whole struct.
ProgramConfiguration ReadProgramConfiguration(const IniFile& ini) {
    auto read = [&](const char* key) {
        return ini.ReadString(kLotteryParam, QString::fromLatin1(key), QString());
    };
    ProgramConfiguration c;
    c.ProgramName = read("ProgramName");
    c.Websiteurl = read("Websiteurl");
    c.Websitehelpurl = read("Websitehelpurl");
    c.WatchVideoTutorialurl = read("WatchVideoTutorialurl");
    c.Mailtourl = read("Mailtourl");
    c.Facebook = read("Facebook");
    c.Twritter = read("Twritter");
    c.Blog = read("Blog");
    c.Websitemylotto = read("Websitemylotto");
    c.Websiteshare = read("Websiteshare");
    return c;
}

// Fills the INI object only; SaveCurrentSettings then calls UpdateFile and checks its result.
void WriteWorkingState(IniFile& ini, const WorkingState& s) {
    ini.WriteInteger(kLotteryParam, QStringLiteral("DraingsIndex"), s.draingsIndex);
    ini.WriteString(kLotteryParam, QStringLiteral("DrawnDrawing"), s.drawnDrawing);
    ini.WriteString(kLotteryParam, QStringLiteral("SelectedNumbers"), s.selectedNumbers);
    ini.WriteInteger(kLotteryParam, QStringLiteral("FormulaIndex"), s.formulaIndex);
    // With 0 the key is skipped, so a value already there stays, and a file without one reads back
    // as 1.
    if (s.forWIndex == 1 || s.forWIndex == 2)
        ini.WriteInteger(kLotteryParam, QStringLiteral("ForWIndex"), s.forWIndex);
    ini.WriteString(kLotteryParam, QStringLiteral("RightCountValue"), s.rightCountValue);
    ini.WriteInt64(kLotteryParam, QStringLiteral("i_TotalPage"), s.totalPages);
    ini.WriteInt64(kLotteryParam, QStringLiteral("g_iCurrentPage"), s.currentPage);
    ini.WriteInt64(kLotteryParam, QStringLiteral("iz_Count"), s.totalTickets);
    ini.WriteInteger(kLotteryParam, QStringLiteral("Width"), s.width);
    ini.WriteInteger(kLotteryParam, QStringLiteral("Height"), s.height);
    ini.WriteInteger(kGenPage, QStringLiteral("PageIndex"), s.pageIndex);
    for (int i = 0; i < 8; ++i)
        ini.WriteString(kPosition, PositionKey(i), s.positions[i]);
    ini.WriteBool(kBonus, QStringLiteral("bounposCheckBox"), s.bounposCheckBox);
    ini.WriteBool(kBonus, QStringLiteral("ranbouCheckBox"), s.ranbouCheckBox);
    ini.WriteInteger(kRandomCombo, QStringLiteral("ranComboBox"), s.ranComboBox);
    ini.WriteInteger(kBonusCombo, QStringLiteral("bounmaxComboBox"), s.bounmaxComboBox);
    ini.WriteBool(kBonus, QStringLiteral("allbRadioButton"), s.allbRadioButton);
    // Only the right spelling is written, and once it exists ReadWorkingState no longer looks at
    // the old one.
    ini.WriteBool(kBonus, kRandomMode, s.randomRadioButton);
    ini.WriteBool(kBonus, QStringLiteral("inbRadioButton"), s.inbRadioButton);
    ini.WriteString(kLotteryParam, QStringLiteral("bounsMemo"), s.bounsMemo);
}

QString LotterySettingsPath() {
    return LotteryFilePath(QStringLiteral("Current_Set.ini"));
}

QString RandomLinesPath() {
    return ProgramPath(ProgramEntry::RandomLines);
}

// An empty result does not tell a missing file from an empty one, so RestoreWorkingState checks
// that the file exists before it clears the list on view.
QStringList LoadRandomLines() {
    return ReadTextLines(RandomLinesPath());
}

// An empty list counts as success without touching the file, so errno has a meaning for the caller
// only after false.
bool SaveRandomLines(const QStringList& lines) {
    return lines.isEmpty() || WriteTextLines(RandomLinesPath(), lines);
}
