/*
 * Reads fields of the row on which the filters query stands, and writes several of them in one
 * post.
 */
#include "conditions/CurrentFilter.h"

#include "data/DataMod.h"

bool HasCurrentFilter() {
    const Query& filters = DataMod->QueFilters;
    return filters.Active() && !filters.IsEmpty() && !filters.Eof();
}

QString CurrentFilterText(const QString& field) {
    if (!HasCurrentFilter())
        return {};
    const int index = DataMod->QueFilters.FieldIndex(field);
    return index < 0 ? QString() : DataMod->QueFilters.FieldText(index);
}

// Does not test for a row or a known field name as the read does; the caller must ensure both.
void StoreCurrentFilter(const std::vector<std::pair<QString, QString>>& fields) {
    Query& filters = DataMod->QueFilters;
    std::vector<std::pair<int, QVariant>> before;
    for (const auto& [name, value] : fields) {
        const int index = filters.FieldIndex(name);
        before.emplace_back(index, filters.Field(index));
        filters.SetField(index, value);
    }
    try {
        filters.Post();
    } catch (...) {
        // The grid keeps showing what the table holds.
        for (const auto& [index, value] : before)
            filters.SetField(index, value);
        // Passed on so that the caller does not continue as if the row were stored.
        throw;
    }
}
