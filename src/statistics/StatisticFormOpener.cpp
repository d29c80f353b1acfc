// The statistics window's opener; the window itself is not part of the program yet.
#include "statistics/StatisticFormOpener.h"

void OpenStatisticForm(int page, int divisor) {
    (void)page;
    (void)divisor;
}
