// Default filter conditions for a lottery whose folder is new.
#include "MainWindow.h"

void TfrmMaim::GenerateDefaultConditions(int drawings) {
    // The conditions are measured on the last `drawings` drawings by the filter-conditions
    // module; until it is part of the program, a new lottery keeps the shipped conditions.
    (void)drawings;
}
