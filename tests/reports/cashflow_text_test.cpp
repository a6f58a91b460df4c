// The report streamed a piece at a time is the report made whole.
#include <gtest/gtest.h>

#include "core/category_fixture.h"
#include "reports/cashflow_lines.h"

namespace lw {
namespace {

// Selects entries from a generated year once, then writes the same report through a callback and
// as one string; the joined pieces must equal the string.
TEST(CashflowTextTest, AStreamedReportIsTheWholeReportInPieces) {
  std::string year;
  for (int k = 0; k < 4000; ++k) {
    // Months run from 01 to 09 and amounts from -24690 to 24690, zero included.
    year += EncodeEntry(MakeEntry("0" + std::to_string(1 + k % 9) + "-15-26", k % 3 ? "FO" : "SA",
                                  (k % 5 - 2) * 12345, "note " + std::to_string(k)));
  }
  const CashflowSelection selection = SelectCashflowEntries(
      ViewEntries(year), {MakeCategory("FO", "Food"), MakeCategory("SA", "Pay")}, {2, 8}, 'A', {});
  CashflowHeading heading;
  heading.userName = "Streamed";
  heading.printedDate = "12-22-2026";
  heading.yearDigits = "26";
  std::string streamed;
  int pieces = 0;
  WriteCashflowText(selection, heading, ReportForm::kFull, "\n", {}, [&](std::string_view piece) {
    ++pieces;
    streamed += piece;
  });
  // Guards against a writer that hands over the whole text at once.
  EXPECT_GT(pieces, 2);
  EXPECT_EQ(streamed, CashflowText(selection, heading, ReportForm::kFull, "\n", {}));
}

}  // namespace
}  // namespace lw
