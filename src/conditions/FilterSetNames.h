#pragma once

#include <QString>

// The names of a saved filter set: an empty marker file, "NAME.FLT", and beside it the set folder
// "NAME/" holding the set database "Filters_Data.mdb".

// The marker for a name chosen in the save dialog: the name itself when it ends in exactly ".FLT",
// ".Flt" or ".flt", otherwise the name + ".FLT".
QString FilterSetMarkerName(const QString& chosen);

// The set folder of a marker (or of a name chosen in the open dialog), with its trailing "/": the
// path without a ".flt" suffix in any letter case, the whole path when it has none.
QString FilterSetFolder(const QString& marker);

// The set database inside the set folder.
QString FilterSetDatabase(const QString& marker);
