#include "data/DrawingsHistory.h"

#include "data/LotteryState.h"
#include "platform/Dialogs.h"

#include <QDir>
#include <QFileInfo>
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

HistoryDrawings CurrentDrawings(MissingHistory missing) {
    if (missing == MissingHistory::Empty && !QFileInfo::exists(DrawingsFilePath))
        return {};
    HistoryDrawings history = LoadHistory(DrawingsFilePath, CurrentLotteryShape());
    TellOfLeftOutLines(DrawingsFilePath, history.leftOut);
    return history;
}

namespace {

constexpr qsizetype kLinesNamed = 8; // the most left-out lines one message names

} // namespace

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
    for (qsizetype i = 0; i < std::min(count, kLinesNamed); ++i)
        text += QLatin1Char('\n') + leftOut[i];
    if (count > kLinesNamed)
        text += QStringLiteral("\n... and %1 more.").arg(count - kLinesNamed);
    return text;
}

void TellOfLeftOutLines(const QString& path, const QStringList& leftOut) {
    if (leftOut.isEmpty())
        return;
    static QSet<QString> told; // the files and lines told of in this run
    const QString key = path + QLatin1Char('\n') + leftOut.join(QLatin1Char('\n'));
    if (told.contains(key))
        return;
    told.insert(key);
    MessageBox(LeftOutLinesText(path, leftOut), QStringLiteral("Drawings left out"), MsgButtons::OK,
               MsgIcon::Warning);
}
