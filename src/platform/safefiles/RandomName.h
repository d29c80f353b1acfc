#pragma once

#include <cstddef>
#include <string>

// Letters and digits drawn afresh from the system's random source at every call (six: mkstemp's
// XXXXXX).
std::string RandomNamePart(std::size_t length = 6);
