#pragma once

#include <cstddef>

// Heap use of the whole process, measured by interposing the C allocator (every C++ allocation
// goes through it too). Memory-mapped files are not heap and do not count.
namespace HeapMeter {
// False where the allocator cannot be interposed (sanitizer builds): every figure is then 0.
bool Counting();
// Bytes allocated now.
std::size_t Current();
// The most bytes allocated at once since the last ResetPeak().
std::size_t Peak();
// Starts a new peak from the current use.
void ResetPeak();
} // namespace HeapMeter
