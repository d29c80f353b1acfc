#include "DrawingsFile.h"

#include "platform/DiskFull.h"
#include "platform/ReadOnlyFile.h"
#include "platform/RegularFile.h"
#include "platform/safefiles/SafeFileWriter.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <algorithm>
#include <cerrno>
#include <optional>
#include <utility>

namespace {

// The whole file; with a limit, a file longer than it is not read and raises DrawingsFileError.
QByteArray ReadWholeFile(const QString& path, qint64 limit = -1) {
    QFile file;
    if (!OpenRegularFileForReading(file, path))
        throw DrawingsFileError("Cannot open file \"" + path.toStdString() + "\"" +
                                (errno == EINVAL ? ": " + ReadRefusal(errno).toStdString() + "." : "."));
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

QStringList LoadDrawingsLines(const QString& path, QList<int>* lineNumbers, const QString& named,
                              const QString& unread) {
    const QByteArray bytes = ReadWholeFile(path);
    if (IsUtf16Text(bytes))
        throw DrawingsFileError(
            Utf16Refusal(named + QStringLiteral(" \"") + path + QLatin1Char('"'), unread).toStdString());
    return DrawingsOf(bytes, lineNumbers);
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

QString DrawingDisplayLine(const DrawingLine& drawing) {
    QString date = drawing.date;
    if (date.size() == 8)
        date += QStringLiteral("    ");
    else if (date.size() == 9)
        date += QStringLiteral("  ");
    return QLatin1Char(' ') + date + QStringLiteral(" ----  [") + drawing.NumbersText() + QLatin1Char(']');
}

QString NewDrawingLine(const QDate& date, const QString& numbers) {
    return DateText(date, DateOrder::MonthFirst) + QLatin1Char(' ') + numbers.trimmed();
}

bool IsUtf16Text(const QByteArray& bytes) {
    if (bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF"))
        return true;
    // Without a mark: a history is mostly digits, blanks and line ends, each with a NUL as its high
    // byte: a NUL between two bytes that are none, every other byte, all on the same side of the
    // byte pairs. A title in another script before them has few NULs, but the drawings after it
    // have theirs. A file cut off or written over holds its NULs in runs, or a few alone.
    qsizetype single[2] = {0, 0}; // NULs between two other bytes, at even and odd offsets
    const qsizetype size = bytes.size();
    for (qsizetype i = 0; i < size; ++i)
        if (bytes[i] == '\0' && (i == 0 || bytes[i - 1] != '\0') && (i + 1 == size || bytes[i + 1] != '\0'))
            ++single[i % 2];
    const qsizetype pairs = size / 2;
    for (const int side : {0, 1}) {
        const qsizetype nuls = single[side];
        if (nuls >= 2 && nuls * 4 >= pairs && single[1 - side] * 8 <= nuls)
            return true;
    }
    return false;
}

QString Utf16Refusal(const QString& named, const QString& unread) {
    return named.left(1).toUpper() + named.mid(1) +
           QStringLiteral(" is saved as UTF-16 text: save it as plain text (in the editor's Save As, the "
                          "encoding ANSI or UTF-8), and %1 of it can be read until then.")
               .arg(unread);
}

QString ListedLeftOut(const QStringList& leftOut) {
    constexpr qsizetype kLinesNamed = 8; // the most lines one message names
    QString text;
    for (qsizetype i = 0; i < std::min(leftOut.size(), kLinesNamed); ++i)
        text += QLatin1Char('\n') + leftOut[i];
    if (leftOut.size() > kLinesNamed)
        text += QStringLiteral("\n... and %1 more.").arg(leftOut.size() - kLinesNamed);
    return text;
}

HistoryDrawings HistoryOf(const QByteArray& bytes, const LotteryShape& lottery) {
    HistoryDrawings history;
    QList<int> lineNumbers;
    const QStringList lines = LinesOf(bytes, &lineNumbers, true);
    history.dates = DatesOf(lines, &lineNumbers);
    QList<DrawingLine> read;
    QList<int> readLines;
    read.reserve(lines.size());
    readLines.reserve(lines.size());
    QHash<QString, int> firstLineOf; // each drawing by the line it first stands on
    firstLineOf.reserve(lines.size());
    for (qsizetype i = 0; i < lines.size(); ++i) {
        DrawingLine drawing = ReadDrawingLine(lines[i], history.dates.order);
        const QString misfit =
            DrawingMisfit(lines[i], drawing, lottery, DrawingRules::History, RuleSaid::Apart);
        if (!misfit.isEmpty()) {
            history.leftOut << QStringLiteral("Line %1: ").arg(lineNumbers[i]) + misfit;
            continue;
        }
        const auto first = firstLineOf.constFind(SameDrawingKey(drawing));
        if (first != firstLineOf.constEnd()) {
            history.leftOut << QStringLiteral(
                                   "Line %1: %2 repeats the drawing of line %3, and is counted once.")
                                   .arg(lineNumbers[i])
                                   .arg(QuotedLine(lines[i]))
                                   .arg(*first);
            continue;
        }
        firstLineOf.insert(SameDrawingKey(drawing), lineNumbers[i]);
        read << std::move(drawing);
        readLines << lineNumbers[i];
    }
    // The drawings in the order of their days, the newest last; drawings of one day in the order
    // the file lists them (a file listed newest first read from its end).
    std::vector<qsizetype> order(static_cast<std::size_t>(read.size()));
    for (qsizetype i = 0; i < read.size(); ++i)
        order[static_cast<std::size_t>(i)] = history.dates.newestFirst ? read.size() - 1 - i : i;
    std::stable_sort(order.begin(), order.end(),
                     [&](qsizetype a, qsizetype b) { return read.at(a).day < read.at(b).day; });
    history.drawings.reserve(read.size());
    history.lines.reserve(read.size());
    for (const qsizetype i : order) {
        history.drawings << std::move(read[i]);
        history.lines << readLines[i];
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

// Refuses a line that is no drawing of the lottery under the rules, its date read in the order
// `written`, saying why; else the line as the file stores it, its date written as the file's other
// dates are (`file`): a file of day/month/year dates is never given a date month first.
QByteArray RequireDrawing(const QString& line, const LotteryShape& lottery, DrawingRules rules,
                          DateOrder written, DateOrder file) {
    DrawingLine read = ReadDrawingLine(line, written);
    const QString misfit = DrawingMisfit(line, read, lottery, rules);
    if (!misfit.isEmpty())
        throw DrawingsFileError(misfit.toStdString());
    if (written != file) {
        read.date = DateText(read.day, file);
        const DrawingLine stored = ReadDrawingLine(read.Text(), file);
        if (!stored.Read()) // a file of dates written both ways, and a date that can be two days
            throw DrawingsFileError(stored.why.toStdString());
    }
    return read.Text().toLatin1();
}

// An edit that the file's dates forbid: one that would leave a history of day/month/year dates
// with none that shows it, and its dates that can be two days read month first.
void RequireSameDates(const HistoryDrawings& before, const HistoryDrawings& after) {
    if (before.dates.order != DateOrder::DayFirst || after.dates.order == DateOrder::DayFirst ||
        after.dates.eitherWay.line == 0)
        return;
    throw DrawingsFileError(
        QStringLiteral("The change would leave no date in the drawings file that shows it writes its dates "
                       "day/month/year (as %1 did), and a date such as %2 on line %3 would then be read "
                       "month/day/year. Nothing was changed; to make this change, write the file's dates "
                       "month/day/year in a text editor first.")
            .arg(QuotedLine(before.dates.dayFirst.date), QuotedLine(after.dates.eitherWay.date))
            .arg(after.dates.eitherWay.line)
            .toStdString());
}

// Refuses to edit a file of which no line could be read (one saved in an encoding the reader does
// not know, for one): an edit would add to it what does not belong there.
void RequireReadable(const QString& path, const HistoryDrawings& history, const LotteryShape& lottery) {
    if (!history.drawings.isEmpty() || history.leftOut.isEmpty())
        return;
    throw DrawingsFileError(
        QStringLiteral("No line of the drawings file %1 can be read as a drawing, so it is not changed (%2 "
                       "%3) Mend the file in a text editor, or replace it with Import.")
            .arg(Quoted(path), history.leftOut.first(), DrawingRuleSentence(lottery, DrawingRules::History))
            .toStdString());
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
    RequireReadable(path, before, lottery);
    const std::vector<LineSpan> spans = LineSpans(*bytes);
    if (!edit(*bytes, spans, before, LineEndOf(*bytes, spans)))
        return {before.drawings, false};
    HistoryDrawings after = HistoryOf(*bytes, lottery);
    RequireSameDates(before, after);
    WriteDrawingsBytes(path, *bytes);
    return {std::move(after.drawings), true};
}

// The span of the line the drawing at index stands on, or nothing when there is no such drawing.
const LineSpan* DrawingSpan(const HistoryDrawings& history, const std::vector<LineSpan>& spans, int index) {
    if (index < 0 || index >= history.lines.size())
        return nullptr;
    return &spans[static_cast<std::size_t>(history.lines[index] - 1)];
}

// The line of the file, listed newest first, that a new drawing (month first, as NewDrawingLine
// writes it) is written above: the first of a drawing of its day or older; nothing when every
// drawing is newer.
const LineSpan* FirstLineNotNewer(const HistoryDrawings& history, const std::vector<LineSpan>& spans,
                                  const QString& line) {
    const QDate day = ReadDrawingLine(line, DateOrder::MonthFirst).day;
    int first = 0;
    for (qsizetype i = 0; i < history.drawings.size(); ++i)
        if (history.drawings[i].day <= day && (first == 0 || history.lines[i] < first))
            first = history.lines[i];
    return first > 0 ? &spans[static_cast<std::size_t>(first - 1)] : nullptr;
}

// Refuses a new drawing (month first, as NewDrawingLine writes it) that the history holds already:
// the same day and the same numbers are one drawing.
void RequireNewDrawing(const QString& line, const HistoryDrawings& history) {
    const DrawingLine added = ReadDrawingLine(line, DateOrder::MonthFirst);
    const QString key = SameDrawingKey(added);
    for (qsizetype i = 0; i < history.drawings.size(); ++i)
        if (SameDrawingKey(history.drawings[i]) == key)
            throw DrawingsFileError(
                QStringLiteral("The drawings file holds this drawing already, on line %1: %2. Nothing was "
                               "added.")
                    .arg(history.lines[i])
                    .arg(QuotedLine(added.Text()))
                    .toStdString());
}

// A change of the line the drawing at index stands on: `edit` is given the bytes, the line's span,
// the file's line end and the order of its dates. Nothing is changed when there is no drawing at
// the index.
template <typename EditFn>
DrawingsEdit EditAtDrawing(const QString& path, int index, const LotteryShape& lottery, EditFn edit) {
    return EditDrawingsFile(path, lottery, false,
                            [&](QByteArray& bytes, const std::vector<LineSpan>& spans,
                                const HistoryDrawings& history, const QByteArray& lineEnd) {
                                const LineSpan* span = DrawingSpan(history, spans, index);
                                if (span != nullptr)
                                    edit(bytes, *span, lineEnd, history.dates.order);
                                return span != nullptr;
                            });
}

} // namespace

HistoryDrawings LoadHistory(const QString& path, const LotteryShape& lottery) {
    return HistoryOf(ReadHistoryBytes(path), lottery);
}

DrawingsEdit ModifyDrawing(const QString& path, int index, const QString& text, const LotteryShape& lottery) {
    return EditAtDrawing(
        path, index, lottery,
        [&](QByteArray& bytes, const LineSpan& span, const QByteArray&, DateOrder dates) {
            // The drawing is one of the history: it may follow the rules of its day,
            // and its date is written as the file writes its dates.
            bytes.replace(span.start, span.length,
                          RequireDrawing(text.trimmed(), lottery, DrawingRules::History, dates, dates));
        });
}

DrawingsEdit DeleteDrawing(const QString& path, int index, const LotteryShape& lottery) {
    return EditAtDrawing(path, index, lottery,
                         [&](QByteArray& bytes, const LineSpan& span, const QByteArray&, DateOrder) {
                             bytes.remove(span.start, span.end - span.start);
                         });
}

DrawingsEdit AddDrawing(const QString& path, const QString& line, const LotteryShape& lottery) {
    return EditDrawingsFile(path, lottery, true,
                            [&](QByteArray& bytes, const std::vector<LineSpan>& spans,
                                const HistoryDrawings& history, const QByteArray& lineEnd) {
                                const QByteArray added =
                                    RequireDrawing(line, lottery, DrawingRules::Today, DateOrder::MonthFirst,
                                                   history.dates.order);
                                RequireNewDrawing(line, history);
                                // A file listed newest first takes the drawing above the first one of its day
                                // or older.
                                const LineSpan* above = history.dates.newestFirst
                                                            ? FirstLineNotNewer(history, spans, line)
                                                            : nullptr;
                                if (above != nullptr) {
                                    bytes.insert(above->start, added + lineEnd);
                                    return true;
                                }
                                if (!bytes.isEmpty() && !bytes.endsWith('\n') && !bytes.endsWith('\r'))
                                    bytes += lineEnd; // the last line keeps its text; the new one follows it
                                bytes += added + lineEnd;
                                return true;
                            });
}

DrawingsEdit InsertDrawing(const QString& path, int index, const QString& line, const LotteryShape& lottery) {
    return EditDrawingsFile(
        path, lottery, false,
        [&](QByteArray& bytes, const std::vector<LineSpan>& spans, const HistoryDrawings& history,
            const QByteArray& lineEnd) {
            const LineSpan* span = DrawingSpan(history, spans, index);
            if (span == nullptr)
                return false;
            const QByteArray added = RequireDrawing(line, lottery, DrawingRules::Today, DateOrder::MonthFirst,
                                                    history.dates.order);
            RequireNewDrawing(line, history);
            if (!history.dates.newestFirst)
                bytes.insert(span->start, added + lineEnd);
            else if (span->end > span->start + span->length) // before the drawing in days: below its line
                bytes.insert(span->end, added + lineEnd);
            else // below a last line without a line end
                bytes.insert(span->end, lineEnd + added);
            return true;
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

QString NoHistoryMisfit(const QByteArray& text, const LotteryShape& lottery, const QString& named) {
    if (IsUtf16Text(text))
        return Utf16Refusal(named);
    const HistoryDrawings history = HistoryOf(text, lottery);
    if (!history.drawings.isEmpty())
        return QString();
    const QString holds = named.left(1).toUpper() + named.mid(1);
    if (history.leftOut.isEmpty())
        return holds + QStringLiteral(" holds no drawings.");
    // "Line 3: why" said as "Line 3 of <named>: why".
    QString first = history.leftOut.first();
    return holds + QStringLiteral(" holds no drawing of this lottery. ") +
           first.insert(first.indexOf(QLatin1Char(':')), QStringLiteral(" of ") + named) + QLatin1Char(' ') +
           DrawingRuleSentence(lottery, DrawingRules::History);
}

void ImportDrawings(const QString& source, const QString& path, const LotteryShape& lottery) {
    const QByteArray bytes = ReadWholeFile(source, kDrawingsHistoryLimit);
    const QString misfit = NoHistoryMisfit(bytes, lottery, QLatin1Char('"') + source + QLatin1Char('"'));
    if (!misfit.isEmpty())
        throw DrawingsFileError((misfit + QStringLiteral(" Nothing was imported.")).toStdString());
    WriteDrawingsBytes(path, WithoutBlankLines(bytes));
}
