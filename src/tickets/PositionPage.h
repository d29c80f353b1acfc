#pragma once

#include <QString>

class TfrmMaim;

// Writes ProgramDir() + "poslinesfile.txt" from the shown position rows of the main window: one
// line for every way of taking one number from each row, in row order. A shown row without
// numbers gets the message "Position: " + row + " numbers is empty!" and is left out; fewer than
// two rows with numbers give an empty file. Returns the file's path.
//
// Before anything is written it raises for a row text that is no number list (EConvertError) or
// that holds a number outside 1..MaxNumber (a bonus row: BonusRefused for a number that is no bonus
// number of the lottery, BonusCandidatesProblem), and when the lines file and the store made from it
// would not fit on the disk; a failed write raises and leaves the old file whole.
QString BuildPositionLines(TfrmMaim& owner);
