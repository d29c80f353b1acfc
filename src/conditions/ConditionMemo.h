#pragma once

#include <QString>
#include <QStringList>
#include <optional>

// The condition memo of the list kinds 22 to 37, as the condition list editor (22 to 27) and the
// number-set editor (28 to 37) write it and the filtering engine reads it:
//
//   memo := { row "|" } "$" flag logic
//
//   22-24  name "[" positions "]" "[" values "]"          Odd[1 2 3 4 5 ][2-3]
//   25     from "-" to "[" positions "]" "[" counts "]"   01-10[1 2 3 4 5 ][1-2]
//   26     numbers "[" positions "]" "[" counts "]"       03 07 15 22[1 2 3 4 5 ][0-1]
//   27     numbers "[" positions "]"                      07 21[1 2 3 4 5 ]
//   28     key "[" numbers "][" positions "]" "[" counts "]"  05[01 07 12][1 2 3 4 5 ][2-3]
//   29-37  as 26
//
// A row's positions part keeps the blank after every position; the numbers parts are trimmed, as
// the engine reads them unchanged; values and counts stand as typed.

// The rows of a list memo and its logic tail.
struct ListMemo {
    QStringList rows;
    bool flag = false;                     // "Logical Condition:" ticked
    QString logic = QStringLiteral("AND"); // the logic box's text
};

// The memo text: every row followed by "|", then "$", the flag digit and the logic text.
QString ListMemoText(const ListMemo& memo);

// A stored memo read back into a dialog: nothing for the empty memo (the dialog keeps its fresh
// state). The text before each "|" is a row; of the rest the first character (the mark) is skipped,
// the next is the flag (not 0: ticked) and what follows the logic text. A missing or non-digit flag
// raises EConvertError.
std::optional<ListMemo> ReadListMemo(const QString& memo);

// The logic text as a dialog shows it: "&&" as "AND", "##" as "OR", any other text as it stands.
QString ShownLogicText(const QString& logic);

// The ticked positions each followed by one blank, as a row holds them ("1 2 3 ").
QString PositionsPart(const QStringList& ticked);
// The ticked positions joined by single blanks, as IncludePos and filter files hold them ("1 2 3").
QString PositionsText(const QStringList& ticked);

// What a dialog's controls give for one row.
struct RowInputs {
    QString name;      // 22-24: the row name
    QString rangeFrom; // 25
    QString rangeTo;   // 25
    QString numbers;   // 26-37: the number edit's text (trimmed here)
    QString key;       // 28: the locked number's text
    QStringList positions;
    QString condition; // values or counts, unchanged
};
// The row of a kind from 22 to 37; any other kind starts the row empty.
QString BuildConditionRow(int kind, const RowInputs& inputs);

// A row taken apart for the dialog's controls. The text before a character is the text up to its
// first occurrence ("" when it does not occur); after a character, the text following it.
struct RowParts {
    QString head;      // 22-27 and 29-37: the text before the first "["; 28: the key
    QString numbers;   // 28: the numbers part, trimmed
    QString positions; // trimmed, for reading as a number list
    QString condition; // values or counts (none for kind 27)
};
RowParts SplitConditionRow(int kind, const QString& row);
