// Benchmark of a filtering run over every 6 of 49 numbers (13,983,816 tickets): the 21 base filter
// kinds marked, with conditions that pass part of the tickets, against one sequential read plus one
// synced write of the store. Prints "NAME ratio=R time=Ts floor=Fs" and the run's peak heap.
// Usage: filter_bench <scratch folder> [--short] (created, and removed at the end).

#include "BenchSupport.h"
#include "filtering/FilteringRun.h"
#include "tickets/TicketsFile.h"

#include <filesystem>
#include <string>
#include <vector>

using namespace Bench;

namespace {

TFilters_Structure Base(int kind, std::vector<int> values, std::vector<int> positions = {1, 2, 3, 4, 5, 6}) {
    TFilters_Structure r;
    r.Condition_Tag = kind;
    r.Condition_Type = 1;
    r.Values = std::move(values);
    r.Positions = std::move(positions);
    return r;
}

std::vector<int> Range(int low, int high) {
    std::vector<int> values;
    for (int v = low; v <= high; ++v)
        values.push_back(v);
    return values;
}

} // namespace

int main(int argc, char** argv) {
    const std::filesystem::path folder = ScratchFolder(argc, argv, "filter_bench");
    const std::string store = (folder / "Tickets.Txt").string();
    const std::string floorPath = (folder / "floor.bin").string();

    WriteFullStore(StoreNumberTexts(), store);

    FilteringRunInput input;
    input.StorePath = store;
    input.LogicText = "AND";
    input.Context = {StoreNumbers(), StoreDrawing()};
    input.Records = {
        Base(1, {2, 3, 4}),     Base(2, {2, 3, 4}),       Base(3, {2, 3, 4}),      Base(4, {2, 3, 4}),
        Base(5, {0, 1, 2, 3}),  Base(6, Range(100, 200)), Base(7, Range(15, 35)),  Base(8, Range(15, 40)),
        Base(9, {4, 5, 6}),     Base(10, {0, 2, 3}),      Base(11, {0, 1}),        Base(12, {0, 2, 3, 4}),
        Base(13, {0, 2, 3}),    Base(14, Range(1, 15)),   Base(15, Range(30, 49)), Base(16, Range(20, 48)),
        Base(17, Range(5, 30)), Base(18, Range(3, 9)),    Base(19, {3, 4, 5}),     Base(20, Range(5, 10)),
        Base(21, {0, 1, 2}),
    };

    const double floor = RewriteFloor(store, floorPath);

    const HeapWatch heap;
    std::atomic<bool> abort{false};
    FilteringRunResult result;
    const double time = Seconds([&] { result = RunFiltering(input, abort); });
    Check(result.Outcome == FilteringOutcome::Completed, "the run completed: " + result.Error);
    Check(result.TotalTickets == StoreTickets(), "every ticket marked");
    Check(result.FailedTickets > 0 && result.FailedTickets < StoreTickets(), "part of the tickets pass");
    Check(std::filesystem::file_size(store) == StoreSize(), "size of the marked store");

    Report("filter-21-base-6-of-49", time, floor);
    heap.Report("filter-21-base-6-of-49");
    std::filesystem::remove_all(folder);
    return 0;
}
