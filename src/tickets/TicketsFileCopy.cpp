/*
 * Copies tickets files byte for byte through a mapping of the source, either into a target path or
 * into a writer the caller finishes. The checking functions run TicketStoreFault over the same
 * mapping and raise TicketsError on a fault, while a source that cannot be opened is not an
 * exception here.
 */
#include "TicketsFileCopy.h"

#include "TicketsFile.h"
#include "platform/MappedFile.h"
#include "platform/safefiles/SafeFileWriter.h"

#include <algorithm>
#include <cstdint>
#include <string_view>

namespace {

// An empty file passes, being a store without tickets.
void RequireTicketStore(const MappedFile& in, const std::string& path,
                        const std::function<void(std::uint64_t)>& checked = {}) {
    const std::string fault = TicketStoreFault(in.begin(), in.end(), checked);
    if (!fault.empty())
        throw TicketsError("\"" + path + "\" is not a tickets file: " + fault +
                           ". The tickets were not changed.");
}

bool WriteMapped(const MappedFile& in, SafeFileWriter& out, const CopySteps& steps) {
    // Handed over in blocks, so that the writer passes them straight through to the file.
    constexpr std::uint64_t kBlock = std::uint64_t(8) << 20;
    // For 20 MB, steps hears of 8, 16 and 20 MB; when it answers false the copy stops there,
    // leaving out incomplete. An empty source calls no step.
    for (std::uint64_t done = 0; done < in.size() && out.ok();) {
        const std::uint64_t size = std::min(kBlock, in.size() - done);
        in.prefault(done, size);
        out.write(in.data() + done, static_cast<std::size_t>(size));
        done += size;
        if (steps && !steps(done))
            return false;
    }
    return out.ok();
}

bool CopyMapped(const MappedFile& in, const std::string& target) {
    return WriteFileSafely(target, std::string_view(in.data(), static_cast<std::size_t>(in.size())));
}

} // namespace

bool CopyTicketsFile(const std::string& source, const std::string& target) {
    MappedFile in;
    return in.open(source) && CopyMapped(in, target);
}

bool WriteTicketsFileCopy(const std::string& source, SafeFileWriter& out, const CopySteps& steps) {
    MappedFile in;
    return in.open(source) && WriteMapped(in, out, steps);
}

// Returns quietly when the file cannot be opened, so a normal return does not prove that it was
// checked; the copy that follows reports the failed open.
void CheckTicketsFile(const std::string& path, const std::function<void(std::uint64_t)>& checked) {
    MappedFile in;
    if (in.open(path))
        RequireTicketStore(in, path, checked);
}

bool ReplaceStoreWithTicketsFile(const std::string& source, const std::string& store) {
    MappedFile in;
    if (!in.open(source))
        return false;
    // Must come before the copy: a fault raises here, while the store is still untouched.
    RequireTicketStore(in, source);
    return CopyMapped(in, store);
}
