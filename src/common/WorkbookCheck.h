#pragma once

#include <cstdint>
#include <string>

// Reads back a workbook (.xlsx: a zip of XML parts) that the spreadsheet library finished, to prove
// it whole: the library writes every part through a scratch file whose failed writes it does not
// report, so that a part can be cut short or empty while the workbook is said to be written.
// True when every part inflates to the size and checksum its entry gives and every XML part
// (".xml", ".rels") is a document that ends with the end of its first element. unpackedBytes,
// when given, receives the parts' sizes unpacked, the room their scratch files took.
bool IsWholeWorkbook(const std::string& path, std::uint64_t* unpackedBytes = nullptr);
