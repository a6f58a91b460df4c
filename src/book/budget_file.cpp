// The budget file.
#include "book/budget_file.h"

#include <algorithm>
#include <set>

#include "book/blanks.h"
#include "book/category_file.h"
#include "book/records.h"
#include "platform/scratch_names.h"

namespace lw {

namespace {

// Keeps a year's budgets in a file of fixed-size records, each a two-byte category code followed
// by an eight-byte amount for every month. Reading goes through ParseBudgets, which refuses the
// whole file if one record breaks a rule: months of one sign, a sum within range, no code twice.
// SetBudget reads the file that way, changes one budget, tests it by the same sign and sum rules
// and replaces the file whole.
constexpr std::size_t kCodeBytes = 2;
constexpr std::size_t kAmountBytes = 8;

std::string Named(std::string_view fileName, const std::string& what) {
  return std::string(fileName) + ": " + what;
}

// The twelve months' sum, empty when it passes the range of a Money.
std::optional<Money> YearOf(const BudgetRecord& budget) {
  MoneySum sum;
  for (const Money amount : budget.months) sum.Add(amount);
  return sum.Total();
}

// Months of zero count for neither sign, so a budget for part of the year is fine.
bool HasBothSigns(const BudgetRecord& budget) {
  const auto below = [](Money m) { return m.raw < 0; };
  const auto above = [](Money m) { return m.raw > 0; };
  return std::any_of(budget.months.begin(), budget.months.end(), below) &&
         std::any_of(budget.months.begin(), budget.months.end(), above);
}

// True when every month is zero, since BudgetSign passes over zero months.
bool IsZero(const BudgetRecord& budget) {
  return BudgetSign(budget) == 0;
}

// Codes are compared in upper case on both sides. A year without a category file has no
// categories.
bool CategoryFileHas(const Book& book, std::string_view code) {
  const std::string name = book.year.Categories();
  if (!book.files.Exists(name)) return false;
  const std::string bytes = book.files.ReadWhole(name);
  const std::string wanted = UpperCode(code);
  for (std::size_t at = 0; at + CategoryRecord::kSize <= bytes.size();
       at += CategoryRecord::kSize) {
    if (UpperCode(std::string_view(bytes).substr(at, kCodeBytes)) == wanted) return true;
  }
  return false;
}

}  // namespace

// Amounts are written low byte first whatever the machine's own order: a raw 258 becomes the bytes
// 2, 1 and six zeros. The unsigned cast keeps a negative amount's bits, which DecodeBudget turns
// back.
std::string EncodeBudget(const BudgetRecord& budget) {
  std::string out = FitText(budget.code, kCodeBytes);
  for (const Money amount : budget.months) {
    const auto raw = static_cast<std::uint64_t>(amount.raw);
    for (std::size_t i = 0; i < kAmountBytes; ++i) {
      out += static_cast<char>((raw >> (8 * i)) & 0xFF);
    }
  }
  return out;
}

// Bytes that are too few are filled up with zeros, so the missing months read as zero; bytes past
// one record are ignored.
BudgetRecord DecodeBudget(std::string_view bytes) {
  std::string whole(bytes.substr(0, std::min(bytes.size(), std::size_t{BudgetRecord::kSize})));
  whole.resize(BudgetRecord::kSize, '\0');
  BudgetRecord budget;
  budget.code = whole.substr(0, kCodeBytes);
  for (std::size_t m = 0; m < budget.months.size(); ++m) {
    std::uint64_t raw = 0;
    for (std::size_t i = 0; i < kAmountBytes; ++i) {
      const auto byte = static_cast<unsigned char>(whole[kCodeBytes + m * kAmountBytes + i]);
      raw |= std::uint64_t{byte} << (8 * i);
    }
    budget.months[m] = Money::FromRaw(static_cast<std::int64_t>(raw));
  }
  return budget;
}

// The first month that is not zero decides, which holds for the whole year only because budgets
// with both signs are refused.
int BudgetSign(const BudgetRecord& budget) {
  for (const Money amount : budget.months) {
    if (amount.raw != 0) return amount.raw < 0 ? -1 : 1;
  }
  return 0;
}

// An empty file gives no budgets. The name serves only the messages.
std::vector<BudgetRecord> ParseBudgets(std::string_view bytes, std::string_view fileName) {
  constexpr auto kSize = static_cast<std::size_t>(BudgetRecord::kSize);
  if (bytes.size() % kSize != 0) {
    throw BudgetRefusal(Named(fileName, std::to_string(bytes.size()) +
                                            " bytes are not a whole number of " +
                                            std::to_string(kSize) + "-byte records"));
  }
  std::vector<BudgetRecord> budgets;
  std::set<std::string> codes;
  for (std::size_t at = 0; at < bytes.size(); at += kSize) {
    BudgetRecord budget = DecodeBudget(bytes.substr(at, kSize));
    // Records are counted from 1 in messages, so the one at offset 0 is record 1.
    const std::string where = "record " + std::to_string(at / kSize + 1) + " (code \"" +
                              TrimTrailingBlanks(budget.code) + "\")";
    if (HasBothSigns(budget)) {
      throw BudgetRefusal(Named(fileName, where + " holds both expense and income months"));
    }
    if (!YearOf(budget)) {
      throw BudgetRefusal(
          Named(fileName, where + " sums past the largest amount over twelve months"));
    }
    // Compared in upper case, so "ab" after "AB" is a repeat.
    if (!codes.insert(UpperCode(budget.code)).second) {
      throw BudgetRefusal(Named(fileName, where + " repeats a code of an earlier record"));
    }
    budgets.push_back(std::move(budget));
  }
  return budgets;
}

std::vector<BudgetRecord> ReadBudgetFile(const FileSystem& files, std::string_view path,
                                         std::string_view fileName) {
  if (!files.Exists(path)) return {};
  return ParseBudgets(files.ReadWhole(path), fileName);
}

std::vector<BudgetRecord> ReadBudgets(const Book& book) {
  const std::string name = book.year.Budget();
  return ReadBudgetFile(book.files, name, name);
}

// Sets one month, counted from 1 to 12, or every month when none is given. The checks come before
// the replacement, so a refusal leaves the file as it was.
void SetBudget(Book& book, std::string_view code, Money monthly, std::optional<int> month) {
  const std::string name = book.year.Budget();
  const std::string upper = UpperCode(code);
  if (!CategoryFileHas(book, upper)) {
    throw BudgetRefusal(
        Named(book.year.Categories(), "there is no category \"" + upper + "\" to give a budget"));
  }
  std::vector<BudgetRecord> budgets = ReadBudgets(book);
  auto found = std::find_if(budgets.begin(), budgets.end(),
                            [&upper](const BudgetRecord& b) { return UpperCode(b.code) == upper; });
  if (found == budgets.end()) {
    // Zero for a category without a budget changes nothing, so the file is not rewritten.
    if (monthly.raw == 0) return;
    budgets.push_back({upper, {}});
    // Adding may move the records in memory, so the position is taken anew.
    found = budgets.end() - 1;
  }
  BudgetRecord& budget = *found;
  if (month) {
    budget.months[static_cast<std::size_t>(*month - 1)] = monthly;
  } else {
    budget.months.fill(monthly);
  }
  // With other months at -50, setting one to 20 is refused here. Setting all months at once cannot
  // fail this test, which is how a budget changes its sign.
  if (HasBothSigns(budget)) {
    throw BudgetRefusal(Named(name, upper + " has " +
                                        (monthly.raw < 0 ? "an income" : "an expense") +
                                        " budget in other months; set every month to change it"));
  }
  if (!YearOf(budget)) {
    throw BudgetRefusal(
        Named(name, upper + " would sum past the largest amount over twelve months"));
  }
  // A budget set to zero throughout is removed, not stored as a record of zeros.
  std::erase_if(budgets, IsZero);
  std::stable_sort(budgets.begin(), budgets.end(),
                   [](const BudgetRecord& a, const BudgetRecord& b) {
                     return UpperCode(a.code) < UpperCode(b.code);
                   });
  // When the last budget is gone this stays empty, and the empty file reads back as no budgets.
  std::string bytes;
  for (const BudgetRecord& each : budgets) bytes += EncodeBudget(each);
  book.files.ReplaceContents(name, scratch_names::kBudget, bytes);
}

}  // namespace lw
