#include "LotteryNames.h"

#include "DrawingFit.h"
#include "platform/Paths.h"
#include "platform/ProgramFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <optional>

namespace {

// The longest name the file system gives a folder or a file, in bytes.
constexpr qsizetype kMaxFileNameBytes = 255;
// What the drawings file's name adds to the lottery's name: Match and From (two digits each at
// most) and ".Txt".
constexpr qsizetype kDrawingsFileNameExtra = 8;

// A byte that is no UTF-8 text, as a settings file's text holds it (IniFile): U+DC80 + the byte.
constexpr char32_t kStrayByteFirst = 0xDC80;
constexpr char32_t kStrayByteLast = 0xDCFF;

// What kind of character no file name or settings file carries, "" for any other: control and
// format characters (U+FEFF among them), a byte that is no UTF-8 text, U+FFFD (which stands for
// text that could not be read), other lone surrogates and unassigned codes.
QString UnwritableKind(char32_t c) {
    if (c >= kStrayByteFirst && c <= kStrayByteLast)
        return QStringLiteral("byte");
    if (c == QChar::ReplacementCharacter)
        return QStringLiteral("replacement character");
    switch (QChar::category(c)) {
    case QChar::Other_Control:
        return QStringLiteral("control character");
    case QChar::Other_Format:
        return QStringLiteral("format character");
    case QChar::Other_Surrogate:
        return QStringLiteral("broken character");
    case QChar::Other_NotAssigned:
        return QStringLiteral("unassigned character");
    default:
        return QString();
    }
}

QString CharacterName(char32_t c) {
    if (c >= kStrayByteFirst && c <= kStrayByteLast)
        return QStringLiteral("\\x") + QString::number(static_cast<uint>(c - 0xDC00), 16);
    return QStringLiteral("U+") +
           QString::number(static_cast<uint>(c), 16).rightJustified(4, QLatin1Char('0')).toUpper();
}

// The first character of the name that no file name carries, if any. A lone surrogate is taken as
// it stands (toUcs4() would make every one of them U+FFFD): a byte that is no UTF-8 text is told as
// that byte.
std::optional<char32_t> FirstUnwritable(const QString& name) {
    for (qsizetype i = 0; i < name.size(); ++i) {
        char32_t c = name[i].unicode();
        if (name[i].isHighSurrogate() && i + 1 < name.size() && name[i + 1].isLowSurrogate()) {
            c = QChar::surrogateToUcs4(name[i], name[i + 1]);
            ++i;
        }
        if (!UnwritableKind(c).isEmpty())
            return c;
    }
    return std::nullopt;
}

// A name that leaves its folder, or is no name in it: ".", "..", or one holding a separator.
bool LeavesFolder(const QString& name) {
    const QString trimmed = name.trimmed();
    return trimmed == QLatin1String(".") || trimmed == QLatin1String("..") ||
           name.contains(QLatin1Char('/')) || name.contains(QLatin1Char('\\'));
}

// The program's own folder or file that the name, trimmed and in any case, stands for; nullptr
// when none.
const ProgramEntryInfo* ProgramEntryNamed(const QString& name) {
    const QString trimmed = name.trimmed();
    for (const ProgramEntryInfo& entry : ProgramEntries())
        if (trimmed.compare(QString::fromUtf8(entry.name), Qt::CaseInsensitive) == 0)
            return &entry;
    return nullptr;
}

QString Quoted(const QString& path) {
    return QLatin1Char('"') + QDir::toNativeSeparators(path) + QLatin1Char('"');
}

} // namespace

QString LotteryNameError(const QString& name) {
    if (name.trimmed().isEmpty())
        return QStringLiteral("Lottery Name is empty!");
    if (LeavesFolder(name))
        return QStringLiteral("Lottery Name can't be used as a folder name!");
    if (const std::optional<char32_t> c = FirstUnwritable(name)) {
        // Quoted with the character written out: as typed, the name would not show it (or would
        // be shown turned about by it).
        const QString kind = UnwritableKind(*c);
        QString why = QStringLiteral("it is no character of any script, and a folder's name or a settings "
                                     "file cannot keep it!");
        if (kind == QLatin1String("byte"))
            why = QStringLiteral("it is no UTF-8 text (the name was written in another encoding), and names "
                                 "that differ only in such a byte would share one folder!");
        else if (kind == QLatin1String("replacement character"))
            why = QStringLiteral("it stands for text that could not be read, and names that differed there "
                                 "would share one folder!");
        else if (kind == QLatin1String("control character"))
            why = QStringLiteral("it is not shown, and a folder's name or a settings file cannot keep it!");
        else if (kind == QLatin1String("format character"))
            why = QStringLiteral("it is not shown, but changes how the text around it reads, so that the "
                                 "lottery's folder could not be told from another!");
        return QStringLiteral("Lottery Name %1 can't hold the %2 %3: ")
                   .arg(QuotedLine(name), kind, CharacterName(*c)) +
               why;
    }
    if (QFile::encodeName(name).size() + kDrawingsFileNameExtra > kMaxFileNameBytes)
        return QStringLiteral("Lottery Name is too long to be used as a folder name!");
    if (const ProgramEntryInfo* entry = ProgramEntryNamed(name))
        return QStringLiteral("Lottery Name can't be \"%1\": the program keeps its own %2 of that name in "
                              "its folder!")
            .arg(QString::fromUtf8(entry->name),
                 entry->folder ? QStringLiteral("folder") : QStringLiteral("file"));
    return QString();
}

bool IsLotteryName(const QString& name) {
    return LotteryNameError(name).isEmpty();
}

QString LotteryFolderError(const QString& name) {
    const QString folder = ProgramDir() + name;
    const QFileInfo info(folder);
    // Not there yet: the program makes it on first use.
    if (!info.isSymLink() && !info.exists())
        return QString();
    const QString program = QFileInfo(ProgramDir()).canonicalFilePath();
    const QString real = info.canonicalFilePath(); // "" when a link leads nowhere
    const QString about =
        QStringLiteral("The folder %1 of the lottery %2 ").arg(Quoted(folder), QuotedLine(name));
    if (real.isEmpty())
        return about + QStringLiteral("is a link to %1, which is not there. To play the lottery with the "
                                      "files it had, put its folder back there; or remove the link, and the "
                                      "lottery starts afresh.")
                           .arg(Quoted(info.symLinkTarget()));
    if (program.isEmpty() || (real != program && !real.startsWith(program + QLatin1Char('/'))))
        return about + QStringLiteral("is a link to %1, which lies outside the program's folder: the program "
                                      "keeps a lottery's files in its own folder only, and writes nothing "
                                      "there. To play the lottery with the files it has, move %1 into the "
                                      "program's folder in place of the link.")
                           .arg(Quoted(real));
    // Inside, it must lie in a lottery's folder: not in the program's own folders, nor be the
    // program folder itself.
    const QString first = real.mid(program.size() + 1).section(QLatin1Char('/'), 0, 0);
    if (real == program || !IsLotteryName(first))
        return about + QStringLiteral("is a link to %1, which is no lottery's folder: the program keeps its "
                                      "own files there. To play the lottery, remove the link (nothing of "
                                      "%1 goes with it), and the lottery starts afresh.")
                           .arg(Quoted(real));
    return QString();
}

bool IsDrawingsFileName(const QString& fileName) {
    return !fileName.trimmed().isEmpty() && !LeavesFolder(fileName) && !FirstUnwritable(fileName) &&
           QFile::encodeName(fileName).size() <= kMaxFileNameBytes;
}
