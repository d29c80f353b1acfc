#include "data/DrawingsHistory.h"

#include "data/LotteryState.h"
#include "platform/Dialogs.h"
#include "platform/IniFile.h"
#include "platform/ProgramFiles.h"
#include "platform/RegularFile.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFile>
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

QString NoDrawingsYetText() {
    return QStringLiteral(
               "The lottery \"%1\" has no drawings yet: its drawings file \"%2\" is not there. Add "
               "them with File > Edit Drawings (Add one by one, or Import a file of them), or get "
               "them with File > Drawings Update.")
        .arg(CurrentLotteryName, QDir::toNativeSeparators(DrawingsFilePath));
}

bool HasDrawingsHistoryOrSay() {
    if (!HasDrawingsFileOrSay())
        return false;
    if (QFileInfo(DrawingsFilePath).isFile())
        return true;
    MessageBox(NoDrawingsYetText(), QStringLiteral("Information"), MsgButtons::OK, MsgIcon::Information);
    return false;
}

QString LeftOutLinesText(const QString& path, const QStringList& leftOut) {
    const qsizetype count = leftOut.size();
    const QString file = QDir::toNativeSeparators(path);
    QString text = count == 1
                       ? QStringLiteral("1 line of the drawings file \"%1\" is no drawing of this lottery: "
                                        "every window leaves it out")
                             .arg(file)
                       : QStringLiteral("%1 lines of the drawings file \"%2\" are no drawings of this "
                                        "lottery: every window leaves them out")
                             .arg(count)
                             .arg(file);
    text +=
        QStringLiteral(" (the drawings list, Edit Drawings, Statistics, Check Winning, Load Drawings and the "
                       "filters) and goes on with the other drawings; the file keeps %1 as %2.")
            .arg(count == 1 ? QStringLiteral("it") : QStringLiteral("them"),
                 count == 1 ? QStringLiteral("it stands") : QStringLiteral("they stand"));
    // What the lines are and what the user can do come before the list, which a small screen cuts.
    const LotteryShape lottery = CurrentLotteryShape();
    text += QLatin1Char('\n') + DrawingRuleSentence(lottery, DrawingRules::History);
    if (std::any_of(leftOut.begin(), leftOut.end(), NamesNumberAboveHighest))
        text +=
            QStringLiteral(" A number above %1 is a drawing of the lottery's earlier rules, when its pool "
                           "was larger, or a slip of the keys.")
                .arg(lottery.highest);
    return text +
           QStringLiteral(
               "\nYou need do nothing to keep such lines. To have a slip counted, mend it in a text "
               "editor; a line you do not want, delete there.") +
           ListedLeftOut(leftOut);
}

namespace {

// "Line 7: why" without its "Line 7: ".
QString WithoutLineNumber(const QString& leftOut) {
    const qsizetype colon = leftOut.indexOf(QStringLiteral(": "));
    return colon < 0 ? leftOut : leftOut.mid(colon + 2);
}

// A short digest of a text, in hex.
QString DigestOf(QByteArrayView bytes) {
    return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex().left(32));
}

// What a drawings file holds: its size and the digest of its bytes ("" when it cannot be read).
// Measured once while its size and time of change stay the same.
QString FingerprintOf(const QString& path) {
    struct Measured {
        qint64 size = -1;
        QDateTime changed;
        QString fingerprint;
    };
    static QHash<QString, Measured> measured;
    const QFileInfo info(path);
    if (!info.isFile())
        return QString();
    Measured& known = measured[path];
    if (known.size == info.size() && known.changed == info.lastModified() && !known.fingerprint.isEmpty())
        return known.fingerprint;
    QFile file;
    if (!OpenRegularFileForReading(file, path))
        return QString();
    QCryptographicHash hash(QCryptographicHash::Sha256);
    if (!hash.addData(&file))
        return QString();
    known = {info.size(), info.lastModified(),
             QString::number(info.size()) + QLatin1Char(' ') +
                 QString::fromLatin1(hash.result().toHex().left(32))};
    return known.fingerprint;
}

// The notes told of one drawings file: the digests of their keys; `recorded`: the fingerprint of
// the file the record in the program folder was last written for.
struct ToldOfFile {
    bool loaded = false;
    QSet<QString> told;
    QString recorded;
};

QHash<QString, ToldOfFile>& ToldFiles() {
    static QHash<QString, ToldOfFile> told;
    return told;
}

const QString kFingerprint = QStringLiteral("Fingerprint");
const QString kTold = QStringLiteral("Told");

// The record of a drawings file in Drawings_Told.ini: a section named by the digest of its path.
QString RecordSection(const QString& path) {
    return DigestOf(QFileInfo(path).absoluteFilePath().toUtf8());
}

// The notes told of the file at path in this run; at the first asking, those of an earlier run
// when the file still holds the bytes they were told of.
ToldOfFile& ToldOf(const QString& path, const QString& fingerprint) {
    ToldOfFile& file = ToldFiles()[path];
    if (file.loaded)
        return file;
    file.loaded = true;
    const IniFile record(ProgramPath(ProgramEntry::DrawingsTold));
    const QString section = RecordSection(path);
    file.recorded = record.ReadString(section, kFingerprint, QString());
    if (!fingerprint.isEmpty() && file.recorded == fingerprint)
        for (const QString& digest : record.ReadString(section, kTold, QString()).split(QLatin1Char(' ')))
            if (!digest.isEmpty())
                file.told.insert(digest);
    return file;
}

// Keeps what was told of the file (of the bytes it now holds) for the next start. A record that
// cannot be written only means the notes are told again then.
void Record(const QString& path, ToldOfFile& file, const QString& fingerprint) {
    if (fingerprint.isEmpty())
        return;
    QStringList digests(file.told.begin(), file.told.end());
    digests.sort();
    IniFile record(ProgramPath(ProgramEntry::DrawingsTold));
    const QString section = RecordSection(path);
    record.WriteString(section, kFingerprint, fingerprint);
    record.WriteString(section, kTold, digests.join(QLatin1Char(' ')));
    if (record.UpdateFile())
        file.recorded = fingerprint;
}

} // namespace

void TellOnce(const QString& path, const QStringList& keys,
              const std::function<void(const QList<qsizetype>&)>& tell) {
    if (keys.isEmpty())
        return;
    const QString fingerprint = FingerprintOf(path);
    ToldOfFile& file = ToldOf(path, fingerprint);
    QList<qsizetype> untold;
    QStringList digests;
    for (qsizetype i = 0; i < keys.size(); ++i) {
        const QString digest = DigestOf(keys[i].toUtf8());
        if (!file.told.contains(digest) && !digests.contains(digest)) {
            untold << i;
            digests << digest;
        }
    }
    // Told before the box opens: a window that reads the file while it is open tells it no more.
    for (const QString& digest : digests)
        file.told.insert(digest);
    if (!untold.isEmpty())
        tell(untold); // (its event loop may add files to ToldFiles(): `file` is looked up again)
    ToldOfFile& told = ToldFiles()[path];
    if (!untold.isEmpty() || told.recorded != fingerprint)
        Record(path, told, fingerprint);
}

void ForgetToldLines(const QString& path) {
    ToldFiles()[path] = ToldOfFile{true, {}, {}};
}

void TellOfLeftOutLines(const QString& path, const QStringList& leftOut) {
    // A line is known by why it was left out (which quotes it) and its occurrence among the lines
    // of the file left out for the same reason: not by where it stands, so that an edit that moves
    // it (an Insert above it) does not tell it again.
    QHash<QString, int> occurrences;
    QStringList keys;
    for (const QString& line : leftOut) {
        const QString why = WithoutLineNumber(line);
        keys << why + QLatin1Char('\n') + QString::number(occurrences[why]++);
    }
    TellOnce(path, keys, [&](const QList<qsizetype>& untold) {
        QStringList lines;
        for (const qsizetype i : untold)
            lines << leftOut[i];
        MessageBox(LeftOutLinesText(path, lines), QStringLiteral("Drawings left out"), MsgButtons::OK,
                   MsgIcon::Warning);
    });
}

void TellOfDates(const QString& path, const FileDates& dates) {
    const QString note = DatesNote(dates);
    if (note.isEmpty())
        return;
    // Known by the order alone: an edit that moves the date that shows it does not tell it again.
    TellOnce(
        path,
        {QStringLiteral("\ndates\n%1 %2").arg(static_cast<int>(dates.order)).arg(dates.newestFirst ? 1 : 0)},
        [&](const QList<qsizetype>&) {
            MessageBox(
                DatesNote(dates,
                          QStringLiteral("The drawings file \"%1\"").arg(QDir::toNativeSeparators(path))),
                QStringLiteral("Drawings dates"), MsgButtons::OK, MsgIcon::Information);
        });
}

void TellOfHistoryReading(const HistoryDrawings& history) {
    TellOfDates(DrawingsFilePath, history.dates);
    TellOfLeftOutLines(DrawingsFilePath, history.leftOut);
}
