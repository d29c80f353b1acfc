#pragma once

#include "DesignSearch.h"

#include <string>
#include <vector>

// The design name shown in the program's design list, e.g. "3 if 3 (15 tickets)".
std::string DesignName(const Covering& c, std::size_t tickets);

// The file name: "0" + k + "-" + v as two digits + "-" + design name + ".Wheels".
std::string DesignFileName(const Covering& c, std::size_t tickets);

// Reads a file name made by DesignFileName; false for any other name.
bool ParseDesignFileName(const std::string& name, Covering& c, std::size_t& tickets);

// The file's text: one ticket a line, positions ascending as two digits separated by blanks,
// lines in ascending order, each ended by CR LF.
std::string DesignText(const std::vector<Mask>& blocks);

// The tickets of a design file, read as the program reads them.
std::vector<Mask> ReadDesignFile(const std::string& path, int v);
