// Reading back a finished workbook: a part cut short or empty, or a damaged entry, is found.
#include "common/WorkbookCheck.h"
#include "common/GridWriters.h"
#include "support/TestProgramDir.h"

#include <gtest/gtest.h>
#include <string>
#include <utility>
#include <vector>

namespace {

// Bitwise CRC-32 in its reflected form (polynomial 0xEDB88320), the checksum a zip entry carries.
// The register starts as all ones and is inverted at the end, so an empty part gives 0.
std::uint32_t Crc32(const std::string& bytes) {
    std::uint32_t crc = 0xFFFFFFFFu;
    for (const char c : bytes) {
        crc ^= static_cast<unsigned char>(c);
        // 0u - (crc & 1u) is all ones when the low bit is set and zero when it is clear, so the
        // polynomial is mixed in only for a set bit, without a branch.
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

// Appends the lowest `bytes` bytes of the value, low byte first, as zip fields are laid out
// whatever the machine's own byte order: Le(out, 20, 2) adds 14 00 in hex. Higher bytes are
// dropped.
void Le(std::string& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i)
        out += static_cast<char>(value >> (8 * i) & 0xFF);
}

// A zip of stored (unpacked) parts; badCrc: every checksum one bit off.
std::string StoredZip(const std::vector<std::pair<std::string, std::string>>& parts, bool badCrc = false) {
    std::string zip;
    std::string directory;
    for (const auto& [name, bytes] : parts) {
        // The flipped bit goes into both the local header and the directory entry, so the two
        // agree with each other and only the data contradicts them.
        const std::uint32_t crc = Crc32(bytes) ^ (badCrc ? 1u : 0u);
        // Taken before the local header is appended, so it points at that header's signature; the
        // directory entry below repeats it.
        const std::uint32_t offset = static_cast<std::uint32_t>(zip.size());
        Le(zip, 0x04034b50, 4);
        Le(zip, 20, 2); // version
        Le(zip, 0, 2);  // flags
        Le(zip, 0, 2);  // stored
        Le(zip, 0, 4);  // time and date
        Le(zip, crc, 4);
        // The packed and the unpacked size are the same number, because stored parts are not
        // compressed.
        Le(zip, static_cast<std::uint32_t>(bytes.size()), 4);
        Le(zip, static_cast<std::uint32_t>(bytes.size()), 4);
        Le(zip, static_cast<std::uint32_t>(name.size()), 2);
        Le(zip, 0, 2);
        zip += name + bytes;
        Le(directory, 0x02014b50, 4);
        Le(directory, 20, 2);
        Le(directory, 20, 2);
        Le(directory, 0, 2);
        Le(directory, 0, 2);
        Le(directory, 0, 4);
        Le(directory, crc, 4);
        Le(directory, static_cast<std::uint32_t>(bytes.size()), 4);
        Le(directory, static_cast<std::uint32_t>(bytes.size()), 4);
        Le(directory, static_cast<std::uint32_t>(name.size()), 2);
        Le(directory, 0, 2); // extra
        Le(directory, 0, 2); // comment
        Le(directory, 0, 2); // disk
        Le(directory, 0, 2); // internal attributes
        Le(directory, 0, 4); // external attributes
        Le(directory, offset, 4);
        directory += name;
    }
    // The directory starts where the last part ended. With no parts both are empty and the archive
    // is just the 22-byte end record.
    const std::uint32_t at = static_cast<std::uint32_t>(zip.size());
    zip += directory;
    Le(zip, 0x06054b50, 4);
    // Two 2-byte disk numbers, written as one 4-byte zero.
    Le(zip, 0, 4);
    Le(zip, static_cast<std::uint32_t>(parts.size()), 2);
    Le(zip, static_cast<std::uint32_t>(parts.size()), 2);
    Le(zip, static_cast<std::uint32_t>(directory.size()), 4);
    Le(zip, at, 4);
    Le(zip, 0, 2);
    return zip;
}

const std::string kTypes = "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
                           "<Types xmlns=\"x\"><Default Extension=\"xml\"/></Types>\n";
// Cut to 60 characters, this text ends in "</sh", inside the closing tag of sheetData. The entry
// around it still has matching sizes and checksum, so only reading the XML can find that cut.
const std::string kSheet =
    "<?xml version=\"1.0\"?>\n<worksheet><sheetData><row r=\"1\"/></sheetData></worksheet>";

} // namespace

TEST(WorkbookCheck, AWholeWorkbookPassesAndACutOrDamagedOneDoesNot) {
    TestProgramDir dir(false);
    const std::string path = dir.file(QStringLiteral("book.xlsx")).toStdString();
    const struct {
        const char* name;
        std::string bytes;
        bool whole;
    } cases[] = {
        {"whole", StoredZip({{"[Content_Types].xml", kTypes}, {"xl/worksheets/sheet1.xml", kSheet}}), true},
        {"one empty element", StoredZip({{"a.xml", "<?xml version=\"1.0\"?>\n<sst count=\"0\"/>\n"}}), true},
        {"a picture is not read as a document", StoredZip({{"a.xml", kTypes}, {"media/a.png", "PNG"}}), true},
        {"a part cut short",
         StoredZip({{"[Content_Types].xml", kTypes}, {"xl/worksheets/sheet1.xml", kSheet.substr(0, 60)}}),
         false},
        {"an empty part", StoredZip({{"[Content_Types].xml", kTypes}, {"_rels/.rels", ""}}), false},
        {"a wrong checksum", StoredZip({{"[Content_Types].xml", kTypes}}, true), false},
        {"no parts", StoredZip({}), false},
        {"not a zip", "old bytes", false},
        {"cut at the end", StoredZip({{"[Content_Types].xml", kTypes}}).substr(0, 100), false},
    };
    // The cases share one path, so each write has to replace the content of the case before it.
    for (const auto& c : cases) {
        WriteBytes(QString::fromStdString(path), c.bytes);
        EXPECT_EQ(IsWholeWorkbook(path), c.whole) << c.name;
    }
    // The library's own workbooks pass.
    GridTexts grid;
    grid.titles = {QStringLiteral("No."), QStringLiteral("Text")};
    for (int r = 1; r <= 2000; ++r)
        grid.rows << QStringList{QString::number(r), QStringLiteral("row %1").arg(r)};
    // The last case left a cut archive at this path, so the pass below can only come from the file
    // written here. ASSERT ends the test if writing fails.
    ASSERT_TRUE(WriteGridFile(GridAsExcel, QString::fromStdString(path), grid, 1500));
    EXPECT_TRUE(IsWholeWorkbook(path));
}
