// The year's budget file: one fixed-length record per category with a budget, its code and
// twelve monthly amounts in the entries' money format and sign (an expense budget below
// zero, an expected income above), read with care and written whole in one step.
#pragma once

#include <array>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "book/book.h"
#include "book/money.h"
#include "platform/files.h"

namespace lw {

inline constexpr int kMonthsOfYear = 12;

struct BudgetRecord {
  static constexpr int kSize = 2 + kMonthsOfYear * 8;
  std::string code = std::string(2, ' ');     // offset 0
  std::array<Money, kMonthsOfYear> months{};  // offset 2, month 1 first, 8 bytes each
};

// A budget file that cannot be used, or a budget that may not be set; the text says which
// and names the file.
class BudgetRefusal : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

std::string EncodeBudget(const BudgetRecord& budget);
BudgetRecord DecodeBudget(std::string_view bytes);  // shorter input reads as zero bytes

// -1 for an expense budget, 1 for an income budget, 0 for a record of zeros.
int BudgetSign(const BudgetRecord& budget);

// The budgets of a budget file's bytes. A length that is not a whole number of records, a
// record whose months have both signs or whose twelve months sum past the range of a
// Money, or a code held twice, is damage: BudgetRefusal naming `fileName`.
std::vector<BudgetRecord> ParseBudgets(std::string_view bytes, std::string_view fileName);

// The budgets of the file `path` (as the read-only forms name it), none when there is no
// such file; a damaged file is reported as ParseBudgets does and left untouched.
std::vector<BudgetRecord> ReadBudgetFile(const FileSystem& files, std::string_view path,
                                         std::string_view fileName);

// The open year's budgets.
std::vector<BudgetRecord> ReadBudgets(const Book& book);

// Sets the monthly budget of the open year's category `code` for every month, or for
// `month` (1 to 12) alone; 0 removes it. The file is written whole and put in place in one
// step (made 0600 when new). Refused with BudgetRefusal, and nothing written, when the
// category file lacks the code, the file is damaged, one month would take the other sign
// than the rest, or the twelve months would sum past the range of a Money.
void SetBudget(Book& book, std::string_view code, Money monthly, std::optional<int> month);

}  // namespace lw
