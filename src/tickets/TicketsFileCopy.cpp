#include "TicketsFileCopy.h"

#include "platform/MappedFile.h"
#include "platform/SafeFileWriter.h"

#include <algorithm>
#include <cstdint>

bool CopyTicketsFile(const std::string& source, const std::string& target) {
    MappedFile in;
    if (!in.open(source))
        return false;
    SafeFileWriter out(target);
    // Handed over in blocks, so that the writer passes them straight through to the file.
    constexpr std::uint64_t kBlock = std::uint64_t(8) << 20;
    for (std::uint64_t done = 0; done < in.size() && out.ok();) {
        const std::uint64_t size = std::min(kBlock, in.size() - done);
        out.write(in.data() + done, static_cast<std::size_t>(size));
        done += size;
    }
    return out.ok() && out.commit();
}
