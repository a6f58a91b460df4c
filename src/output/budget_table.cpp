// The budget table.
#include "output/budget_table.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <map>

#include "book/blanks.h"
#include "book/category_file.h"
#include "book/decimal_digits.h"
#include "book/number_text.h"
#include "output/exact_amount.h"
#include "output/report_text.h"
#include "output/table_cells.h"

namespace lw {

namespace {

// Builds a budget comparison from a year's records and writes it as aligned text or as
// comma-delimited lines. The files are read first, then one walk over the entries adds amounts up
// by category code, and the sums become figures per line and for the expense and income totals.
// Sums stay in `ExactSum` until the figures are made, where one that does not fit becomes an empty
// optional and later prints as the overflow mark. Both writers work from the finished table alone
// and read no file.
constexpr ExactSum kPercent = 100;
constexpr std::size_t kNarrowestAmount = 8;
constexpr std::size_t kWidestAmount = 17;
constexpr std::size_t kNarrowestUsed = 4;
constexpr std::size_t kWidestUsed = 6;

constexpr std::array<const char*, 12> kMonthNames = {
    "January", "February", "March",     "April",   "May",      "June",
    "July",    "August",   "September", "October", "November", "December"};

ExactSum MagnitudeOf(ExactSum value) {
  return value < 0 ? -value : value;
}

// Actual / Budget in whole percent, halves to even; empty for a budget of 0 or a share
// past 64 bits.
std::optional<std::int64_t> UsedPercent(ExactSum budget, ExactSum actual) {
  if (budget == 0) return std::nullopt;
  // Worked on magnitudes, so that rounding is the same for expenses and income. Budget -200 and
  // actual -45 give 4500 / 200 = 22 rest 100, an exact half, and the even 22 stays; actual -47
  // gives 23 rest 100 and goes up to 24.
  const ExactSum numerator = MagnitudeOf(actual) * kPercent;
  const ExactSum denominator = MagnitudeOf(budget);
  ExactSum quotient = numerator / denominator;
  const ExactSum twiceRest = 2 * (numerator % denominator);
  if (twiceRest > denominator || (twiceRest == denominator && quotient % 2 != 0)) ++quotient;
  // Money moving against the budget's direction, such as a net refund in an expense category,
  // gives a negative share.
  if ((actual < 0) != (budget < 0)) quotient = -quotient;
  const auto percent = static_cast<std::int64_t>(quotient);
  // A changed value after narrowing means that the share does not fit 64 bits.
  if (percent != quotient) return std::nullopt;
  return percent;
}

// The budget fits a Money: it is part of a year that does.
BudgetFigures Figures(ExactSum budget, ExactSum actual, int sign) {
  // Expenses are negative, so the sign turns what is left the right way: budget -500 and actual
  // -320 give (-500 + 320) * -1 = 180. An income budget of 1000 with 1200 received gives -200.
  // With sign 0 the left figure is 0, which the text table leaves blank.
  return {Money::FromRaw(static_cast<std::int64_t>(budget)), FittingMoney(actual),
          FittingMoney((budget - actual) * sign), UsedPercent(budget, actual)};
}

// The name of each code, as the first category of the code names it.
std::map<std::string, std::string> NamesOf(const std::vector<CategoryRecord>& categories) {
  std::map<std::string, std::string> names;
  for (const CategoryRecord& category : categories) {
    // `emplace` does not replace a name already stored, which is what makes the first category of
    // a code win.
    names.emplace(UpperCode(category.code), FitText(category.name, 16));
  }
  return names;
}

std::string NameOf(const std::map<std::string, std::string>& names, const std::string& code) {
  const auto found = names.find(UpperCode(code));
  return found == names.end() ? FitText(code, 16) : found->second;
}

// "-1,234.50"; the overflow mark for a figure past the range of an amount.
std::string AmountText(std::optional<Money> value) {
  if (!value) return std::string(kOverflowMark);
  // The magnitude is scaled apart from the sign, and an empty whole part is written as "0", so an
  // amount below one still has a digit before the point.
  const DecimalText text = ScaledDecimal(value->raw < 0, Magnitude(value->raw), 2);
  return (text.negative ? "-" : "") + GroupThousands(text.whole.empty() ? "0" : text.whole) + "." +
         text.fraction;
}

// The share as text; none without a budget in the months, the overflow mark past 64 bits.
std::string UsedText(const BudgetFigures& figures, std::string_view after) {
  if (figures.used) return std::to_string(*figures.used) + std::string(after);
  return figures.budget.raw == 0 ? std::string() : std::string(kOverflowMark);
}

std::string CsvAmount(std::optional<Money> value) {
  return "\"" + (value ? ExactAmountText(*value) : std::string(kOverflowMark)) + "\"";
}

// The cells of a line: budget, actual, left, used; a line without a budget shows only
// what was spent or received.
std::array<std::string, 4> Cells(const BudgetLine& line) {
  // The test is on the sign, not on the budget's amount: a signed budget whose chosen months sum
  // to 0 still shows its zero budget and what is left, with only the share blank.
  if (line.sign == 0) return {"", AmountText(line.figures.actual), "", ""};
  return {AmountText(line.figures.budget), AmountText(line.figures.actual),
          AmountText(line.figures.left), UsedText(line.figures, "%")};
}

// Months count from 1 and both ends are included: 1 to 3 reads "January to March", 4 to 4 just
// "April".
std::string MonthsText(MonthRange months) {
  std::string text = kMonthNames[static_cast<std::size_t>(months.begin - 1)];
  if (months.begin != months.end) {
    text += " to ";
    text += kMonthNames[static_cast<std::size_t>(months.end - 1)];
  }
  return text;
}

}  // namespace

// `codes` and `actuals` run in parallel, and a code's slot is its index plus one, so that 0 can
// mean a code not met yet. The budgets take the first places before any entry is read; therefore
// index b below `budgets.size()` is budget b, and everything after is a code without a budget.
BudgetTable TallyBudgets(std::string_view records, const std::vector<CategoryRecord>& categories,
                         const std::vector<BudgetRecord>& budgets, MonthRange months,
                         char dateOrder) {
  // A slot from 1 for every code met: the budgets' first, in their order.
  CodeTable<std::uint32_t> slotOf;
  std::vector<std::string> codes;
  std::vector<ExactSum> actuals;
  for (const BudgetRecord& budget : budgets) {
    const std::string code = UpperCode(budget.code);
    codes.push_back(code);
    actuals.push_back(0);
    slotOf[code] = static_cast<std::uint32_t>(codes.size());
  }
  constexpr auto kSize = static_cast<std::size_t>(EntryRecord::kSize);
  // Rounded down to whole records, so the pointer meets `end` exactly and a partial record at the
  // tail is not read.
  const char* const end = records.data() + records.size() / kSize * kSize;
  for (const char* record = records.data(); record != end; record += kSize) {
    const int month = RecordMonth(record, dateOrder);
    if (month < months.begin || month > months.end) continue;
    const std::string_view code(record + EntryRecord::kCodeAt, 2);
    // The reference stays good through the branch below, which grows only `codes` and `actuals`,
    // not the slot table.
    std::uint32_t& slot = slotOf[code];
    if (slot == 0) [[unlikely]] {
      codes.emplace_back(code);
      actuals.push_back(0);
      slot = static_cast<std::uint32_t>(codes.size());
    }
    std::int64_t amount = 0;
    // Copied out bytewise because the amount's place in a packed record need not be aligned for a
    // 64-bit read.
    std::memcpy(&amount, record + EntryRecord::kAmountAt, sizeof amount);
    actuals[slot - 1] += amount;
  }

  const std::map<std::string, std::string> names = NamesOf(categories);
  BudgetTable table;
  table.months = months;
  std::array<ExactSum, 2> budgetTotals{};  // expenses, income
  std::array<ExactSum, 2> actualTotals{};
  for (std::size_t b = 0; b < budgets.size(); ++b) {
    const int sign = BudgetSign(budgets[b]);
    ExactSum budget = 0;
    for (int m = months.begin; m <= months.end; ++m) {
      budget += budgets[b].months[static_cast<std::size_t>(m - 1)].raw;
    }
    table.budgeted.push_back(
        {codes[b], NameOf(names, codes[b]), sign, Figures(budget, actuals[b], sign)});
    // A budget without a direction keeps its line but counts in neither total.
    if (sign == 0) continue;
    const std::size_t kind = sign < 0 ? 0 : 1;
    budgetTotals[kind] += budget;
    actualTotals[kind] += actuals[b];
  }
  // Worked out anew from the summed amounts: percentages of single lines cannot be added, and a
  // line whose own figure did not fit still counts here in full.
  table.expenses = Figures(budgetTotals[0], actualTotals[0], -1);
  table.income = Figures(budgetTotals[1], actualTotals[1], 1);
  for (std::size_t k = budgets.size(); k < codes.size(); ++k) {
    table.unbudgeted.push_back({codes[k], NameOf(names, codes[k]), 0, Figures(0, actuals[k], 0)});
  }
  // Until here these lines stand in the order their codes first appeared among the entries; codes
  // equal but for case keep that order.
  std::stable_sort(table.unbudgeted.begin(), table.unbudgeted.end(),
                   [](const BudgetLine& a, const BudgetLine& b) {
                     return UpperCode(a.code) < UpperCode(b.code);
                   });
  return table;
}

MonthRange DefaultBudgetMonths(std::string_view yearDigits, const CivilDate& today) {
  // The year is compared as text. With a clock in May 2026, "2026" gives months 1 to 5 and "2025"
  // gives 1 to 12.
  if (yearDigits != std::to_string(today.year)) return {1, 12};
  return {1, std::clamp(today.month, 1, 12)};
}

BudgetTable BudgetTableOfYear(Book& book, MonthRange months) {
  const std::string entries = ReadRecords(book, book.year.Entries(), EntryRecord::kSize);
  const std::string categories = ReadRecords(book, book.year.Categories(), CategoryRecord::kSize);
  return TallyBudgets(entries, ReadSelection(categories), ReadBudgets(book), months,
                      book.dateOrder);
}

std::string BudgetText(const BudgetTable& table, const BudgetHeading& heading) {
  const BudgetLine expenses{"  ", FitText("Expenses", 16), -1, table.expenses};
  const BudgetLine income{"  ", FitText("Income", 16), 1, table.income};
  // The order is budgeted lines, expenses, income, then unbudgeted lines; `cells` follows it index
  // for index, and the writes at the end count on it. The pointers refer to the table and to the
  // two locals above, so they must not outlive this call.
  std::vector<const BudgetLine*> lines;
  for (const BudgetLine& line : table.budgeted) lines.push_back(&line);
  lines.push_back(&expenses);
  lines.push_back(&income);
  for (const BudgetLine& line : table.unbudgeted) lines.push_back(&line);

  std::vector<std::array<std::string, 4>> cells;
  std::size_t amountWidth = kNarrowestAmount;
  std::size_t usedWidth = kNarrowestUsed;
  for (const BudgetLine* line : lines) {
    cells.push_back(Cells(*line));
    // The three amount columns share one width, set by the widest cell of all lines, totals
    // included: "-1,234,567.89" makes each 13 wide, while short amounts leave them at 8.
    for (std::size_t k = 0; k < 3; ++k) amountWidth = std::max(amountWidth, cells.back()[k].size());
    usedWidth = std::max(usedWidth, cells.back()[3].size());
  }
  // The cap keeps one huge amount from widening the whole table; such a cell is left to
  // `AppendCell`.
  amountWidth = std::min(amountWidth, kWidestAmount);
  usedWidth = std::min(usedWidth, kWidestUsed);

  std::string text;
  const std::string user = TrimBlanks(heading.userName);
  AppendAsUtf8(text, "Budget " + heading.year + ", " + MonthsText(table.months) +
                         (user.empty() ? "" : ", for " + user) + ", in " +
                         std::string(1, heading.currencySymbol));
  text += "\n\n";
  // These 19 characters must match the width of the label that `RowLabel` puts before the cells,
  // or the titles no longer stand over their columns.
  std::string header = "Category" + std::string(11, ' ');
  for (const char* title : {"Budget", "Actual", "Left"}) AppendCell(header, title, amountWidth);
  AppendCell(header, "Used", usedWidth);
  const std::string rule(header.size(), '-');
  text += header + "\n" + rule + "\n";
  const auto write = [&](std::size_t k) {
    std::string line = RowLabel(lines[k]->code, lines[k]->name);
    for (std::size_t c = 0; c < 3; ++c) AppendCell(line, cells[k][c], amountWidth);
    AppendCell(line, cells[k][3], usedWidth);
    // Lines without a budget end in empty cells, whose padding is cut off here.
    text += TrimTrailingBlanks(line) + "\n";
  };
  for (std::size_t k = 0; k < table.budgeted.size(); ++k) write(k);
  text += rule + "\n";
  // The two totals stand right after the budgeted lines, at that count and the next, so the
  // unbudgeted ones start two further on.
  write(table.budgeted.size());
  write(table.budgeted.size() + 1);
  if (!table.unbudgeted.empty()) text += "\nWithout a budget\n";
  for (std::size_t k = table.budgeted.size() + 2; k < lines.size(); ++k) write(k);
  return text;
}

// Totals and unbudgeted categories are left out, so summing a column counts no budget twice. The
// share has no percent sign here.
std::string BudgetCsv(const BudgetTable& table) {
  std::string text = "\"Code\",\"Category\",\"Budget\",\"Actual\",\"Left\",\"Used\"\r\n";
  for (const BudgetLine& line : table.budgeted) {
    text += CsvField(line.code) + "," + CsvField(line.name) + "," + CsvAmount(line.figures.budget) +
            "," + CsvAmount(line.figures.actual) + "," + CsvAmount(line.figures.left) + ",\"" +
            UsedText(line.figures, "") + "\"\r\n";
  }
  return text;
}

}  // namespace lw
