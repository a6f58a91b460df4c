// The budget's questions, asked in one box below the budget lines' heading.
#include "screens/reports/budget_questions.h"

#include <algorithm>
#include <string_view>
#include <vector>

#include "book/blanks.h"
#include "book/number_reading.h"
#include "book/number_text.h"
#include "output/report_selection.h"
#include "platform/cp437.h"
#include "screens/entries/amount_line.h"
#include "ui/draw.h"
#include "ui/edit_field.h"

namespace lw {

namespace {

constexpr Box kQuestions{8, 10, 13, 62};
constexpr int kLabelColumn = 13;
constexpr int kFieldColumn = 40;
constexpr int kAmountRow = 11;
constexpr int kInsideWidth = kQuestions.right - kQuestions.left - 1;
constexpr int kMonthWidth = 2;
constexpr Box kRefusal{10, 6, 15, 75};
constexpr std::size_t kRefusalWidth = 66;
constexpr std::size_t kRefusalLines = 3;

// The expense or income question of a new entry, in the same words.
bool AskIncome(Session& session) {
  session.console.Print(10, kLabelColumn, "Expense or (i)ncome? (press I for income)");
  return IsLetterKey(session.console.ReadKey(), 'I');
}

// A message on a question's row in the warning colours until a key, then the row blanked:
// inside the box, so that nothing below it is covered, and gone before the question is
// asked again.
void TellOnRow(Session& session, int row, std::string message) {
  Console& console = session.console;
  const int fg = console.Foreground();
  const int bg = console.Background();
  // Over the whole row to the frame, the field's last places included.
  message.resize(static_cast<std::size_t>(kQuestions.right - kLabelColumn), ' ');
  console.SetColor(session.Color(ColorRole::kWarningFg), session.Color(ColorRole::kWarningBg));
  console.Print(row, kLabelColumn, message);
  console.ReadKey();
  console.SetColor(fg, bg);
  console.Print(row, kQuestions.left + 1, std::string(kInsideWidth, ' '));
}

// The magnitude typed; nothing on Esc. An amount that lost a character off the field's
// end is told and asked again, the offered amount in the field once more.
std::optional<Money> AskAmount(Session& session, Money offered) {
  Console& console = session.console;
  const std::string offeredText =
      offered.raw == 0 ? std::string() : TrimBlanks(NumberString(offered));
  for (;;) {
    console.Print(kAmountRow, kLabelColumn, "Monthly amount:");
    std::string text = offeredText;
    int exitCode = exit_codes::kEnter;
    bool overflowed = false;
    EditField(session, FieldMode::kNumber, text, kAmountRow, kFieldColumn, kAmountFieldWidth,
              exitCode, overflowed);
    if (exitCode == exit_codes::kEsc) return std::nullopt;
    if (!overflowed) {
      // The field's places hold no more digits than an amount can, as in a new entry.
      const Money amount = ReadAmount(text);
      return amount.raw < 0 ? NegateMoney(amount) : amount;
    }
    TellOnRow(session, kAmountRow, "The amount does not fit: press a key");
  }
}

// Every month (`month` left empty), or the one typed, offered as `thisMonth`; false on Esc.
bool AskMonths(Session& session, int thisMonth, std::optional<int>& month) {
  Console& console = session.console;
  console.Print(12, kLabelColumn, "Every month or (o)ne month? (press O for one)");
  if (!IsLetterKey(console.ReadKey(), 'O')) return true;
  console.Print(12, kLabelColumn, std::string(kQuestions.right - kLabelColumn - 1, ' '));
  std::string text = std::to_string(thisMonth);
  for (;;) {
    console.Print(12, kLabelColumn, "Month (1 to 12):");
    int exitCode = exit_codes::kEnter;
    EditField(session, FieldMode::kNumber, text, 12, kFieldColumn, kMonthWidth, exitCode);
    if (exitCode == exit_codes::kEsc) return false;
    if (const int typed = MonthNumber(text); typed != 0) {
      month = typed;
      return true;
    }
    console.Bell();
  }
}

}  // namespace

std::optional<BudgetAnswer> AskBudget(Session& session, const std::string& code,
                                      const std::string& name, Money offered, int thisMonth) {
  DrawBox(session, kQuestions, BoxFrame::kDouble, RoleColors(session, ColorPairRole::kInfo),
          BoxShadow::kDrop);
  Console& console = session.console;
  console.Print(kQuestions.top, kLabelColumn, " Budget ");
  console.Print(9, kLabelColumn, code + "  " + TrimTrailingBlanks(name));
  const bool income = AskIncome(session);
  console.Print(10, kLabelColumn, income ? "Income" : "Expense");
  console.Print(10, kLabelColumn + 7, std::string(kQuestions.right - kLabelColumn - 8, ' '));
  const std::optional<Money> amount = AskAmount(session, offered);
  if (!amount) return std::nullopt;
  std::optional<int> month;
  if (!AskMonths(session, thisMonth, month)) return std::nullopt;
  return BudgetAnswer{income ? *amount : NegateMoney(*amount), month};
}

void ShowBudgetRefusal(Session& session, const std::string& text) {
  DrawBox(session, kRefusal, BoxFrame::kDouble, RoleColors(session, ColorPairRole::kWarning),
          BoxShadow::kDrop);
  std::vector<std::string> lines = WrapAtBlanks(Utf8ToCp437(text), kRefusalWidth);
  lines.resize(std::min(lines.size(), kRefusalLines));
  int row = kRefusal.top + 1;
  for (const std::string& line : lines) session.console.Print(row++, kRefusal.left + 2, line);
  std::string prompt = "(press a key to continue)";
  CenterText(session, kRefusal.bottom - 1, prompt);
  session.console.ReadKey();
}

}  // namespace lw
