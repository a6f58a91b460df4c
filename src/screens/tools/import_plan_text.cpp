// The import's plan as browser text.
#include "screens/tools/import_plan_text.h"

#include <map>
#include <vector>

#include "book/blanks.h"
#include "book/number_text.h"
#include "book/records.h"
#include "platform/console.h"
#include "platform/cp437.h"

namespace lw {

namespace {

// Builds the text of an import's plan in the order it is read: title, counts, entries, rows left
// out, new categories and the closing line. ImportPlanText decides which sections appear, and
// PlanText collects the lines and gives each its line end. Category names are looked up in one map
// made beforehand from the year's categories and the plan's new ones. Sections with nothing in
// them are dropped whole, along with the blank line before them.
constexpr std::string_view kLineEnd = "\r\n";
constexpr std::size_t kNameWidth = 10;

// "1 entry", "3 entries"; "1 row", "2 rows".
std::string Counted(std::size_t count, std::string_view one, std::string_view many) {
  return std::to_string(count) + " " + std::string(count == 1 ? one : many);
}

// The minus is joined to the trimmed digits before padding, so it stands right beside them. A text
// of kAmountWidth or more gets no padding, which also keeps the unsigned difference from wrapping.
std::string SignedAmount(Money amount) {
  const std::string text = (amount.raw < 0 ? "-" : "") + TrimBlanks(FormatAmount(amount));
  return std::string(text.size() < kAmountWidth ? kAmountWidth - text.size() : 0, ' ') + text;
}

// The names of the year's categories and of the new ones, by code.
std::map<std::string, std::string, std::less<>> CategoryNames(const ImportYear& year,
                                                              const Plan& plan) {
  std::map<std::string, std::string, std::less<>> names;
  // Only whole records are read; a shorter remainder at the end is passed over.
  for (std::size_t at = 0; at + CategoryRecord::kSize <= year.categories.size();
       at += CategoryRecord::kSize) {
    const CategoryRecord category = DecodeCategory(year.categories.substr(at));
    // try_emplace keeps the first name given for a code, so the year's own categories win over a
    // new one with the same code.
    names.try_emplace(category.code, category.name);
  }
  for (const CategoryRecord& category : plan.newCategories) {
    names.try_emplace(category.code, category.name);
  }
  return names;
}

// Gathers the text line by line. Take moves the text out, so it must be the last call.
class PlanText {
 public:
  PlanText(const ImportYear& year, const Plan& plan) : names_(CategoryNames(year, plan)) {}

  void Line(std::string_view line) {
    text_ += line;
    text_ += kLineEnd;
  }

  // Date, code and name, signed amount and note: one entry on 80 columns.
  void Entries(std::string_view heading, const Planned& planned) {
    if (planned.lines.empty()) return;
    Line("");
    Line(heading);
    // RecordAt counts from 1 while `lines` counts from 0, hence i + 1; `records` must hold one
    // record for each element of `lines`.
    for (std::size_t i = 0; i < planned.lines.size(); ++i) {
      const EntryRecord entry =
          DecodeEntry(RecordAt(planned.records, EntryRecord::kSize, static_cast<int>(i + 1)));
      const auto name = names_.find(entry.categoryCode);
      // A code that is in neither list gets an empty name, which FitText widens so that the amount
      // stays in its column.
      const std::string shown = name == names_.end() ? std::string() : name->second;
      Line("  " + entry.entryDate + "  " + entry.categoryCode + " " + FitText(shown, kNameWidth) +
           SignedAmount(entry.amount) + " " + TrimTrailingBlanks(entry.note));
    }
  }

  void BadRows(std::string_view heading, const std::vector<BadRow>& rows) {
    if (rows.empty()) return;
    Line("");
    Line(heading);
    for (const BadRow& row : rows) {
      // The reason is held in UTF-8 and must be converted, as the browser's text is in code page
      // 437.
      Line("  line " + std::to_string(row.line) + ": " + Utf8ToCp437(row.reason));
    }
  }

  std::string Take() { return std::move(text_); }

 private:
  std::map<std::string, std::string, std::less<>> names_;
  std::string text_;
};

}  // namespace

std::string ImportPlanText(const Plan& plan, const ImportYear& year,
                           std::string_view statementName) {
  const std::size_t added = plan.added.lines.size();
  PlanText text(year, plan);
  // The title is fitted to the screen width because the statement's name can be of any length.
  text.Line(FitText("Import of " + std::string(statementName) + " into " + year.files.Digits(),
                    static_cast<std::size_t>(kScreenColumns)));
  text.Line(Counted(added, "entry", "entries") + " to add, " +
            Counted(plan.skipped.lines.size(), "entry", "entries") + " already there, " +
            Counted(plan.LeftOut(), "row", "rows") + " left out");
  text.Entries("To add:", plan.added);
  text.Entries("Already there, left out:", plan.skipped);
  text.BadRows("Rows that do not read, left out:", plan.bad);
  if (!plan.otherYears.empty()) {
    text.Line("");
    text.Line("Rows of other years, left out (F9 on the main screen opens a year):");
    for (const auto& [other, rows] : plan.otherYears) {
      text.Line("  " + Counted(static_cast<std::size_t>(rows), "row", "rows") + " of " +
                std::to_string(other));
    }
  }
  if (plan.pending > 0) {
    text.Line("");
    text.Line(Counted(static_cast<std::size_t>(plan.pending), "pending row", "pending rows") +
              ", not yet booked by the bank, left out.");
  }
  if (!plan.newCategories.empty()) {
    text.Line("");
    text.Line("New categories:");
    for (const CategoryRecord& category : plan.newCategories) {
      text.Line("  " + category.code + " " + TrimTrailingBlanks(category.name));
    }
  }
  text.Line("");
  if (added == 0) {
    text.Line("Nothing to add.");
  } else {
    // With 3 entries added and 2 rows left out, this reads "Y adds the 3 entries; the 2 rows left
    // out stay out."
    text.Line("On leaving this list, Y adds the " + Counted(added, "entry", "entries") +
              (plan.LeftOut() == 0
                   ? std::string(".")
                   : "; the " + Counted(plan.LeftOut(), "row", "rows") + " left out stay out."));
  }
  return text.Take();
}

}  // namespace lw
