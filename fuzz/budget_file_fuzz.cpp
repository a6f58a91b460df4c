// A budget file of any bytes: refused with a message naming it, or read into records that
// encode back to its bytes, and the budget table made from them over a small year.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "book/budget_file.h"
#include "book/records.h"
#include "fuzz_support.h"
#include "output/budget_table.h"

namespace {

using lw::fuzz::Int128;
using lw::fuzz::Require;

constexpr std::string_view kName = "2026BUDG.DAT";

// Makes one entry for each budget, under the budget's own code and with half its March amount
// (months[2] counts from January at 0). The March date falls inside the months 1 to 3 tallied
// below.
std::string SmallYear(const std::vector<lw::BudgetRecord>& budgets) {
  std::string entries;
  for (const lw::BudgetRecord& budget : budgets) {
    lw::EntryRecord entry;
    entry.entryDate = "03-15-26";
    entry.categoryCode = lw::FitText(budget.code, 2);
    entry.amount = lw::Money::FromRaw(budget.months[2].raw / 2);
    entries += lw::EncodeEntry(entry);
  }
  return entries;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  std::vector<lw::BudgetRecord> budgets;
  try {
    budgets = lw::ParseBudgets(bytes, kName);
  } catch (const lw::BudgetRefusal& refusal) {
    Require(std::string_view(refusal.what()).starts_with(kName),
            "a refused budget file is named in the message");
    return 0;
  }
  // Together with the round trip below, this keeps the parser from dropping a partial record at
  // the end or tidying a field unnoticed. An empty file passes with no budgets.
  Require(budgets.size() * lw::BudgetRecord::kSize == bytes.size(),
          "a budget file read is a whole number of records");
  std::string encoded;
  for (const lw::BudgetRecord& budget : budgets) encoded += lw::EncodeBudget(budget);
  Require(encoded == bytes, "the records read encode back to the file's bytes");

  const lw::MonthRange months{1, 3};
  const lw::BudgetTable table = lw::TallyBudgets(SmallYear(budgets), {}, budgets, months, 'A');
  Require(table.budgeted.size() == budgets.size(), "every budget has its line");
  for (std::size_t k = 0; k < budgets.size(); ++k) {
    // Summed in 128 bits, so the reference cannot wrap where three large months would exceed 64
    // bits. Both ends of the range count: months 1 to 3 are indexes 0 to 2.
    Int128 budget = 0;
    for (int m = months.begin; m <= months.end; ++m) budget += budgets[k].months[m - 1].raw;
    const lw::BudgetFigures& figures = table.budgeted[k].figures;
    Require(figures.budget.raw == budget, "the budget is the months' exact sum");
    // The check runs one way: a share needs a budget other than zero to divide by, but a budget
    // may lack a share.
    Require(!figures.used || budget != 0, "a share is given only against a budget");
  }
  const std::string csv = lw::BudgetCsv(table);
  std::size_t lines = 0;
  for (const char c : csv) lines += c == '\n' ? 1 : 0;
  // Two budgets must give three line ends, so a line end carried into a field from the file's
  // bytes would break the count.
  Require(lines == budgets.size() + 1, "the comma-delimited form has a line per budget");
  // The text itself is not compared; the call has to get through whatever budgets were read.
  lw::BudgetText(table, {"2026", "", '$'});
  return 0;
}
