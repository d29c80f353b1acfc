#pragma once

#include <QString>

class IniFile;

// The current lottery as Lottery_Set.ini names it (section [PlayLottery]); a missing file or key
// gives the default lottery.
struct LotterySettings {
    QString lotteryName = QStringLiteral("Powerball-PB553");
    int from = 55; // highest number of the pool
    int match = 5; // numbers in one drawing
    int bouns = 1; // bonus balls in one drawing
    QString lotteryFile = QStringLiteral("PowerballPB553.Txt");
    QString bounsName = QStringLiteral("Poweball");
};

// The lottery dialog's last choice (section [SelectForm]).
struct LotteryDialogChoice {
    int group = 0;
    int state = 0;
    int recNo = 0;
};

QString LotterySetPath(); // ProgramDir() + "Lottery_Set.ini"

LotterySettings ReadPlayLottery(const IniFile& ini);
LotteryDialogChoice ReadSelectForm(const IniFile& ini);
// Writes both sections, keys in their fixed order.
void WriteLotterySet(IniFile& ini, const LotterySettings& lottery, const LotteryDialogChoice& choice);

// Sets the current-lottery state (LotteryState.h) from the settings, under ProgramDir(). A name
// that is no lottery's (IsLotteryName) leaves no lottery loaded (LotteryLoaded() false); a drawings
// file that is no file of the Drawings folder (IsDrawingsFileName) leaves DrawingsFilePath "".
void ApplyLotterySettings(const LotterySettings& lottery);
// The folder of the lottery of that name, ProgramDir() + name + "/"; "" when the name is no
// lottery's.
QString LotteryFolderOf(const QString& lotteryName);
// What the user is told at the start when the settings name no lottery or a drawings file outside
// the Drawings folder, and what becomes of it; "" when they name both well.
QString LotterySettingsNotice(const LotterySettings& lottery);
