// Exact amounts as the journal and the comma-delimited tables write them, at the ends of
// the range and at every number of decimals.
#include "output/exact_amount.h"

#include <gtest/gtest.h>

#include <limits>

namespace lw {
namespace {

struct ExactCase {
  std::int64_t raw;
  const char* text;
};

constexpr ExactCase kCases[] = {
    {0, "0.00"},
    {50, "0.0050"},
    {-50, "-0.0050"},
    {100, "0.01"},
    {12345, "1.2345"},
    {-12345000, "-1234.50"},
    {10000000, "1000.00"},
    {std::numeric_limits<std::int64_t>::max(), "922337203685477.5807"},
    {std::numeric_limits<std::int64_t>::min(), "-922337203685477.5808"},
    {-std::numeric_limits<std::int64_t>::max() + 7, "-922337203685477.58"},
};

TEST(ExactAmountTest, WritesTwoDecimalsOrFourAndEveryWholeDigit) {
  for (const ExactCase& c : kCases) {
    EXPECT_EQ(ExactAmountText(Money::FromRaw(c.raw)), c.text) << c.raw;
    std::string out = "x";
    AppendExactAmount(out, Money::FromRaw(c.raw));
    EXPECT_EQ(out, std::string("x") + c.text) << c.raw;
  }
}

}  // namespace
}  // namespace lw
