#include "LotteryNames.h"

#include <QFile>
#include <optional>
#include <span>

namespace {

// The longest name the file system gives a folder or a file, in bytes.
constexpr qsizetype kMaxFileNameBytes = 255;
// What the drawings file's name adds to the lottery's name: Match and From (two digits each at
// most) and ".Txt".
constexpr qsizetype kDrawingsFileNameExtra = 8;

// What the program keeps in its own folder beside the lotteries' folders.
constexpr const char* kProgramFolders[] = {"Data", "Drawings", "Formula"};
constexpr const char* kProgramFiles[] = {"Current_Set.ini", "Lottery_Set.ini",  "randomlines.txt",
                                         "Print_Set.ini",   "Notepad.txt",      "poslinesfile.txt",
                                         "Manual.html",     "ballcasterxp.jpg", ".ballcaster.lock"};

// A character no file name or settings file carries: control and format characters (U+FEFF among
// them), lone surrogates and unassigned codes.
bool UnwritableCharacter(char32_t c) {
    switch (QChar::category(c)) {
    case QChar::Other_Control:
    case QChar::Other_Format:
    case QChar::Other_Surrogate:
    case QChar::Other_NotAssigned:
        return true;
    default:
        return false;
    }
}

QString CharacterName(char32_t c) {
    return QStringLiteral("U+") +
           QString::number(static_cast<uint>(c), 16).rightJustified(4, QLatin1Char('0')).toUpper();
}

// The first character of the name that no file name carries, if any.
std::optional<char32_t> FirstUnwritable(const QString& name) {
    for (const char32_t c : name.toUcs4())
        if (UnwritableCharacter(c))
            return c;
    return std::nullopt;
}

// A name that leaves its folder, or is no name in it: ".", "..", or one holding a separator.
bool LeavesFolder(const QString& name) {
    const QString trimmed = name.trimmed();
    return trimmed == QLatin1String(".") || trimmed == QLatin1String("..") ||
           name.contains(QLatin1Char('/')) || name.contains(QLatin1Char('\\'));
}

// The program's own folder or file that the name, trimmed and in any case, stands for ("" when
// none); folder tells which.
QString ProgramEntryNamed(const QString& name, bool& folder) {
    const QString trimmed = name.trimmed();
    for (const bool folders : {true, false})
        for (const char* entry : folders ? std::span<const char* const>(kProgramFolders)
                                         : std::span<const char* const>(kProgramFiles))
            if (trimmed.compare(QLatin1String(entry), Qt::CaseInsensitive) == 0) {
                folder = folders;
                return QLatin1String(entry);
            }
    return QString();
}

} // namespace

QString LotteryNameError(const QString& name) {
    if (name.trimmed().isEmpty())
        return QStringLiteral("Lottery Name is empty!");
    if (LeavesFolder(name))
        return QStringLiteral("Lottery Name can't be used as a folder name!");
    if (const std::optional<char32_t> c = FirstUnwritable(name))
        return QStringLiteral("Lottery Name can't hold the character %1!").arg(CharacterName(*c));
    if (QFile::encodeName(name).size() + kDrawingsFileNameExtra > kMaxFileNameBytes)
        return QStringLiteral("Lottery Name is too long to be used as a folder name!");
    bool folder = false;
    if (const QString entry = ProgramEntryNamed(name, folder); !entry.isEmpty())
        return QStringLiteral("Lottery Name can't be \"%1\": the program keeps its own %2 of that name in "
                              "its folder!")
            .arg(entry, folder ? QStringLiteral("folder") : QStringLiteral("file"));
    return QString();
}

bool IsLotteryName(const QString& name) {
    return LotteryNameError(name).isEmpty();
}

bool IsDrawingsFileName(const QString& fileName) {
    return !fileName.trimmed().isEmpty() && !LeavesFolder(fileName) && !FirstUnwritable(fileName) &&
           QFile::encodeName(fileName).size() <= kMaxFileNameBytes;
}
