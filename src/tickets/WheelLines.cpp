#include "WheelLines.h"
