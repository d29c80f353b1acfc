// Computes the wheel designs shipped in Formula/: for tickets of k = 3..7 numbers out of
// v = 7..30 picked numbers, the coverings "t if t" for t = 2..4 below k, each as small as the
// search finds within a fixed effort. Every search has a fixed seed and its effort is counted in
// moves, not time, so a run always prints and writes the same designs.
//   lotto_wheelsearch --out FOLDER      search, print the table and write the files into FOLDER
//                                       (the design files already there are removed first)
//   lotto_wheelsearch --verify FOLDER   check every design file of FOLDER and print the table
//   lotto_wheelsearch --only K,V,T      search one covering and print its size
#include "DesignFiles.h"
#include "DesignSearch.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <string>
#include <thread>
#include <tuple>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Coverings whose lower bound exceeds this are not searched: their files would be too long to be
// of use to a player, and the search would take too long.
constexpr std::int64_t kLargestBound = 1500;

struct Design {
    Covering c;
    std::vector<Mask> blocks;
};

std::uint64_t SeedOf(const Covering& c, int stage) {
    return 0x5EEDC0DEULL ^ (static_cast<std::uint64_t>(c.k) << 40) ^ (static_cast<std::uint64_t>(c.v) << 24) ^
           (static_cast<std::uint64_t>(c.t) << 8) ^ static_cast<std::uint64_t>(stage);
}

SearchEffort EffortFor(std::size_t tickets) {
    return {std::clamp<std::int64_t>(2000 * static_cast<std::int64_t>(tickets), 1000000, 4000000), 3};
}

std::vector<Covering> PlannedCoverings() {
    std::vector<Covering> coverings;
    for (int k = 3; k <= 7; ++k)
        for (int v = std::max(7, k + 1); v <= 30; ++v)
            for (int t = 2; t <= std::min(4, k - 1); ++t)
                if (SchoenheimBound(v, k, t) <= kLargestBound)
                    coverings.push_back({k, v, t});
    return coverings;
}

// Two searches, the smaller result wins: one over any tickets, from a greedy covering; one over
// cyclic coverings, whose result is then shrunk further as a covering of any tickets.
std::vector<Mask> SearchCovering(const Covering& c) {
    const std::int64_t bound = SchoenheimBound(c.v, c.k, c.t);
    std::vector<Mask> plain = GreedyCovering(c, false, SeedOf(c, 0));
    plain = ShrinkDesign(c, false, plain, bound, EffortFor(plain.size()), SeedOf(c, 1));
    std::vector<Mask> bases = GreedyCovering(c, true, SeedOf(c, 2));
    bases =
        ShrinkDesign(c, true, bases, (bound + c.v - 1) / c.v, EffortFor(bases.size() * c.v), SeedOf(c, 3));
    std::vector<Mask> cyclic = CyclicDesign(bases, c.v);
    cyclic = ShrinkDesign(c, false, cyclic, bound, EffortFor(cyclic.size()), SeedOf(c, 4));
    return cyclic.size() < plain.size() ? cyclic : plain;
}

std::vector<Design> SearchAll(const std::vector<Covering>& coverings, unsigned threads) {
    std::vector<Design> designs(coverings.size());
    // The largest coverings first, so that no long search starts last.
    std::vector<std::size_t> order(coverings.size());
    for (std::size_t i = 0; i < order.size(); ++i)
        order[i] = i;
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        const Covering& x = coverings[a];
        const Covering& y = coverings[b];
        return SchoenheimBound(x.v, x.k, x.t) * x.k > SchoenheimBound(y.v, y.k, y.t) * y.k;
    });
    std::atomic<std::size_t> next{0};
    std::mutex printing;
    const auto start = std::chrono::steady_clock::now();
    auto work = [&] {
        for (std::size_t n; (n = next++) < order.size();) {
            const std::size_t i = order[n];
            designs[i] = {coverings[i], SearchCovering(coverings[i])};
            const double seconds =
                std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
            std::lock_guard lock(printing);
            std::fprintf(stderr, "[%7.1fs] k=%d v=%d %d if %d: %zu tickets\n", seconds, coverings[i].k,
                         coverings[i].v, coverings[i].t, coverings[i].t, designs[i].blocks.size());
        }
    };
    std::vector<std::thread> pool;
    for (unsigned i = 0; i < threads; ++i)
        pool.emplace_back(work);
    for (std::thread& thread : pool)
        thread.join();
    return designs;
}

void PrintTable(std::vector<Design> designs) {
    std::sort(designs.begin(), designs.end(), [](const Design& a, const Design& b) {
        return std::tie(a.c.k, a.c.v, a.c.t) < std::tie(b.c.k, b.c.v, b.c.t);
    });
    std::printf("%2s %3s %-8s %8s %10s\n", "k", "v", "holds", "tickets", "Schoenheim");
    for (const Design& d : designs) {
        const std::string holds = std::to_string(d.c.t) + " if " + std::to_string(d.c.t);
        std::printf("%2d %3d %-8s %8zu %10lld\n", d.c.k, d.c.v, holds.c_str(), d.blocks.size(),
                    static_cast<long long>(SchoenheimBound(d.c.v, d.c.k, d.c.t)));
    }
}

int Search(const std::vector<Covering>& coverings, unsigned threads, const char* folder) {
    const std::vector<Design> designs = SearchAll(coverings, threads);
    PrintTable(designs);
    if (folder == nullptr)
        return 0;
    fs::create_directories(folder);
    for (const fs::directory_entry& entry : fs::directory_iterator(folder))
        if (entry.path().extension() == ".Wheels")
            fs::remove(entry.path());
    for (const Design& d : designs) {
        // A covering as large as all k-sets saves nothing over the full generator.
        if (static_cast<std::int64_t>(d.blocks.size()) >= Binomial(d.c.v, d.c.k))
            continue;
        std::ofstream file(fs::path(folder) / DesignFileName(d.c, d.blocks.size()), std::ios::binary);
        file << DesignText(d.blocks);
        if (!file.flush()) {
            std::fprintf(stderr, "lotto_wheelsearch: cannot write into %s\n", folder);
            return 1;
        }
    }
    return 0;
}

int Verify(const char* folder) {
    std::vector<Design> designs;
    int faults = 0;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        Covering c;
        std::size_t tickets = 0;
        if (!ParseDesignFileName(name, c, tickets)) {
            std::printf("%s: not a design file name\n", name.c_str());
            ++faults;
            continue;
        }
        const std::vector<Mask> blocks = ReadDesignFile(entry.path().string(), c.v);
        const bool sized =
            std::all_of(blocks.begin(), blocks.end(), [&](Mask b) { return __builtin_popcount(b) == c.k; });
        const std::int64_t uncovered = sized ? CountUncovered(c, blocks) : -1;
        if (blocks.size() != tickets || uncovered != 0) {
            std::printf("%s: %zu tickets, %s\n", name.c_str(), blocks.size(),
                        sized ? (std::to_string(uncovered) + " t-sets uncovered").c_str()
                              : "wrong ticket size");
            ++faults;
        }
        designs.push_back({c, blocks});
    }
    PrintTable(designs);
    std::printf("%zu designs, %d faulty\n", designs.size(), faults);
    return faults == 0 ? 0 : 1;
}

} // namespace

int main(int argc, char** argv) {
    const std::string mode = argc == 3 ? argv[1] : "";
    try {
        if (mode == "--out")
            return Search(PlannedCoverings(), std::max(1u, std::thread::hardware_concurrency()), argv[2]);
        if (mode == "--verify")
            return Verify(argv[2]);
        Covering c;
        if (mode == "--only" && std::sscanf(argv[2], "%d,%d,%d", &c.k, &c.v, &c.t) == 3 && c.t >= 2 &&
            c.t < c.k && c.k < c.v && c.v <= kMaxPoints)
            return Search({c}, 1, nullptr);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "lotto_wheelsearch: %s\n", e.what());
        return 1;
    }
    std::fprintf(stderr, "usage: lotto_wheelsearch --out FOLDER | --verify FOLDER | --only K,V,T\n");
    return 2;
}
