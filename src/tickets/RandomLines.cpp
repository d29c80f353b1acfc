/*
 * Draws lines of random numbers and writes lines to a file as two separate steps. Drawing checks
 * the request first, then makes one pass over the lines for the main numbers and, if asked for, a
 * second pass that appends the bonus numbers. The generator belongs to the caller and is left in
 * an advanced state.
 */
#include "RandomLines.h"

#include "TicketsFile.h"
#include "platform/DiskFull.h"
#include "platform/safefiles/SafeFileWriter.h"

#include <algorithm>
#include <numeric>

namespace {

// Draws `count` distinct numbers of 1..highest: each draw takes the entry at the generator's next
// value modulo the pool's size out of the pool.
void DrawDistinct(int count, int highest, std::mt19937& generator, std::vector<int>& pool,
                  std::vector<int>& drawn) {
    // The pool is refilled for every line, because the draws below take numbers out of it.
    pool.resize(static_cast<std::size_t>(highest));
    std::iota(pool.begin(), pool.end(), 1);
    drawn.clear();
    for (int i = 0; i < count; ++i) {
        // Needs count to be no larger than highest, or the pool runs empty and the modulo divides
        // by zero. With highest 5, a value of 7 takes index 2, the number 3; another 7 then takes
        // index 3 of 1, 2, 4, 5, the number 5.
        const std::size_t at = generator() % pool.size();
        drawn.push_back(pool[at]);
        pool.erase(pool.begin() + static_cast<std::ptrdiff_t>(at));
    }
    std::sort(drawn.begin(), drawn.end());
}

void AppendNumbers(std::string& line, const std::vector<int>& numbers) {
    for (int number : numbers) {
        line += TwoDigitText(number);
        line += ' ';
    }
}

} // namespace

std::vector<std::string> DrawRandomLines(const RandomLinesRequest& request, std::mt19937& generator,
                                         std::uint32_t seed) {
    if (request.DrawnCount < 0 || request.DrawnCount > request.MaxNumber)
        throw TicketsError("Cannot draw " + std::to_string(request.DrawnCount) +
                           " different numbers from 1 to " + std::to_string(request.MaxNumber) + ".");
    const bool bonus = request.BonusCount > 0;
    if (bonus && request.BonusCount > request.BonusMax)
        throw TicketsError("Cannot draw " + std::to_string(request.BonusCount) +
                           " different bonus numbers from 1 to " + std::to_string(request.BonusMax) + ".");
    // A negative Count is taken as 0 and gives no lines.
    const std::size_t count = static_cast<std::size_t>(std::max(request.Count, 0));
    std::vector<std::string> lines(count);
    std::vector<int> pool;
    std::vector<int> drawn;
    generator.seed(seed);
    for (std::string& line : lines) {
        DrawDistinct(request.DrawnCount, request.MaxNumber, generator, pool, drawn);
        AppendNumbers(line, drawn);
    }
    if (bonus) {
        // Restarting the sequence makes the bonus numbers depend on the seed and the bonus
        // settings alone, not on how many values the main numbers used up.
        generator.seed(seed);
        for (std::string& line : lines) {
            DrawDistinct(request.BonusCount, request.BonusMax, generator, pool, drawn);
            AppendNumbers(line, drawn);
        }
    }
    return lines;
}

void WriteTicketLines(const std::string& path, const std::vector<std::string>& lines) {
    SafeFileWriter out(path);
    for (const std::string& line : lines) {
        out.write(line);
        out.write("\r\n");
    }
    if (!out.ok() || !out.commit())
        throw TicketsError(WriteFailureText(path, out.error()));
}
