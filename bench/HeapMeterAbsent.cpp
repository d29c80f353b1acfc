// The heap meter of a build whose allocator belongs to the sanitizers: nothing is counted.
#include "HeapMeter.h"

namespace HeapMeter {

bool Counting() {
    return false;
}
std::size_t Current() {
    return 0;
}
std::size_t Peak() {
    return 0;
}
void ResetPeak() {}

} // namespace HeapMeter
