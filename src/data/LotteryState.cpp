/*
 * Defines the process-wide lottery state with its values before a load, and guards the way into
 * the lottery's folder. LotteryFilePath goes through LoadedLotteryDir, which throws unless
 * LotteryLoaded finds an absolute folder, so an empty LotteryDir cannot turn a file name into a
 * relative path.
 */
#include "LotteryState.h"

#include <QDir>
#include <stdexcept>

QString CurrentLotteryName;
QString LotteryDir;
QString DrawingsFilePath;
QString TicketsFilePath;
int MaxNumber = 0;
int DrawnCount = 0;
int BonusCount = 0;
QString BonusName;

QStringList SelectedNumberTexts;
std::vector<int> LastDrawnNumbers;

long long CurrentPage = 1;
long long TotalPages = 0;
long long TotalTickets = 0;

bool StatisticFormOpen = false;

bool LotteryLoaded() {
    return !LotteryDir.isEmpty() && !QDir::isRelativePath(LotteryDir);
}

const QString& LoadedLotteryDir() {
    if (!LotteryLoaded())
        throw std::runtime_error(
            "No lottery is loaded, so the lottery's folder is not known: choose a lottery "
            "(\"Lottery\" on the tool bar), then try again. Nothing was changed.");
    return LotteryDir;
}

QString LotteryFilePath(const QString& fileName) {
    return LoadedLotteryDir() + fileName;
}

QString NumberText(int number) {
    QString text;
    AppendNumberText(text, number);
    return text;
}

void AppendNumberText(QString& text, int number) {
    // One or two digits are appended directly, without a temporary string: 7 gives "07". Other
    // numbers are padded to at least two characters, so 100 stays "100".
    if (number >= 0 && number < 100) {
        text += QLatin1Char(static_cast<char>('0' + number / 10));
        text += QLatin1Char(static_cast<char>('0' + number % 10));
    } else {
        text += QStringLiteral("%1").arg(number, 2, 10, QLatin1Char('0'));
    }
}
