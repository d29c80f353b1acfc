/*
 * Bridges Qt texts to the field store by adding them as UTF-8.
 */
#include "statistics/PageFields.h"

void AddText(StatisticFields& fields, const QString& text) {
    const QByteArray bytes = text.toUtf8();
    fields.Add(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
}
