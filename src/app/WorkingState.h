#pragma once

#include <QString>
#include <QStringList>
#include <array>

class IniFile;

// A lottery's working state as its Current_Set.ini keeps it: what the main window shows and
// restores at the next start.
struct WorkingState {
    // The chosen past drawing: the drawing itself (SameDrawingKey; "" in a file of an older build),
    // and its index, which such a file stores alone.
    QString drawnDrawing;
    int draingsIndex = -1;
    QString selectedNumbers;                        // picked numbers, two-digit texts joined by blanks
    int formulaIndex = -1;                          // chosen wheel design
    int forWIndex = 1;                              // 1 full generator, 2 wheels; 0 = neither (not written)
    QString rightCountValue = QStringLiteral("&&"); // logic text of the filters
    long long totalPages = 0;
    long long currentPage = 0;
    long long totalTickets = 0;
    int width = 0;
    int height = 0;
    int pageIndex = 0; // generator page: 0 Standard, 1 Position, 2 Random
    std::array<QString, 8> positions;
    bool bounposCheckBox = false;
    bool ranbouCheckBox = false;
    int ranComboBox = 0;
    int bounmaxComboBox = -1; // none stored: "Bouns Max:" keeps its highest chosen
    // Bonus mode; restored in this order, so the last true one wins.
    bool allbRadioButton = true;
    bool randomRadioButton = true;
    bool inbRadioButton = false;
    QString bounsMemo;
};

// Configuration texts that the template carries and the program only reads.
struct ProgramConfiguration {
    QString ProgramName;
    QString Websiteurl;
    QString Websitehelpurl;
    QString WatchVideoTutorialurl;
    QString Mailtourl;
    QString Facebook;
    QString Twritter;
    QString Blog;
    QString Websitemylotto;
    QString Websiteshare;
};

WorkingState ReadWorkingState(const IniFile& ini);
ProgramConfiguration ReadProgramConfiguration(const IniFile& ini);
// Writes every key of the working state in its fixed order; sections of other windows stay.
void WriteWorkingState(IniFile& ini, const WorkingState& state);

// The current lottery's Current_Set.ini (LotteryFilePath): raises std::runtime_error when no
// lottery is loaded.
QString LotterySettingsPath();

// The random lines of the Random page, kept for all lotteries in ProgramDir() + "randomlines.txt".
QString RandomLinesPath();
QStringList LoadRandomLines(); // empty when the file is missing
// Replaces the file with the lines (CRLF line ends); an empty list leaves it as it is.
// False when it could not be written (the old file then stays whole).
bool SaveRandomLines(const QStringList& lines);
