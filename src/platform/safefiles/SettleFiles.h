#pragma once

#include "FileSetJournal.h"

#include <functional>
#include <optional>
#include <string>

// Settles the files of a set as journal.decision says (Open: decided from what the files show
// and, for an awaited record, from recorded): puts back every old file, or keeps the new ones and
// lets the old ones' second names go; removes the temporary files and, when put back, the folders
// the set made while they are empty. Nothing is touched that cannot be proven the set's own: when
// a step cannot be proven, none is taken. The journal's file at path, when given, is rewritten
// with the decision before the first step. Running it again after a kill does the rest.
enum class Settled {
    KeptNew,
    PutBack,
    Unreachable, // a folder of the set is missing (its disk absent?): nothing was touched
    Unproven,    // a file is not what the set left: nothing was touched
    Unknown,     // the awaited record could not be looked up: nothing was touched
};
Settled SettleFiles(FileSetJournal& journal, const std::string& path = {},
                    const std::function<std::optional<bool>(const std::string&)>& recorded = {});
