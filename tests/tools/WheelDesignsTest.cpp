// Checks every wheel design shipped in Formula/: its name, its lines, and that it holds the
// guarantee its name states, by looking at every set of numbers the guarantee speaks of.
#include "support/TestProgramDir.h"
#include "tickets/WheelLines.h"

#include <gtest/gtest.h>

#include <QString>
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

using Mask = std::uint32_t;

const fs::path kFormula = fs::path(LOTTO_SOURCE_DIR) / "shipped" / "Formula";

struct DesignName {
    int k = 0; // numbers a ticket
    int v = 0; // picked numbers
    int t = 0; // numbers matched at least ...
    int m = 0; // ... when m of the drawn numbers are among the picked ones
    std::size_t tickets = 0;
};

bool ParseName(const std::string& name, DesignName& d) {
    // Read the numbers, then accept the name only when it is exactly the name they make.
    if (std::sscanf(name.c_str(), "0%1d-%2d-%1d if %1d (%zu tickets)", &d.k, &d.v, &d.t, &d.m, &d.tickets) !=
        5)
        return false;
    char made[64];
    std::snprintf(made, sizeof made, "0%d-%02d-%d if %d (%zu tickets).Wheels", d.k, d.v, d.t, d.m, d.tickets);
    return name == made;
}

// A line of two-digit positions separated by single blanks, ended by CR.
bool IsPairLine(const std::string& line) {
    if (line.size() < 3 || line.size() % 3 != 0 || line.back() != '\r')
        return false;
    for (std::size_t i = 0; i + 1 < line.size(); ++i)
        if ((i % 3 == 2) ? line[i] != ' ' : (line[i] < '0' || line[i] > '9'))
            return false;
    return true;
}

std::int64_t Choose(int n, int r) {
    if (r < 0 || r > n)
        return 0;
    std::int64_t c = 1;
    for (int i = 1; i <= r; ++i)
        c = c * (n - r + i) / i;
    return c;
}

// Numbers the sets of one size 0, 1, ... in increasing mask order.
class SetIndex {
public:
    SetIndex() {
        for (int n = 0; n <= 32; ++n)
            for (int r = 0; r <= 8; ++r)
                choose_[n][r] = Choose(n, r);
    }
    std::int64_t operator()(Mask set) const {
        std::int64_t index = 0;
        for (int i = 1; set != 0; ++i, set &= set - 1)
            index += choose_[__builtin_ctz(set)][i];
        return index;
    }

private:
    std::int64_t choose_[33][9] = {};
};

// Calls f for every r-subset of the v numbers (as a mask) until f returns false.
template <class F> void ForEachSet(int v, int r, F&& f) {
    std::vector<int> pick(static_cast<std::size_t>(r));
    for (int i = 0; i < r; ++i)
        pick[i] = i;
    while (true) {
        Mask set = 0;
        for (int p : pick)
            set |= Mask(1) << p;
        if (!f(set))
            return;
        int i = r - 1;
        while (i >= 0 && pick[i] == v - r + i)
            --i;
        if (i < 0)
            return;
        ++pick[i];
        for (int j = i + 1; j < r; ++j)
            pick[j] = pick[j - 1] + 1;
    }
}

// Calls f for every r-subset of the members of set.
template <class F> void ForEachSubset(Mask set, int r, F&& f) {
    std::vector<int> members;
    for (Mask s = set; s != 0; s &= s - 1)
        members.push_back(__builtin_ctz(s));
    ForEachSet(static_cast<int>(members.size()), r, [&](Mask places) {
        Mask subset = 0;
        for (Mask p = places; p != 0; p &= p - 1)
            subset |= Mask(1) << members[__builtin_ctz(p)];
        f(subset);
        return true;
    });
}

// The first m-set of the v numbers that shares fewer than t numbers with every ticket, as
// numbers counted from 1 ("" when there is none). A ticket shares t numbers with an m-set exactly
// when it holds one of the m-set's t-subsets, so the t-sets held by some ticket are marked first.
std::string FirstMiss(const std::vector<Mask>& tickets, int v, int t, int m) {
    const SetIndex index;
    std::vector<bool> held(static_cast<std::size_t>(Choose(v, t)));
    for (Mask ticket : tickets)
        ForEachSubset(ticket, t, [&](Mask tset) { held[index(tset)] = true; });
    std::string miss;
    ForEachSet(v, m, [&](Mask set) {
        bool met = false;
        if (m == t)
            met = held[index(set)];
        else
            ForEachSubset(set, t, [&](Mask tset) { met = met || held[index(tset)]; });
        if (!met)
            for (Mask s = set; s != 0; s &= s - 1)
                miss += std::to_string(__builtin_ctz(s) + 1) + " ";
        return met;
    });
    return miss;
}

std::vector<fs::path> DesignFiles() {
    std::vector<fs::path> files;
    for (const fs::directory_entry& entry : fs::directory_iterator(kFormula))
        files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    return files;
}

// The check itself, on a design that breaks the guarantee in one place, and on one that holds.
TEST(WheelDesigns, CheckFindsAnUncoveredSet) {
    // The seven lines of the Fano plane hold every pair of 1..7; without its last line the pairs
    // of that line are missed.
    std::vector<Mask> fano;
    for (const char* line : {"1 2 3", "1 4 5", "1 6 7", "2 4 6", "2 5 7", "3 4 7", "3 5 6"}) {
        Mask ticket = 0;
        const std::vector<std::vector<int>> parsed = ParseWheelLines({line}, 7);
        for (int p : parsed.front())
            ticket |= Mask(1) << (p - 1);
        fano.push_back(ticket);
    }
    EXPECT_EQ(FirstMiss(fano, 7, 2, 2), "");
    EXPECT_EQ(FirstMiss(fano, 7, 2, 3), "");
    fano.pop_back();
    EXPECT_EQ(FirstMiss(fano, 7, 2, 2), "3 5 ");
    // Every 3-set of 1..7 still meets one of the six lines in two numbers except {3, 5, 6} itself
    // and the others that only that line met in two.
    EXPECT_EQ(FirstMiss(fano, 7, 2, 3), "3 5 6 ");
}

TEST(WheelDesigns, FolderHoldsTheKnownMinimum) {
    // Twelve numbers in tickets of six with every three of them together: 15 tickets is the least.
    EXPECT_TRUE(fs::exists(kFormula / "06-12-3 if 3 (15 tickets).Wheels"));
    EXPECT_FALSE(DesignFiles().empty());
}

TEST(WheelDesigns, EveryShippedDesignHoldsItsGuarantee) {
    for (const fs::path& path : DesignFiles()) {
        const std::string name = path.filename().string();
        SCOPED_TRACE(name);
        DesignName d;
        ASSERT_TRUE(ParseName(name, d)) << "not a design file name";
        ASSERT_TRUE(d.t >= 1 && d.t <= d.m && d.m <= d.k && d.k < d.v && d.v <= 30);
        ASSERT_LT(static_cast<std::int64_t>(d.tickets), Choose(d.v, d.k))
            << "no smaller than all combinations";

        // Lines of two-digit positions separated by single blanks, each ended by CR LF.
        const std::string bytes = ReadBytes(QString::fromStdString(path.string()));
        ASSERT_TRUE(bytes.size() >= 2 && bytes.substr(bytes.size() - 2) == "\r\n");
        std::vector<std::string> lines;
        for (std::size_t start = 0; start < bytes.size();) {
            const std::size_t end = bytes.find('\n', start);
            lines.push_back(bytes.substr(start, end - start));
            ASSERT_TRUE(IsPairLine(lines.back())) << "line " << lines.size();
            start = end + 1;
        }

        const std::vector<std::vector<int>> design = ParseWheelLines(lines, d.v);
        ASSERT_EQ(design.size(), d.tickets);
        std::vector<Mask> tickets;
        for (std::size_t i = 0; i < design.size(); ++i) {
            const std::vector<int>& line = design[i];
            ASSERT_EQ(line.size(), static_cast<std::size_t>(d.k)) << "line " << i + 1;
            ASSERT_TRUE(std::is_sorted(line.begin(), line.end()) &&
                        std::adjacent_find(line.begin(), line.end()) == line.end())
                << "line " << i + 1 << ": positions must ascend";
            Mask ticket = 0;
            for (int p : line)
                ticket |= Mask(1) << (p - 1);
            tickets.push_back(ticket);
        }
        EXPECT_EQ(FirstMiss(tickets, d.v, d.t, d.m), "") << "this set of picked numbers is not met";
    }
}

} // namespace
