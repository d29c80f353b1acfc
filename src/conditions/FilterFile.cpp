/*
 * Turns filter file content into bytes and back, checking it on both ways so that bad content
 * throws before a file is replaced or a caller receives it. Writing goes through
 * CheckFilterFileContent, FilterFileBytes and the SafeFileWriter commit; reading passes the whole
 * file to ParseFilterFile. The bytes do not mark whether a logic line is present, so withLogic
 * must match how the file was written.
 */
#include "conditions/FilterFile.h"

#include "common/ParseRangeList.h"
#include "conditions/StorableConditionText.h"
#include "data/DrawingsFile.h"
#include "platform/DiskFull.h"
#include "platform/RegularFile.h"
#include "platform/StrToInt.h"
#include "platform/Trim.h"
#include "platform/safefiles/SafeFileWriter.h"

#include <QFile>

namespace {

// toLatin1 loses characters above U+00FF without reporting it, so content has to pass
// CheckFilterFileContent before its lines come here.
void AppendLine(QByteArray& bytes, const QString& line) {
    bytes += line.toLatin1();
    bytes += "\r\n";
}

[[noreturn]] void NotAFilterFile(const QString& name, const QString& reason) {
    // Both texts go in through one arg call, so a file name that itself contains %1 or %2 is not
    // substituted again.
    throw FilterFileError(
        QStringLiteral("The file \"%1\" is not a filter file: %2.").arg(name, reason).toStdString());
}

// Refuses the file when a line holds a character that a condition cannot carry.
void CheckLines(const QString& name, const QStringList& lines) {
    for (int i = 0; i < lines.size(); ++i)
        if (const std::optional<QChar> c = UnstorableConditionCharacter(lines[i], false))
            NotAFilterFile(
                name, QStringLiteral("line %1 holds the character %2").arg(i + 1).arg(ShownCharacter(*c)));
}

} // namespace

QByteArray FilterFileBytes(const FilterFileContent& content) {
    QByteArray bytes;
    AppendLine(bytes, content.positions);
    if (content.logic)
        AppendLine(bytes, *content.logic);
    for (const QString& row : content.rows)
        AppendLine(bytes, row);
    return bytes;
}

FilterFileContent ParseFilterFile(const QByteArray& bytes, bool withLogic, const QString& name) {
    QStringList lines = DrawingsLinesOf(bytes);
    if (lines.isEmpty())
        NotAFilterFile(name, QStringLiteral("it is empty"));
    const QStringList whole = lines;
    FilterFileContent content;
    content.positions = lines.takeFirst();
    try {
        content.positionList = ParseRangeList(Trim(content.positions));
    } catch (const EConvertError&) {
        NotAFilterFile(name, QStringLiteral("its first line is not a list of positions"));
    }
    if (withLogic) {
        if (lines.isEmpty())
            NotAFilterFile(name, QStringLiteral("it has no logical condition line"));
        const QString logic = lines.takeFirst();
        // Only the first character decides: 1OR passes, OR1 is refused. The empty test stands
        // first because at(0) needs a character to read.
        if (logic.isEmpty() || logic.at(0) < QLatin1Char('0') || logic.at(0) > QLatin1Char('9'))
            NotAFilterFile(name, QStringLiteral("its second line is not a logical condition such as 1OR"));
        content.logic = logic;
    }
    CheckLines(name, whole);
    content.rows = lines;
    return content;
}

void CheckFilterFileContent(const FilterFileContent& content) {
    QStringList lines{content.positions};
    if (content.logic)
        lines << *content.logic;
    if (const std::optional<QString> fault = ConditionRowsFault(lines + content.rows))
        throw FilterFileError(fault->toStdString());
}

// The match is on exact letter case, so "set.Ffl" stays as it is while "set.ffl" becomes
// "set.ffl.Ffl".
QString FilterFileName(const QString& chosen) {
    return chosen.endsWith(QStringLiteral(".Ffl"), Qt::CaseSensitive) ? chosen
                                                                      : chosen + QStringLiteral(".Ffl");
}

void WriteFilterFile(const QString& path, const FilterFileContent& content) {
    CheckFilterFileContent(content);
    const QByteArray bytes = FilterFileBytes(content);
    SafeFileWriter writer(QFile::encodeName(path).toStdString());
    writer.write(bytes.constData(), static_cast<std::size_t>(bytes.size()));
    if (!writer.commit())
        throw FilterFileError(WriteFailureText(path, writer.error(), {}).toStdString());
}

FilterFileContent ReadFilterFile(const QString& path, bool withLogic) {
    QFile file;
    if (!OpenRegularFileForReading(file, path))
        throw FilterFileError("Cannot open file: " + path.toStdString());
    return ParseFilterFile(file.readAll(), withLogic, path);
}
