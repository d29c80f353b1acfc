#pragma once

#include <QString>
#include <utility>
#include <vector>

// The filter the condition dialogs edit: the current row of the data module's filters query.

// Whether the filters query is open on a row.
bool HasCurrentFilter();
// A field of the current filter as text ("" without a row or such a field).
QString CurrentFilterText(const QString& field);
// Sets the fields of the current filter and posts the row in one edit; raises DatabaseError.
void StoreCurrentFilter(const std::vector<std::pair<QString, QString>>& fields);
