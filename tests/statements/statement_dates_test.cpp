// Dates as banks write them, alone and as a file whose day-and-month order is found.
#include "statements/statement_dates.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "statements/import_refusal.h"

namespace lw {
namespace {

// yyyymmdd, 0 for a date that does not read, kPendingDate for a pending one.
int OneDate(std::string_view text, std::optional<DateOrder> given) {
  return ReadDates({{1, text}}, given).front();
}

struct DateCase {
  const char* text;
  std::optional<DateOrder> given;
  int date;
};

TEST(ReadDates, ReadsTheFormsBanksWriteAndRefusesTheRest) {
  constexpr auto kDmy = DateOrder::kDmy;
  constexpr auto kMdy = DateOrder::kMdy;
  const DateCase cases[] = {
      // With a time after them.
      {"2026-03-04 10:22:01", std::nullopt, 20260304},
      {"2026-03-04T10:22", std::nullopt, 20260304},
      {"29.12.24, 13:56", std::nullopt, 20241229},
      {"20200213 101500", std::nullopt, 20200213},
      // Months by name, English and others, the day and the year on either side.
      {"06 May 2020", std::nullopt, 20200506},
      {"19 Oct 15", std::nullopt, 20151019},
      {"Apr 8, 2018", std::nullopt, 20180408},
      {"8-Apr-2018", std::nullopt, 20180408},
      {"2018-Apr-08", std::nullopt, 20180408},
      {"03 Mär 2024", std::nullopt, 20240303},
      {"03. MÄRZ 2024", std::nullopt, 20240303},
      {"03 mars 2024", std::nullopt, 20240303},
      {"1 déc. 2023", std::nullopt, 20231201},
      {"12-ago-2023", std::nullopt, 20230812},
      {"May 06, 2020 10:22", kDmy, 20200506},  // a named month wins over --date-order
      {"06 Mey 2020", std::nullopt, 0},
      {"Apr May 2020", std::nullopt, 0},
      {"2020 Apr", std::nullopt, 0},
      {"06 May 2020x", std::nullopt, 0},
      {"06 May 123", std::nullopt, 0},
      {"31 Apr 2020", std::nullopt, 0},
      // Eight digits, unpadded, two-digit years, dotted ones day-first.
      {"20200213", std::nullopt, 20200213},
      {"20200230", std::nullopt, 0},
      {"202002131", std::nullopt, 0},
      {"2012/3/22", std::nullopt, 20120322},
      {"3/4/2026", kMdy, 20260304},
      {"3/4/2026", kDmy, 20260403},
      {"3/4/99", kMdy, 20990304},
      {"15.03.2026", std::nullopt, 20260315},
      {"1.2.26", std::nullopt, 20260201},
      {"1.2.26", kMdy, 20260102},  // the order given wins
      {"03.04.2026.", std::nullopt, 20260403},
      // Pending rows are told apart from dates that do not read.
      {"Pending", std::nullopt, kPendingDate},
      {"ausstehend", std::nullopt, kPendingDate},
      {"Pending soon", std::nullopt, 0},
      {"", std::nullopt, 0},
      // Broken numbers.
      {"2024-02-29", std::nullopt, 20240229},
      {"2026-02-29", std::nullopt, 0},
      {"2026-04-", std::nullopt, 0},
      {"2026-04-03-01", std::nullopt, 0},
      {"20260-04-03", std::nullopt, 0},
      {"2026.04/03", std::nullopt, 0},
      {"-2026-04-03", std::nullopt, 0},
      {"03.04.202", std::nullopt, 0},
      {"2026-4-3x", std::nullopt, 0},
  };
  for (const DateCase& c : cases) {
    EXPECT_EQ(OneDate(c.text, c.given), c.date) << c.text;
  }
}

std::vector<int> FileDates(const std::vector<std::string_view>& texts) {
  std::vector<DateField> fields;
  fields.reserve(texts.size());
  for (const std::string_view text : texts) {
    fields.push_back({static_cast<int>(fields.size()) + 1, text});
  }
  return ReadDates(fields, std::nullopt);
}

// The order of the dates that read two ways comes from the others of the file; dotted and
// named ones have their own and never make a file doubtful.
TEST(ReadDates, FindsTheDayAndMonthOrderFromTheWholeFile) {
  EXPECT_EQ(FileDates({"3/4/2026", "13/4/2026"}), (std::vector<int>{20260403, 20260413}));
  EXPECT_EQ(FileDates({"3/4/2026", "4/13/2026"}), (std::vector<int>{20260304, 20260413}));
  EXPECT_EQ(FileDates({"03.04.26", "05.04.26", "Apr 6, 2026"}),
            (std::vector<int>{20260403, 20260405, 20260406}));
  EXPECT_EQ(FileDates({"3/4/2026", "4/13/2026", "2026-04-05", "04.05.2026"}),
            (std::vector<int>{20260304, 20260413, 20260405, 20260504}));
  try {
    FileDates({"2026-01-01", "3/3/2026", "3/4/2026"});
    ADD_FAILURE() << "dates that read both ways were taken";
  } catch (const ImportRefusal& refusal) {
    EXPECT_EQ(refusal.line, 3);
    EXPECT_NE(std::string(refusal.what()).find("--date-order"), std::string::npos);
    EXPECT_NE(std::string(refusal.what()).find("3/4/2026"), std::string::npos);
  }
}

}  // namespace
}  // namespace lw
