// Dates as statements write them: three runs of digits, and the order of day and month
// found from every date of the file.
#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <vector>

#include "statements/bank_csv.h"

namespace lw {

enum class DateOrder { kYmd, kMdy, kDmy };

// "ymd", "mdy" or "dmy".
std::optional<DateOrder> ParseDateOrder(std::string_view text);

// A date field's three numbers with how many digits each is written with, a time after a
// blank left out.
struct DateParts {
  std::array<int, 3> numbers{};
  std::array<int, 3> digits{};
  bool read = false;  // whether the field held such numbers at all
};

// Three runs of digits with one separator, '-', '/' or '.', between them, and that
// separator once more at the end at most. Written into `parts`, which the caller keeps,
// rather than returned: a returned structure is copied through memory row after row.
bool SplitDate(std::string_view text, DateParts& parts);

// The date as one number, yyyymmdd, or 0 when there is no such day in that order.
int ReadDate(const DateParts& parts, DateOrder order);

// The order of the day-and-month dates: the one every date reads in; refused when both do
// and some date means two days; otherwise the one more dates read in.
DateOrder FindDateOrder(const CsvTable& table, const std::vector<CsvRow>& rows,
                        const std::vector<DateParts>& dates, int column);

}  // namespace lw
