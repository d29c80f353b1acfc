/*
 * Proves a zip archive whole by reading it from the back: the end record gives the place and
 * length of the central directory, and each directory entry leads to a local header and its packed
 * data. Every part is unpacked through Unpack into a Part, which keeps only the size, checksum and
 * both ends, so a large sheet is never held unpacked in full. The first part that fails a check
 * ends the walk with false. Offsets read from the file are compared with its bounds before they
 * are followed.
 */
#include "WorkbookCheck.h"

#include "platform/MappedFile.h"

#include <algorithm>
#include <cstring>
#include <string_view>
#include <zlib.h>

namespace {

constexpr std::uint32_t kEndOfDirectory = 0x06054b50;
constexpr std::uint32_t kDirectoryEntry = 0x02014b50;
constexpr std::uint32_t kLocalHeader = 0x04034b50;
constexpr std::size_t kEndSize = 22;
constexpr std::size_t kKept = 512; // bytes kept of each end of a part

// Reads a little-endian number of up to 4 bytes, starting from the highest byte: 50 4b 03 04 gives
// 0x04034b50. The cast to unsigned char keeps bytes from 0x80 up from being sign-extended into the
// result.
std::uint32_t Le(const char* at, int bytes) {
    std::uint32_t value = 0;
    for (int i = bytes - 1; i >= 0; --i)
        value = value << 8 | static_cast<unsigned char>(at[i]);
    return value;
}

// A part unpacked: its size, checksum, first and last bytes.
struct Part {
    std::uint64_t size = 0;
    std::uint32_t crc = 0;
    std::string head;
    std::string tail;

    // Takes the next stretch of unpacked bytes; crc32 continues from the value so far, so the
    // result does not depend on how the data is cut into calls. The head stops growing at kKept,
    // while the tail is cut from the front to hold the latest kKept bytes.
    void take(const char* data, std::size_t n) {
        size += n;
        crc = static_cast<std::uint32_t>(
            ::crc32(crc, reinterpret_cast<const Bytef*>(data), static_cast<uInt>(n)));
        if (head.size() < kKept)
            head.append(data, std::min(n, kKept - head.size()));
        tail.append(data, n);
        if (tail.size() > kKept)
            tail.erase(0, tail.size() - kKept);
    }
};

bool Unpack(const char* data, std::size_t size, int method, Part& part) {
    if (method == 0) {
        part.take(data, size);
        return true;
    }
    if (method != Z_DEFLATED)
        return false;
    z_stream stream{};
    // Negative window bits select raw deflate: zip parts carry no zlib header or trailer, so their
    // checksum has to be compared separately by the caller.
    if (inflateInit2(&stream, -MAX_WBITS) != Z_OK)
        return false;
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data));
    stream.avail_in = static_cast<uInt>(size);
    char out[1 << 16];
    int status = Z_OK;
    // Each round empties one output buffer into the part. Packed data that stops early ends in
    // Z_BUF_ERROR, not Z_STREAM_END, so a part cut short, or one with no bytes at all, is reported
    // as failed.
    while (status == Z_OK) {
        stream.next_out = reinterpret_cast<Bytef*>(out);
        stream.avail_out = sizeof out;
        status = inflate(&stream, Z_NO_FLUSH);
        part.take(out, sizeof out - stream.avail_out);
        if (status == Z_BUF_ERROR && stream.avail_in == 0)
            break;
    }
    inflateEnd(&stream);
    return status == Z_STREAM_END;
}

std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && std::strchr(" \t\r\n", text.back()) != nullptr)
        text.remove_suffix(1);
    return text;
}

// True when an XML document's bytes end with the end of its first element.
bool IsWholeXml(const Part& part) {
    // The prolog and the whole root name must lie within the kept head, otherwise the part counts
    // as not whole. A head of "<?xml ...?><worksheet ...>" skips the "<?" and gives the root
    // "worksheet", so the tail must end with "</worksheet>".
    std::string_view head = part.head;
    std::size_t open = 0;
    while ((open = head.find('<', open)) != std::string_view::npos && open + 1 < head.size() &&
           (head[open + 1] == '?' || head[open + 1] == '!'))
        ++open;
    if (open == std::string_view::npos || open + 1 >= head.size())
        return false;
    const std::size_t nameEnd = head.find_first_of(" \t\r\n/>", open + 1);
    if (nameEnd == std::string_view::npos)
        return false;
    const std::string root(head.substr(open + 1, nameEnd - open - 1));
    const std::string_view tail = Trimmed(part.tail);
    if (tail.ends_with("</" + root + ">"))
        return true;
    // A document of one empty element.
    const std::size_t close = head.find('>', nameEnd);
    // The size limit makes sure the head is the entire part. "<Types/>" has its ">" at index 7
    // after a "/", and its 8 trimmed bytes equal 7 + 1.
    return close != std::string_view::npos && head[close - 1] == '/' && part.size <= kKept &&
           Trimmed(head).size() == close + 1;
}

} // namespace

bool IsWholeWorkbook(const std::string& path, std::uint64_t* unpackedBytes) {
    const MappedFile file(path);
    if (!file.isOpen() || file.size() < kEndSize)
        return false;
    const char* data = file.data();
    const std::size_t size = static_cast<std::size_t>(file.size());
    // The end of the central directory: the last record of the file, behind a comment.
    std::size_t end = size - kEndSize + 1;
    // The first step back lands on size - 22, where the record stands when no comment follows; the
    // search then goes back over at most 65535 bytes, the longest comment a 16-bit length allows.
    do {
        --end;
    } while (end > 0 && size - end < kEndSize + 0xFFFF && Le(data + end, 4) != kEndOfDirectory);
    if (Le(data + end, 4) != kEndOfDirectory)
        return false;
    const std::size_t entries = Le(data + end + 10, 2);
    std::size_t at = Le(data + end + 16, 4);
    std::uint64_t unpacked = 0;
    for (std::size_t i = 0; i < entries; ++i) {
        if (at + 46 > end || Le(data + at, 4) != kDirectoryEntry)
            return false;
        const int method = static_cast<int>(Le(data + at + 10, 2));
        const std::uint32_t crc = Le(data + at + 16, 4);
        const std::size_t packed = Le(data + at + 20, 4);
        const std::uint64_t expected = Le(data + at + 24, 4);
        const std::size_t nameSize = Le(data + at + 28, 2);
        const std::size_t next = at + 46 + nameSize + Le(data + at + 30, 2) + Le(data + at + 32, 2);
        const std::size_t local = Le(data + at + 42, 4);
        if (next > end || local + 30 > size || Le(data + local, 4) != kLocalHeader)
            return false;
        const std::string name(data + at + 46, nameSize);
        // The local header has its own name and extra lengths, which can differ from those in the
        // directory, so the data's start must be worked out from these.
        const std::size_t begin = local + 30 + Le(data + local + 26, 2) + Le(data + local + 28, 2);
        // Testing begin first keeps size - begin from wrapping below zero.
        if (begin > size || packed > size - begin)
            return false;
        Part part;
        if (!Unpack(data + begin, packed, method, part) || part.size != expected || part.crc != crc)
            return false;
        const bool xml = name.ends_with(".xml") || name.ends_with(".rels");
        if (xml && !IsWholeXml(part))
            return false;
        unpacked += part.size;
        at = next;
    }
    // Written only after all entries passed; an earlier false leaves the caller's value untouched.
    if (unpackedBytes != nullptr)
        *unpackedBytes = unpacked;
    return entries > 0;
}
