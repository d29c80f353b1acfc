/*
 * Reads and edits the lottery table through a Query the caller owns and reuses, so each operation
 * closes it before setting new SQL. Figures arrive as the dialogs' texts; LotteryFiguresError
 * judges them, and both storing functions turn its message into an exception before they touch the
 * query. LotteryRowSettings turns the current row into the settings that LotterySettings.h
 * describes. Some calls leave the query open on their result, while LotteryNameExists and
 * AppendLottery close it.
 */
#include "LotteryTable.h"

#include "platform/Database.h"
#include "platform/StrToInt.h"

#include <optional>
#include <stdexcept>

namespace {

// Raises EConvertError when the text is no whole number, which Figure below catches; the storing
// functions call it only after the figures were checked.
int WholeNumber(const QString& text) {
    return StrToInt(text.trimmed());
}

// A table without the column gives an empty text instead of an access at index -1.
QString NamedField(const Query& query, const char* name) {
    const int index = query.FieldIndex(QLatin1String(name));
    return index < 0 ? QString() : query.FieldText(index);
}

} // namespace

QStringList LotteryGroups() {
    return {QStringLiteral("United States"), QStringLiteral("Other")};
}

QStringList LotteryStates(Query& query, const QString& group) {
    query.Close();
    query.SetSQL(QStringLiteral("select Country_State from lottery where Groups=? group by Country_State"));
    query.SetParams({group});
    query.Open();
    QStringList states;
    for (int row = 0; row < query.RecordCount(); ++row)
        states << query.Value(row, 0).toString();
    return states;
}

void OpenLotteries(Query& query, const QString& group, const QString& state) {
    query.Close();
    query.SetSQL(QStringLiteral("select * from lottery where Groups=? and Country_State=? order by rowid"));
    query.SetParams({group, state});
    query.Open();
}

void OpenLotteryNamed(Query& query, const QString& name) {
    query.Close();
    query.SetSQL(QStringLiteral("select * from lottery where Lottery_Name=?"));
    query.SetParams({name});
    query.Open();
}

// Closes the query again, so a result the caller had open on it is gone afterwards.
bool LotteryNameExists(Query& query, const QString& name) {
    OpenLotteryNamed(query, name);
    const bool found = !query.IsEmpty();
    query.Close();
    return found;
}

// The parts are joined without separators: "Powerball", "5" and "55" give "Powerball555.Txt".
QString NewLotteryFileName(const QString& name, const QString& match, const QString& from) {
    return name + match + from + QStringLiteral(".Txt");
}

namespace {

// The whole number a figure's text holds, trimmed; nothing when it holds none.
std::optional<int> Figure(const QString& text) {
    // An unreadable text becomes an empty optional, so the checks below refuse it in the same
    // condition as a number out of range.
    try {
        return WholeNumber(text);
    } catch (const EConvertError&) {
        return std::nullopt;
    }
}

QString FigureRule(const char* figure, int low, int high) {
    return QStringLiteral("%1 must be a whole number from %2 to %3!")
        .arg(QLatin1String(figure))
        .arg(low)
        .arg(high);
}

void RequireAgreeingFigures(const QString& from, const QString& match, const QString& bouns,
                            const QString& pbMax, bool allowEmptyPbMax) {
    const QString problem = LotteryFiguresError(from, match, bouns, pbMax, allowEmptyPbMax);
    if (!problem.isEmpty())
        throw std::invalid_argument(problem.toStdString());
}

} // namespace

QString LotteryFiguresError(const QString& from, const QString& match, const QString& bouns,
                            const QString& pbMax, bool allowEmptyPbMax) {
    // The order matters: each figure accepted here can be a limit for a later one. With From 55, a
    // Match of 60 is answered with "Match must be a whole number from 1 to 55!".
    const std::optional<int> highest = Figure(from);
    if (!highest || *highest < 1 || *highest > kLotteryHighestNumber)
        return FigureRule("From", 1, kLotteryHighestNumber);
    const std::optional<int> drawn = Figure(match);
    if (!drawn || *drawn < 1 || *drawn > *highest)
        return FigureRule("Match", 1, *highest);
    const std::optional<int> balls = Figure(bouns);
    if (!balls || *balls < 0 || *balls > kLotteryMostBonusBalls)
        return FigureRule("Bouns", 0, kLotteryMostBonusBalls);
    // Reached only once the other three figures are accepted, so an allowed empty text excuses
    // nothing but itself.
    if (allowEmptyPbMax && pbMax.trimmed().isEmpty())
        return QString();
    // Bonus balls are drawn from 1 to Bouns-From, so a lottery with bonus balls has at least as many.
    const std::optional<int> bonusHighest = Figure(pbMax);
    // With 2 bonus balls the range is 2 to 80; with none it starts at 0.
    if (!bonusHighest || *bonusHighest < *balls || *bonusHighest > kLotteryHighestNumber)
        return FigureRule("Bouns-From", *balls, kLotteryHighestNumber);
    return QString();
}

void AppendLottery(Query& query, const QString& group, const QString& state, const QString& name,
                   const QString& from, const QString& match, const QString& bouns, const QString& pbMax) {
    // Comes first so that the conversions below cannot fail halfway and nothing is appended for
    // refused figures.
    RequireAgreeingFigures(from, match, bouns, pbMax, true);
    const int fromValue = WholeNumber(from);
    const int matchValue = WholeNumber(match);
    const int bounsValue = WholeNumber(bouns);
    // A null value stands for "no figure given"; PB_Max is then not written at all.
    const QVariant pbMaxValue = pbMax.trimmed().isEmpty() ? QVariant() : QVariant(WholeNumber(pbMax));
    query.Close();
    query.SetSQL(QStringLiteral("select * from lottery"));
    query.Open();
    // The values follow the order of LotteryColumn, from colGroups to colLotteryFile.
    query.Append(
        {group, state, name, fromValue, matchValue, bounsValue, NewLotteryFileName(name, match, from)});
    // PB_Max is found by name and posted in a second step, which counts on the appended row being
    // the current one.
    if (!pbMaxValue.isNull()) {
        query.SetField(query.FieldIndex(QStringLiteral("PB_Max")), pbMaxValue);
        query.Post();
    }
    query.Close();
}

void SaveLotteryFigures(Query& query, const QString& name, const QString& from, const QString& match,
                        const QString& bouns, const QString& pbMax) {
    // An empty pbMax is refused here, since the next line converts it like the other three.
    RequireAgreeingFigures(from, match, bouns, pbMax, false);
    const int values[] = {WholeNumber(from), WholeNumber(match), WholeNumber(bouns), WholeNumber(pbMax)};
    OpenLotteryNamed(query, name);
    // An unknown name stores nothing and raises nothing.
    if (query.IsEmpty())
        return;
    query.SetField(colFrom, values[0]);
    query.SetField(colMatch, values[1]);
    query.SetField(colBouns, values[2]);
    query.SetField(query.FieldIndex(QStringLiteral("PB_Max")), values[3]);
    query.Post();
}

// Reads by the positions of LotteryColumn, so the query must have been opened with all columns in
// table order. A field that is empty or no number gives 0.
LotterySettings LotteryRowSettings(const Query& query) {
    LotterySettings s;
    s.lotteryName = query.FieldText(colLotteryName);
    s.from = query.Field(colFrom).toInt();
    s.match = query.Field(colMatch).toInt();
    s.bouns = query.Field(colBouns).toInt();
    s.lotteryFile = query.FieldText(colLotteryFile);
    s.bounsName = NamedField(query, "Des");
    return s;
}
