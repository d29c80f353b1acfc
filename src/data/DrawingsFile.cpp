#include "DrawingsFile.h"

#include "common/ParseRangeList.h"
#include "platform/DiskFull.h"
#include "platform/ReadOnlyFile.h"
#include "platform/StrToInt.h"
#include "platform/Trim.h"
#include "platform/safefiles/SafeFileWriter.h"

#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <cerrno>
#include <optional>
#include <utility>

namespace {

// The whole file; with a limit, a file longer than it is not read and raises DrawingsFileError.
QByteArray ReadWholeFile(const QString& path, qint64 limit = -1) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw DrawingsFileError("Cannot open file \"" + path.toStdString() + "\".");
    QByteArray bytes = limit < 0 ? file.readAll() : file.read(limit + 1);
    if (limit >= 0 && bytes.size() > limit)
        throw DrawingsFileError("\"" + path.toStdString() + "\" is " + DrawingsTooLargeText().toStdString() +
                                ". Nothing was imported.");
    if (file.error() != QFileDevice::NoError)
        throw DrawingsFileError("Read File Error! \"" + path.toStdString() + "\"");
    return bytes;
}

} // namespace

void WriteDrawingsBytes(const QString& path, const QByteArray& bytes) {
    if (WriteFileSafely(QFile::encodeName(path).toStdString(),
                        std::string_view(bytes.constData(), bytes.size())))
        return;
    const int error = errno;
    throw DrawingsFileError(WriteFailureText(path, error, {}).toStdString(), IsDiskFull(error),
                            error == EACCES && IsReadOnlyFile(path));
}

QString DrawingsFailureText(const DrawingsFileError& error, const QString& path, const QString& what) {
    if (error.ReadOnly())
        return ReadOnlyFileMessage(path, what);
    if (!error.DiskFull())
        return QString::fromStdString(error.what());
    return DiskFullMessage(WrittenFolder(path), what,
                           QStringLiteral("The drawings file keeps its drawings."));
}

namespace {

// Walks the lines of a text (CR LF, LF or CR line ends): calls line(start, length, end) for each,
// `end` being where its line end stops (the start of the next line). CRs followed by an LF end one
// line, so that a CR LF text converted once more ("CR CR LF") reads as the same lines. One pass:
// each run of CRs is measured once, however many lines it ends.
// A UTF-8 byte-order mark at the start (as several editors save a text) is no part of the first line.
template <typename LineFn> void ForEachLine(const QByteArray& bytes, LineFn line) {
    qsizetype start = bytes.startsWith("\xEF\xBB\xBF") ? 3 : 0;
    const qsizetype size = bytes.size();
    qsizetype runEnd = 0; // past the last CR of the run of CRs measured last
    for (qsizetype i = start; i < size; ++i) {
        const char c = bytes[i];
        if (c != '\r' && c != '\n')
            continue;
        const qsizetype length = i - start;
        if (c == '\r') {
            if (runEnd <= i) {
                runEnd = i + 1;
                while (runEnd < size && bytes[runEnd] == '\r')
                    ++runEnd;
            }
            if (runEnd < size && bytes[runEnd] == '\n')
                i = runEnd;
        }
        line(start, length, i + 1);
        start = i + 1;
    }
    if (start < size) // a last line without a line end
        line(start, size - start, size);
}

} // namespace

QStringList DrawingsLinesOf(const QByteArray& bytes) {
    QStringList lines;
    ForEachLine(bytes, [&](qsizetype start, qsizetype length, qsizetype) {
        lines << QString::fromLatin1(bytes.constData() + start, length);
    });
    return lines;
}

namespace {

// The lines of a text but the blank ones (IsBlankLine), with the line (from 1) each stands on; with
// nulLines false, a line with a NUL character in it is left out too.
QStringList LinesOf(const QByteArray& bytes, QList<int>* lineNumbers, bool nulLines) {
    QStringList drawings;
    if (lineNumbers != nullptr)
        lineNumbers->clear();
    int number = 0;
    ForEachLine(bytes, [&](qsizetype start, qsizetype length, qsizetype) {
        ++number;
        QString line = QString::fromLatin1(bytes.constData() + start, length);
        if (IsBlankLine(line) || (!nulLines && line.contains(QChar(u'\0'))))
            return;
        drawings << std::move(line);
        if (lineNumbers != nullptr)
            *lineNumbers << number;
    });
    return drawings;
}

} // namespace

QStringList DrawingsOf(const QByteArray& bytes, QList<int>* lineNumbers) {
    // No drawing is written with a NUL character: a line holding one (a file cut off or written
    // over in part) is no drawing, and every reader passes over it as over a blank line.
    return LinesOf(bytes, lineNumbers, false);
}

QByteArray WithoutBlankLines(const QByteArray& bytes) {
    QByteArray kept;
    kept.reserve(bytes.size());
    ForEachLine(bytes, [&](qsizetype start, qsizetype length, qsizetype end) {
        if (!IsBlankLine(QString::fromLatin1(bytes.constData() + start, length)))
            kept.append(bytes.constData() + start, end - start);
    });
    return kept;
}

QStringList LoadDrawingsLines(const QString& path, QList<int>* lineNumbers) {
    return DrawingsOf(ReadWholeFile(path), lineNumbers);
}

QByteArray DrawingsBytes(const QStringList& lines) {
    QByteArray bytes;
    for (const QString& line : lines) {
        bytes += line.toLatin1();
        bytes += "\r\n";
    }
    return bytes;
}

void SaveDrawingsLines(const QString& path, const QStringList& lines) {
    WriteDrawingsBytes(path, DrawingsBytes(lines));
}

QString DrawingDateLabel(const QString& line) {
    int blank = line.indexOf(QLatin1Char(' '));
    return blank < 0 ? QString() : line.left(blank);
}

QString DrawingNumbersText(const QString& line) {
    int blank = line.indexOf(QLatin1Char(' '));
    return blank < 0 ? line : line.mid(blank + 1);
}

std::vector<std::string> DrawingNumberTexts(const QStringList& lines) {
    std::vector<std::string> texts;
    texts.reserve(static_cast<std::size_t>(lines.size()));
    for (const QString& line : lines)
        texts.push_back(line.contains(QLatin1Char(' '))
                            ? Trim(DrawingNumbersText(line).toLatin1().toStdString())
                            : std::string());
    return texts;
}

std::vector<std::vector<int>> DrawingNumbers(const QStringList& lines) {
    std::vector<std::vector<int>> drawings;
    drawings.reserve(static_cast<std::size_t>(lines.size()));
    for (const std::string& text : DrawingNumberTexts(lines))
        drawings.push_back(ParseRangeList(text));
    return drawings;
}

QString DrawingDisplayLine(const QString& line) {
    QString date = DrawingDateLabel(line);
    if (date.size() == 8)
        date += QStringLiteral("    ");
    else if (date.size() == 9)
        date += QStringLiteral("  ");
    return QLatin1Char(' ') + date + QStringLiteral(" ----  [") + DrawingNumbersText(line) + QLatin1Char(']');
}

QString NewDrawingLine(const QDate& date, const QString& numbers) {
    return QStringLiteral("%1/%2/%3 ").arg(date.month()).arg(date.day()).arg(date.year()) + numbers.trimmed();
}

bool IsUtf16Text(const QByteArray& bytes) {
    if (bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF"))
        return true;
    // Without a mark: every other byte of the first characters is a NUL (the high byte of a Latin
    // character), the bytes between them are not.
    const qsizetype pairs = std::min<qsizetype>(bytes.size(), 512) / 2;
    if (pairs < 2)
        return false;
    qsizetype nulFirst = 0;
    qsizetype nulSecond = 0;
    for (qsizetype i = 0; i < pairs; ++i) {
        nulFirst += bytes[2 * i] == '\0' ? 1 : 0;
        nulSecond += bytes[2 * i + 1] == '\0' ? 1 : 0;
    }
    return (nulFirst == 0 && nulSecond * 4 >= pairs * 3) || (nulSecond == 0 && nulFirst * 4 >= pairs * 3);
}

QString Utf16Refusal(const QString& named) {
    return named.left(1).toUpper() + named.mid(1) +
           QStringLiteral(" is saved as UTF-16 text: save it as plain text (in the editor's Save As, the "
                          "encoding ANSI or UTF-8), and no drawing of it can be read until then.");
}

HistoryDrawings HistoryOf(const QByteArray& bytes, const LotteryShape& lottery) {
    HistoryDrawings history;
    QList<int> lineNumbers;
    const QStringList lines = LinesOf(bytes, &lineNumbers, true);
    history.drawings.reserve(lines.size());
    history.lines.reserve(lines.size());
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const DrawingLine read = ReadDrawingLine(lines[i]);
        const QString misfit = DrawingMisfit(lines[i], read, lottery, DrawingRules::History);
        if (!misfit.isEmpty()) {
            history.leftOut << QStringLiteral("Line %1: ").arg(lineNumbers[i]) + misfit;
            continue;
        }
        history.drawings << read.Text();
        history.lines << lineNumbers[i];
    }
    return history;
}

namespace {

QString Quoted(const QString& path) {
    return QLatin1Char('"') + path + QLatin1Char('"');
}

// The bytes of a drawings file; a UTF-16 text raises DrawingsFileError.
QByteArray ReadHistoryBytes(const QString& path) {
    QByteArray bytes = ReadWholeFile(path);
    if (IsUtf16Text(bytes))
        throw DrawingsFileError(
            Utf16Refusal(QStringLiteral("The drawings file ") + Quoted(path)).toStdString());
    return bytes;
}

// The bytes of a drawings file, or nothing when it cannot be opened or read; a UTF-16 text raises.
std::optional<QByteArray> TryReadHistoryBytes(const QString& path) {
    QByteArray bytes;
    try {
        bytes = ReadWholeFile(path);
    } catch (const DrawingsFileError&) {
        return std::nullopt;
    }
    if (IsUtf16Text(bytes))
        throw DrawingsFileError(
            Utf16Refusal(QStringLiteral("The drawings file ") + Quoted(path)).toStdString());
    return bytes;
}

// Where each line of a text stands: its text from `start`, `length` bytes long, its line end up to
// `end`.
struct LineSpan {
    qsizetype start = 0;
    qsizetype length = 0;
    qsizetype end = 0;
};
std::vector<LineSpan> LineSpans(const QByteArray& bytes) {
    std::vector<LineSpan> spans;
    ForEachLine(bytes, [&](qsizetype start, qsizetype length, qsizetype end) {
        spans.push_back({start, length, end});
    });
    return spans;
}

// The line end a new line gets: the file's own (that of its first line), CR LF in a file without one.
QByteArray LineEndOf(const QByteArray& bytes, const std::vector<LineSpan>& spans) {
    for (const LineSpan& span : spans)
        if (span.end > span.start + span.length)
            return bytes.mid(span.start + span.length, span.end - span.start - span.length);
    return QByteArrayLiteral("\r\n");
}

// Refuses a line that is no drawing of the lottery under the rules, saying why; else the line as
// the file stores it.
QByteArray RequireDrawing(const QString& line, const LotteryShape& lottery, DrawingRules rules) {
    const DrawingLine read = ReadDrawingLine(line);
    const QString misfit = DrawingMisfit(line, read, lottery, rules);
    if (!misfit.isEmpty())
        throw DrawingsFileError(misfit.toStdString());
    return read.Text().toLatin1();
}

// One change of a drawings file's bytes: `edit` is given the bytes, the spans of their lines, the
// drawings read and the line end of the file, and changes the bytes in place (false: nothing to
// change). The bytes are read and written whole; what the edit does not touch stays as it stands.
template <typename EditFn>
DrawingsEdit EditDrawingsFile(const QString& path, const LotteryShape& lottery, bool missingIsEmpty,
                              EditFn edit) {
    std::optional<QByteArray> bytes =
        missingIsEmpty && !QFile::exists(path) ? QByteArray() : TryReadHistoryBytes(path);
    if (!bytes) // a file that is there but cannot be read is never replaced
        return {};
    const HistoryDrawings before = HistoryOf(*bytes, lottery);
    const std::vector<LineSpan> spans = LineSpans(*bytes);
    if (!edit(*bytes, spans, before, LineEndOf(*bytes, spans)))
        return {before.drawings, false};
    WriteDrawingsBytes(path, *bytes);
    return {HistoryOf(*bytes, lottery).drawings, true};
}

// The span of the line the drawing at index stands on, or nothing when there is no such drawing.
const LineSpan* DrawingSpan(const HistoryDrawings& history, const std::vector<LineSpan>& spans, int index) {
    if (index < 0 || index >= history.lines.size())
        return nullptr;
    return &spans[static_cast<std::size_t>(history.lines[index] - 1)];
}

// A change of the line the drawing at index stands on: `edit` is given the bytes, the line's span
// and the file's line end. Nothing is changed when there is no drawing at the index.
template <typename EditFn>
DrawingsEdit EditAtDrawing(const QString& path, int index, const LotteryShape& lottery, EditFn edit) {
    return EditDrawingsFile(path, lottery, false,
                            [&](QByteArray& bytes, const std::vector<LineSpan>& spans,
                                const HistoryDrawings& history, const QByteArray& lineEnd) {
                                const LineSpan* span = DrawingSpan(history, spans, index);
                                if (span != nullptr)
                                    edit(bytes, *span, lineEnd);
                                return span != nullptr;
                            });
}

} // namespace

HistoryDrawings LoadHistory(const QString& path, const LotteryShape& lottery) {
    return HistoryOf(ReadHistoryBytes(path), lottery);
}

HistoryDrawings ReadDrawingsOrEmpty(const QString& path, const LotteryShape& lottery) {
    const std::optional<QByteArray> bytes = TryReadHistoryBytes(path);
    return bytes ? HistoryOf(*bytes, lottery) : HistoryDrawings();
}

DrawingsEdit ModifyDrawing(const QString& path, int index, const QString& text, const LotteryShape& lottery) {
    return EditAtDrawing(path, index, lottery,
                         [&](QByteArray& bytes, const LineSpan& span, const QByteArray&) {
                             // The drawing is one of the history: it may follow the rules of its day.
                             bytes.replace(span.start, span.length,
                                           RequireDrawing(text.trimmed(), lottery, DrawingRules::History));
                         });
}

DrawingsEdit DeleteDrawing(const QString& path, int index, const LotteryShape& lottery) {
    return EditAtDrawing(path, index, lottery,
                         [&](QByteArray& bytes, const LineSpan& span, const QByteArray&) {
                             bytes.remove(span.start, span.end - span.start);
                         });
}

DrawingsEdit AddDrawing(const QString& path, const QString& line, const LotteryShape& lottery) {
    return EditDrawingsFile(path, lottery, true,
                            [&](QByteArray& bytes, const std::vector<LineSpan>&, const HistoryDrawings&,
                                const QByteArray& lineEnd) {
                                const QByteArray added = RequireDrawing(line, lottery, DrawingRules::Today);
                                if (!bytes.isEmpty() && !bytes.endsWith('\n') && !bytes.endsWith('\r'))
                                    bytes += lineEnd; // the last line keeps its text; the new one follows it
                                bytes += added + lineEnd;
                                return true;
                            });
}

DrawingsEdit InsertDrawing(const QString& path, int index, const QString& line, const LotteryShape& lottery) {
    return EditAtDrawing(
        path, index, lottery, [&](QByteArray& bytes, const LineSpan& span, const QByteArray& lineEnd) {
            bytes.insert(span.start, RequireDrawing(line, lottery, DrawingRules::Today) + lineEnd);
        });
}

QString DrawingsExportName(const QString& chosen) {
    QString name = chosen;
    const QString last = name.right(4);
    if (last == QLatin1String(".txt") || last == QLatin1String(".Txt") || last == QLatin1String(".TXT"))
        name.chop(4);
    return name + QStringLiteral(".Txt");
}

void ExportDrawings(const QString& path, const QString& target) {
    const QByteArray bytes = ReadWholeFile(path);
    if (target != path)
        WriteDrawingsBytes(target, bytes);
}

QString DrawingsTooLargeText() {
    return QStringLiteral("larger than any drawings history (more than %1 MB)")
        .arg(kDrawingsHistoryLimit / (1024 * 1024));
}

QString HistoryMisfit(const QByteArray& text, const LotteryShape& lottery, const QString& named) {
    if (IsUtf16Text(text))
        return Utf16Refusal(named);
    // A line with a NUL character in it is no drawing: named as any other line that is none.
    QList<int> lineNumbers;
    const QStringList drawings = LinesOf(text, &lineNumbers, true);
    if (drawings.isEmpty())
        return named.left(1).toUpper() + named.mid(1) + QStringLiteral(" holds no drawings.");
    const LineMisfit bad = FirstMisfitLine(drawings, lottery, DrawingRules::History);
    if (bad.index < 0)
        return QString();
    return QStringLiteral("Line %1 of %2: ").arg(QString::number(lineNumbers[bad.index]), named) + bad.why;
}

void ImportDrawings(const QString& source, const QString& path, const LotteryShape& lottery) {
    const QByteArray bytes = ReadWholeFile(source, kDrawingsHistoryLimit);
    const QString misfit = HistoryMisfit(bytes, lottery, QLatin1Char('"') + source + QLatin1Char('"'));
    if (!misfit.isEmpty())
        throw DrawingsFileError((misfit + QStringLiteral(" Nothing was imported.")).toStdString());
    WriteDrawingsBytes(path, WithoutBlankLines(bytes));
}
