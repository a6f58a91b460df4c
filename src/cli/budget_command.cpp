// The budget from the command line.
#include "cli/budget_command.h"

#include <algorithm>
#include <array>
#include <charconv>

#include "book/blanks.h"
#include "book/budget_file.h"
#include "book/category_file.h"
#include "book/data_folder.h"
#include "book/number_reading.h"
#include "cli/command_year.h"
#include "cli/failure_report.h"
#include "cli/year_command.h"
#include "output/budget_table.h"
#include "output/exact_amount.h"
#include "platform/cp437.h"
#include "platform/joint_replacement.h"

namespace lw {

namespace {

// Serves two commands, one that prints a year's budget table as text or CSV and one that sets a
// single budget. Printing hands RunYearCommand a callback that reads the budgets, tallies them
// against the entries and writes the table. Setting checks year, month and amount first, then
// takes the folder lock, and SetInYear reads the year, makes the change and reports it.
constexpr std::array<const char*, 12> kMonthNames = {
    "January", "February", "March",     "April",   "May",      "June",
    "July",    "August",   "September", "October", "November", "December"};

// "B-E" or one month.
std::optional<MonthRange> ParseMonths(std::string_view text, std::ostream& err) {
  // "3-5" splits at the first dash into 3 and 5; a lone "4" serves as both ends of the range.
  const std::size_t dash = text.find('-');
  if (dash == std::string_view::npos) return ParseMonthRange(text, text, err);
  return ParseMonthRange(text.substr(0, dash), text.substr(dash + 1), err);
}

// A signed decimal number and nothing else: "-300", "2000", "12.5", "-.75".
bool ReadsAsAmount(std::string_view text) {
  if (text.starts_with('-')) text.remove_prefix(1);
  const std::size_t point = text.find('.');
  const std::string_view whole = text.substr(0, point);
  const std::string_view fraction =
      point == std::string_view::npos ? std::string_view() : text.substr(point + 1);
  const auto digits = [](std::string_view part) {
    return std::all_of(part.begin(), part.end(), [](char c) { return c >= '0' && c <= '9'; });
  };
  // all_of holds for an empty part, so emptiness is tested apart: "12." fails for want of a digit
  // after the point and "-" for having none at all, while ".75" passes with an empty whole part.
  if (point != std::string_view::npos && fraction.empty()) return false;
  return !(whole.empty() && fraction.empty()) && digits(whole) && digits(fraction);
}

std::optional<int> ParseMonth(const std::optional<std::string>& text, std::ostream& err) {
  // 0 means that no month was given; an empty result means that the text was refused and reported.
  if (!text) return 0;
  int month = 0;
  const auto [end, error] = std::from_chars(text->data(), text->data() + text->size(), month);
  // from_chars stops at the first character that is no digit, so "3x" reads as 3 and is refused by
  // the check that the whole text was used.
  if (error != std::errc() || end != text->data() + text->size() || month < 1 || month > 12) {
    err << "ledgerwick: --month takes a month from 1 to 12, not \"" << *text << "\"\n";
    return {};
  }
  return month;
}

// Gives the first category whose code matches without regard to case, or an empty name; the text
// is left in code page 437 for the caller to convert.
std::string CategoryName(const std::string& categories, std::string_view code) {
  for (const CategoryRecord& category : ReadSelection(categories)) {
    if (UpperCode(category.code) == UpperCode(code)) return TrimTrailingBlanks(category.name);
  }
  return {};
}

int SetInYear(const SetBudgetArguments& arguments, int year, Money amount, int month,
              FileSystem& files, std::ostream& out, std::ostream& err) {
  const std::optional<CommandYear> read = ReadCommandYear(files, year, err);
  if (!read) return 1;
  Book book(files);
  book.year = read->year;
  try {
    // Month 0 is passed on as no month. A Failure is not caught here but in RunSetBudgetCommand.
    SetBudget(book, arguments.code, amount, month == 0 ? std::nullopt : std::optional<int>(month));
  } catch (const BudgetRefusal& refusal) {
    err << "ledgerwick: " << refusal.what() << "; nothing changed\n";
    return 1;
  }
  const std::string code = UpperCode(arguments.code);
  // Amount 0 reads "no budget in March" for month 3 and "no budget in any month" for month 0.
  out << read->year.Budget() << ": " << code << ' '
      << Cp437ToUtf8(CategoryName(read->categories, code))
      << (amount.raw == 0 ? " no budget" : " " + ExactAmountText(amount))
      << (month != 0        ? std::string(" in ") + kMonthNames[static_cast<std::size_t>(month - 1)]
          : amount.raw == 0 ? " in any month"
                            : " every month")
      << '\n';
  return 0;
}

}  // namespace

int RunBudgetCommand(const BudgetArguments& arguments, const FileSystem& files,
                     const CivilDate& today, std::ostream& out, std::ostream& err) {
  // Empty both when no months were given and when they were refused; the last argument of
  // RunYearCommand tells the two apart, being false just for a refusal.
  const std::optional<MonthRange> months =
      arguments.months ? ParseMonths(*arguments.months, err) : std::nullopt;
  // The callback returns nothing, so a refused budget file is carried out through this flag and
  // makes the final status 1.
  bool refused = false;
  const int status = RunYearCommand(
      arguments.year, files, today, out, err,
      [&](const CommandYear& read, std::ostream& to) {
        const std::string name = read.year.Budget();
        std::vector<BudgetRecord> budgets;
        try {
          budgets = ReadBudgetFile(files, AsTheChangeLeavesIt(files, name).string(), name);
        } catch (const BudgetRefusal& refusal) {
          err << "ledgerwick: " << refusal.what() << "\n";
          refused = true;
          return;
        }
        const SettingsRecord& settings = read.settings;
        const MonthRange shown = months ? *months : DefaultBudgetMonths(read.year.Digits(), today);
        const BudgetTable table = TallyBudgets(read.entries, ReadSelection(read.categories),
                                               budgets, shown, settings.dateOrder);
        to << (arguments.csv ? BudgetCsv(table)
                             : BudgetText(table, {read.year.Digits(), settings.userName,
                                                  settings.currencySymbol}));
      },
      !arguments.months || months.has_value());
  return refused ? 1 : status;
}

int RunSetBudgetCommand(const SetBudgetArguments& arguments, FileSystem& files,
                        const CivilDate& today, std::ostream& out, std::ostream& err) {
  const std::optional<int> year = ParseYear(arguments.year, today, err);
  if (!year) return kBadArgumentsStatus;
  const std::optional<int> month = ParseMonth(arguments.month, err);
  if (!month) return kBadArgumentsStatus;
  if (!ReadsAsAmount(arguments.amount)) {
    err << "ledgerwick: --set-budget takes an amount such as -300 (an expense) or 2000.50 (an "
           "income), not \""
        << arguments.amount << "\"\n";
    return kBadArgumentsStatus;
  }
  Money amount;
  try {
    // The spelling has passed ReadsAsAmount, so a Failure here is reported as a matter of size,
    // with status 1 instead of kBadArgumentsStatus.
    amount = ReadNumberLiteral(arguments.amount);
  } catch (const Failure&) {
    err << "ledgerwick: " << arguments.amount
        << " is larger than an amount can hold; nothing changed\n";
    return 1;
  }
  try {
    // Held until SetInYear has returned, so the year is read and changed under one lock.
    const std::optional<FolderLock> lock = TakeDataFolder(files);
    if (!lock) {
      err << "ledgerwick: another Ledgerwick is using the data folder "
          << files.WorkingDir().string() << "\n  Leave that one first; nothing was changed.\n";
      return 1;
    }
    return SetInYear(arguments, *year, amount, *month, files, out, err);
  } catch (const Failure& failure) {
    err << DescribeFailure(failure);
    return 1;
  }
}

}  // namespace lw
