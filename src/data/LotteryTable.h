#pragma once

#include "LotteryNames.h"
#include "LotterySettings.h"

#include <QString>
#include <QStringList>

class Query;

// The lottery table of the main database: its lotteries sorted into the groups "United States" and
// "Other" and, inside a group, by state or country. Every text the user gives goes into the SQL
// as a bound parameter, so a name or state holding a quote is an ordinary text.

// Columns written by position when a lottery is created.
enum LotteryColumn {
    colGroups = 0,
    colCountryState = 1,
    colLotteryName = 2,
    colFrom = 3,
    colMatch = 4,
    colBouns = 5,
    colLotteryFile = 6,
};

// The group names of the lottery dialogs, in their order.
QStringList LotteryGroups();

// The states (or countries) of a group, one each, in the order the database lists them.
QStringList LotteryStates(Query& query, const QString& group);
// Opens the lotteries of a group and state on the query, in table order.
void OpenLotteries(Query& query, const QString& group, const QString& state);
// Opens the lottery of that name (for editing its figures).
void OpenLotteryNamed(Query& query, const QString& name);
// True when a lottery of exactly that name exists.
bool LotteryNameExists(Query& query, const QString& name);

// The drawings file of a new lottery: name + numbers drawn + highest number + ".Txt".
QString NewLotteryFileName(const QString& name, const QString& match, const QString& from);

// The limits a lottery's figures keep.
constexpr int kLotteryHighestNumber = 80; // highest number, and highest bonus number
constexpr int kLotteryMostBonusBalls = 3;
// Why a lottery's figures, as the dialogs hold them (texts, trimmed here), do not agree ("" when
// they do): From (the highest number) a whole number from 1 to 80; Match (the numbers drawn) from
// 1 to From; Bouns (bonus balls) from 0 to 3; Bouns-From (the highest bonus number) from Bouns, and
// at least 1, to 80 when the lottery has bonus balls, else from 0 to 80. An empty pbMax is no
// figure (the lottery has none stored) when allowEmptyPbMax.
QString LotteryFiguresError(const QString& from, const QString& match, const QString& bouns,
                            const QString& pbMax, bool allowEmptyPbMax = false);
// Appends a lottery. Figures that do not agree (LotteryFiguresError; an empty pbMax stores none)
// raise std::invalid_argument with that message, and nothing is stored.
void AppendLottery(Query& query, const QString& group, const QString& state, const QString& name,
                   const QString& from, const QString& match, const QString& bouns,
                   const QString& pbMax = QString());
// Stores the figures of the named lottery; figures that do not agree raise std::invalid_argument
// with the message of LotteryFiguresError, and nothing is stored.
void SaveLotteryFigures(Query& query, const QString& name, const QString& from, const QString& match,
                        const QString& bouns, const QString& pbMax);

// The settings of the lottery on the query's current row, as [PlayLottery] holds them.
LotterySettings LotteryRowSettings(const Query& query);
