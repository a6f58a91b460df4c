// The stable descending order of sort keys, against a comparison sort of the same keys,
// for spreads of one digit of the radix sort up to the widest keys a year file gives.
#include "book/entry_keys.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <vector>

namespace lw {
namespace {

std::vector<std::size_t> StableDescending(const std::vector<double>& keys) {
  std::vector<std::size_t> order(keys.size());
  std::iota(order.begin(), order.end(), std::size_t{0});
  std::stable_sort(order.begin(), order.end(),
                   [&keys](std::size_t a, std::size_t b) { return keys[a] > keys[b]; });
  return order;
}

struct OrderCase {
  const char* name;
  std::vector<double> keys;
};

TEST(OrderByKeyTest, GivesTheStableDescendingOrderOfAnySpread) {
  const std::vector<OrderCase> cases = {
      {"no keys", {}},
      {"one key", {2605127070}},
      {"all equal", {5, 5, 5, 5}},
      {"equals among a day's codes", {2605127070, 2605127071, 2605127070, 2605127071, 2605127070}},
      // A year's keys: months and days apart, past the first digit of the sort.
      {"one year", {2601016565, 2612317070, 2606156667, 2601016565, 2612317070, 2607017373}},
      // Keys one apart across each boundary of the sort's digits.
      {"across digit boundaries", {4095, 4096, 4095, 16777215, 16777216, 16777215, 0}},
      // A damaged date gives a short key, and the widest codes the longest.
      {"damaged and widest", {0, 991231255255, 2601016565, 12, 991231255255, 0, 2601016565}},
      {"other years", {2512317070, 2601016565, 2701016565, 2512317070, 9901016565}},
  };
  for (const OrderCase& c : cases) {
    EXPECT_EQ(OrderByKey(c.keys), StableDescending(c.keys)) << c.name;
  }
}

TEST(OrderByKeyTest, OrdersAFullYearOfKeysLikeAComparisonSort) {
  std::vector<double> keys;
  for (int i = 0; i < 5000; ++i) {
    const int month = 1 + i * 7 % 12;
    const int day = 1 + i * 13 % 28;
    const int code = 6565 + i % 26 * 101;
    keys.push_back(((26.0 * 100 + month) * 100 + day) * 10000 + code);
  }
  EXPECT_EQ(OrderByKey(keys), StableDescending(keys));
}

}  // namespace
}  // namespace lw
