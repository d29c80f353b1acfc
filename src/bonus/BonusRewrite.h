#pragma once

// The rewrite of the store in the combination modes (All and In turn): every ticket of the store
// is written through the writer with the combinations' bonus numbers behind its own numbers.
// In mode In turn a large store is cut at ticket ends into chunks that worker threads render side
// by side while the calling thread writes the rendered chunks in store order, so the output is the
// same whatever the number of threads.

#include <cstddef>
#include <string>

class MappedFile;
class TicketWriter;
enum class BonusMode;

// The combinations as ready text: `count` of them, `bytesEach` bytes each ("09k03k"), one after
// another.
struct BonusTexts {
    std::string text;
    std::size_t bytesEach = 0;
    std::size_t count = 0;
    const char* At(std::size_t combination) const { return text.data() + combination * bytesEach; }
};

// Writes every ticket of the store: in mode All once with each combination, in mode In turn once
// with the next combination in turn. Does not commit the writer.
void WriteCombinationTickets(const MappedFile& store, TicketWriter& out, BonusMode mode,
                             const BonusTexts& texts);
