// The entry line, the category line, the category side panel and the sum of a year
// file: the pieces the main screen shares with the category screens and the register.
#pragma once

#include <optional>
#include <string>

#include "book/money.h"
#include "ui/session.h"

namespace lw {

// Prints entries first..last of a year-format file, one per row from (row, column).
// Lowers `last` to the file's record count and advances `row` per line printed.
void ShowEntryLines(Session& session, const std::string& fileName, int& row, int column, int first,
                    int& last);

// Prints categories first..last, raising `first` to 1 and lowering `last` to the count;
// advances `row`; with more than 18 categories and first 1 prints " (MORE...)      ".
void ShowCategoryLines(Session& session, const std::string& fileName, int& row, int column,
                       int& first, int& last);

void ShowCategoryPanel(Session& session);

// Pages of 20 entries: moves first and last on by a page, ringing the bell and keeping
// to the last full page past the end (PageDown) or to the first page (PageUp).
void PageDown(Session& session, int& first, int& last, int count);
void PageUp(Session& session, int& first, int& last);

// The sum of the amounts of every record; empty when it passes the range of a Money,
// which a damaged file can do.
std::optional<Money> SumAmounts(Session& session, const std::string& fileName);

// " (Totaling ", the currency symbol and ")" in Secondary Highlight around the total in
// the colour of its sign (an overflowed sum in Negative Amounts), from (row, column) on
// the current background.
void ShowTotal(Session& session, int row, int column, std::optional<Money> total);

}  // namespace lw
