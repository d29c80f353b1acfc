#include "data/DrawingsHistory.h"

#include "data/LotteryState.h"
#include "platform/Dialogs.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QSet>
#include <algorithm>

bool HasDrawingsFileOrSay() {
    if (!DrawingsFilePath.isEmpty())
        return true;
    MessageBox(
        QStringLiteral("The lottery \"%1\" has no drawings file: Lottery_Set.ini gives it a name that is "
                       "not the name of a file in the Drawings folder. Choose the lottery again "
                       "(\"Lottery\" on the tool bar).")
            .arg(CurrentLotteryName),
        QStringLiteral("Information"), MsgButtons::OK, MsgIcon::Information);
    return false;
}

bool HasDrawingsHistoryOrSay() {
    if (!HasDrawingsFileOrSay())
        return false;
    if (QFileInfo(DrawingsFilePath).isFile())
        return true;
    MessageBox(QStringLiteral("The lottery \"%1\" has no drawings history yet (there is no file \"%2\"). "
                              "Add its drawings with File > Edit Drawings or Drawings Update.")
                   .arg(CurrentLotteryName, QDir::toNativeSeparators(DrawingsFilePath)),
               QStringLiteral("Information"), MsgButtons::OK, MsgIcon::Information);
    return false;
}

QString LeftOutLinesText(const QString& path, const QStringList& leftOut) {
    const qsizetype count = leftOut.size();
    const QString file = QDir::toNativeSeparators(path);
    QString text = count == 1 ? QStringLiteral("1 line of the drawings file \"%1\" holds no drawing of this "
                                               "lottery and is left out")
                                    .arg(file)
                              : QStringLiteral("%1 lines of the drawings file \"%2\" hold no drawing of this "
                                               "lottery and are left out")
                                    .arg(count)
                                    .arg(file);
    text += QStringLiteral(" by every window (the drawings list, Edit Drawings, Statistics, Check Winning, "
                           "Load Drawings and the filters); the file keeps them as they stand. Mend them "
                           "in a text editor:");
    return text + ListedLeftOut(leftOut);
}

namespace {

// "Line 7: why" without its "Line 7: ".
QString WithoutLineNumber(const QString& leftOut) {
    const qsizetype colon = leftOut.indexOf(QStringLiteral(": "));
    return colon < 0 ? leftOut : leftOut.mid(colon + 2);
}

// The lines told in this run, by file: each by why it was left out (which quotes it) and its
// occurrence among the lines of that file left out for the same reason.
QHash<QString, QSet<QString>>& ToldLines() {
    static QHash<QString, QSet<QString>> told;
    return told;
}

} // namespace

void ForgetToldLines(const QString& path) {
    ToldLines().remove(path);
}

void TellOfLeftOutLines(const QString& path, const QStringList& leftOut) {
    QSet<QString>& told = ToldLines()[path];
    QHash<QString, int> occurrences;
    QStringList untold;
    for (const QString& line : leftOut) {
        const QString why = WithoutLineNumber(line);
        const QString key = why + QLatin1Char('\n') + QString::number(occurrences[why]++);
        if (!told.contains(key)) {
            told.insert(key);
            untold << line;
        }
    }
    if (untold.isEmpty())
        return;
    MessageBox(LeftOutLinesText(path, untold), QStringLiteral("Drawings left out"), MsgButtons::OK,
               MsgIcon::Warning);
}

void TellOfDates(const QString& path, const FileDates& dates) {
    const QString note = DatesNote(dates);
    if (note.isEmpty())
        return;
    // Told with the file's lines (a file replaced is told anew), and known by the order alone: an
    // edit that moves the date that shows it does not tell it again.
    QSet<QString>& told = ToldLines()[path];
    const QString key =
        QStringLiteral("\ndates\n%1 %2").arg(static_cast<int>(dates.order)).arg(dates.newestFirst ? 1 : 0);
    if (told.contains(key))
        return;
    told.insert(key);
    MessageBox(
        DatesNote(dates, QStringLiteral("The drawings file \"%1\"").arg(QDir::toNativeSeparators(path))),
        QStringLiteral("Drawings dates"), MsgButtons::OK, MsgIcon::Information);
}

void TellOfHistoryReading(const HistoryDrawings& history) {
    TellOfDates(DrawingsFilePath, history.dates);
    TellOfLeftOutLines(DrawingsFilePath, history.leftOut);
}
