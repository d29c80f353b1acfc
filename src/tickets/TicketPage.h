#pragma once

#include <QString>
#include <cstdint>
#include <string>

class Query;

// Reopens query on "Select * from " + table and adds to the table the tickets of page `page`
// (from 1) of the store at path, one row each, in store order: field 0 the ticket's running number
// in the store ((page - 1) * 100 + its place on the page), field 1 its numbers as two-digit texts
// joined by single blanks, field 2 " " for an untagged and "x" for a tagged ticket. The caller
// empties the table first. A missing or empty store, or a page beyond the store, adds no row; a
// store that cannot be read raises TicketsError "File error!". The query ends on its first row.
void LoadTicketPage(std::int64_t page, Query& query, const std::string& path, const QString& table);
