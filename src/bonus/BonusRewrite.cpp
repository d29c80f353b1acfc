#include "BonusRewrite.h"

#include "BonusTickets.h"
#include "platform/MappedFile.h"
#include "tickets/TicketsFile.h"

#include <algorithm>
#include <cstring>
#include <exception>
#include <memory>
#include <thread>
#include <vector>

namespace {

constexpr std::size_t kChunkBytes = 512 << 10; // bytes of store a worker renders at a time
constexpr unsigned kMostThreads = 8;

// The rendered tickets of one chunk and where each ticket ends in them. The buffer keeps its room
// from chunk to chunk, so a worker allocates only while its chunks grow. Each output has cache
// lines of its own: the workers update their outputs' sizes at every ticket, and outputs sharing a
// line would make the workers wait on each other.
class alignas(64) ChunkOutput {
public:
    // Room for `more` bytes at the end; returns where they go.
    char* Room(std::size_t more) {
        if (capacity_ - size_ < more) {
            const std::size_t capacity = std::max(2 * capacity_, size_ + more);
            auto grown = std::make_unique<char[]>(capacity);
            if (size_ != 0)
                std::memcpy(grown.get(), bytes_.get(), size_);
            bytes_ = std::move(grown);
            capacity_ = capacity;
        }
        return bytes_.get() + size_;
    }
    void EndTicket(char* end) {
        size_ = static_cast<std::size_t>(end - bytes_.get());
        ticketEnds.push_back(size_);
    }
    void Clear() {
        size_ = 0;
        ticketEnds.clear();
    }
    char* Data() { return bytes_.get(); }

    std::vector<std::size_t> ticketEnds;
    std::exception_ptr error;

private:
    std::unique_ptr<char[]> bytes_;
    std::size_t size_ = 0;
    std::size_t capacity_ = 0;
};

// Renders the tickets of a chunk with their bonus bytes left open: which combination a ticket
// gets depends on the tickets before it, so the writer fills them in.
void RenderChunk(const TicketChunk& chunk, const BonusTexts& texts, ChunkOutput& out) {
    out.Clear();
    TicketReader reader(chunk.begin, chunk.end);
    while (reader.Next()) {
        const std::span<const int> numbers = reader.Numbers();
        char* p = out.Room(numbers.size() * TicketsFile::MostNumberBytes + texts.bytesEach + 2);
        for (int number : numbers)
            p = PutStoreNumber(p, number);
        for (std::size_t i = 0; i < texts.bytesEach; i += 3)
            p[i + 2] = TicketsFile::NumberEnd; // the digits come with the ticket's turn
        p += texts.bytesEach;
        *p++ = TicketsFile::Untagged;
        *p++ = TicketsFile::TicketEnd;
        out.EndTicket(p);
    }
}

// Gives each rendered ticket of a chunk its combination in turn, then writes them a page at a
// time, so that the writer sets the page marks.
void WriteChunk(ChunkOutput& out, TicketWriter& writer, const BonusTexts& texts, std::size_t& turn) {
    for (std::size_t end : out.ticketEnds) {
        char* bonus = out.Data() + end - 2 - texts.bytesEach;
        const char* digits = texts.At(turn);
        for (std::size_t i = 0; i < texts.bytesEach; i += 3) {
            bonus[i] = digits[i];
            bonus[i + 1] = digits[i + 1];
        }
        if (++turn == texts.count)
            turn = 0;
    }
    writer.WriteReadyTickets(out.Data(), out.ticketEnds);
}

// The tickets of the store in order, on the calling thread alone.
void WriteInOrder(const MappedFile& store, TicketWriter& out, BonusMode mode, const BonusTexts& texts) {
    TicketReader reader(store);
    std::size_t turn = 0;
    while (reader.Next()) {
        const std::span<const int> numbers = reader.Numbers();
        auto writeWith = [&](std::size_t combination) {
            for (int number : numbers)
                out.WriteNumber(number);
            const char* bonus = texts.At(combination);
            for (std::size_t i = 0; i < texts.bytesEach; i += 3)
                out.WriteNumberText(bonus[i], bonus[i + 1]);
            out.EndTicket(TicketsFile::Untagged);
        };
        if (mode == BonusMode::All) {
            for (std::size_t c = 0; c < texts.count; ++c)
                writeWith(c);
        } else {
            writeWith(turn);
            if (++turn == texts.count)
                turn = 0;
        }
    }
}

// Batches of chunks, one chunk a worker: while the workers render the next batch into one set of
// outputs, the calling thread writes the batch before from the other set.
class ChunkPipeline {
public:
    ChunkPipeline(std::vector<TicketChunk> chunks, unsigned threads, const BonusTexts& texts)
        : chunks_(std::move(chunks)), threads_(threads), texts_(texts) {
        for (std::vector<ChunkOutput>& set : sets_)
            set.resize(threads_);
    }
    ~ChunkPipeline() { Join(); }

    void Run(TicketWriter& writer) {
        const std::size_t batches = (chunks_.size() + threads_ - 1) / threads_;
        std::size_t turn = 0;
        Start(0);
        Finish(0);
        for (std::size_t batch = 0; batch < batches; ++batch) {
            if (batch + 1 < batches)
                Start(batch + 1);
            std::vector<ChunkOutput>& set = sets_[batch % 2];
            for (std::size_t i = 0; i < threads_ && batch * threads_ + i < chunks_.size(); ++i)
                WriteChunk(set[i], writer, texts_, turn);
            if (batch + 1 < batches)
                Finish(batch + 1);
        }
    }

private:
    void Start(std::size_t batch) {
        std::vector<ChunkOutput>& set = sets_[batch % 2];
        for (std::size_t i = 0; i < threads_ && batch * threads_ + i < chunks_.size(); ++i) {
            const TicketChunk& chunk = chunks_[batch * threads_ + i];
            ChunkOutput& out = set[i];
            out.error = nullptr;
            workers_.emplace_back([this, &chunk, &out] {
                try {
                    RenderChunk(chunk, texts_, out);
                } catch (...) {
                    out.error = std::current_exception();
                }
            });
        }
    }
    void Finish(std::size_t batch) {
        Join();
        for (ChunkOutput& out : sets_[batch % 2])
            if (out.error)
                std::rethrow_exception(out.error);
    }
    void Join() {
        for (std::thread& worker : workers_)
            worker.join();
        workers_.clear();
    }

    const std::vector<TicketChunk> chunks_;
    const unsigned threads_;
    const BonusTexts& texts_;
    std::vector<ChunkOutput> sets_[2];
    std::vector<std::thread> workers_;
};

} // namespace

void WriteCombinationTickets(const MappedFile& store, TicketWriter& out, BonusMode mode,
                             const BonusTexts& texts) {
    const unsigned threads = std::min(std::thread::hardware_concurrency(), kMostThreads);
    // Mode All multiplies the output of a chunk by the number of combinations: written in order.
    if (mode != BonusMode::InTurn || threads < 2 || store.size() <= 2 * kChunkBytes) {
        WriteInOrder(store, out, mode, texts);
        return;
    }
    ChunkPipeline pipeline(SplitAtTickets(store.begin(), store.end(), kChunkBytes), threads, texts);
    pipeline.Run(out);
}
