#pragma once

#include <QString>
#include <QStringList>
#include <vector>

// The current lottery and the other process-wide state that every part of the program reads.
// Folders end with "/". Filled by LoadLotteryParams when the main window is shown and replaced
// whole by each later load.

extern QString CurrentLotteryName; // [PlayLottery] LotteryName, also the name of its folder
extern QString LotteryDir;         // ProgramDir() + CurrentLotteryName + "/"; "" until a lottery is loaded
                                   // (and while the name is no lottery's)
extern QString DrawingsFilePath;   // ProgramDir() + "Drawings/" + [PlayLottery] LotteryFile; "" when that
                                   // names no file of the Drawings folder
extern QString TicketsFilePath;    // ProgramDir() + "Data/Tickets.Txt", one store for all lotteries
extern int MaxNumber;              // highest number of the pool
extern int DrawnCount;             // numbers in one drawing
extern int BonusCount;             // bonus balls in one drawing; 0 = none
extern QString BonusName;          // caption of the bonus ball

extern QStringList SelectedNumberTexts;   // picked numbers as two-digit texts
extern std::vector<int> LastDrawnNumbers; // numbers of the past drawing chosen in the main window

// Paging of the tickets store (100 tickets a page); 64-bit, stores can be large.
extern long long CurrentPage;
extern long long TotalPages;
extern long long TotalTickets;

extern bool StatisticFormOpen; // the single modeless statistics window exists

// The current lottery's folder (LotteryDir), from which every path into it is made. Raises
// std::runtime_error when no lottery is loaded (the folder is empty or not absolute, as after a
// start-up that did not finish), so that no file of a lottery is read from or written to the folder
// the program was started from.
const QString& LoadedLotteryDir();
// A file of the current lottery's folder: LoadedLotteryDir() + fileName.
QString LotteryFilePath(const QString& fileName);
// True when a lottery is loaded, so that LoadedLotteryDir() names its folder.
bool LotteryLoaded();

// A number as its two-digit text: "01" .. "80".
QString NumberText(int number);
// Appends the same text to `text`, for callers that write many numbers into one text.
void AppendNumberText(QString& text, int number);
