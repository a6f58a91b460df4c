// Month numbers, entry months and the records a report walks over.
#include "output/report_selection.h"

#include <algorithm>
#include <cstddef>
#include <utility>

#include "book/number_reading.h"
#include "book/number_text.h"

namespace lw {

namespace {

// Reads month numbers and builds the list of categories a report covers. Months are read as Money,
// so a whole month is a multiple of kWhole. ReadSelection decodes the listed categories, and
// WithUncategorisedCodes adds those that only the entries name.
constexpr std::int64_t kWhole = Money::kScale;
constexpr std::size_t kNameWidth = 16;

}  // namespace

int MonthNumber(std::string_view text) {
  const Money value = ReadNumberLiteral(text);
  if (value.raw % kWhole != 0) return 0;
  const std::int64_t month = value.raw / kWhole;
  return month >= 1 && month <= 12 ? static_cast<int>(month) : 0;
}

std::string MonthText(int month) {
  return (month < 10 ? "0" : "") + std::to_string(month);
}

// Unlike MonthNumber this checks no range: 13 comes back as 13, and the caller has to test it.
int MonthOfNumberLiteral(std::string_view field) {
  const Money value = ReadNumberLiteral(field);
  // A fraction of a month lies between two whole months and so in no range of them.
  return value.raw % kWhole == 0 ? static_cast<int>(value.raw / kWhole) : 0;
}

std::vector<CategoryRecord> ReadSelection(std::string_view records) {
  std::vector<CategoryRecord> categories;
  for (std::size_t at = 0; at + CategoryRecord::kSize <= records.size();
       at += CategoryRecord::kSize) {
    categories.push_back(DecodeCategory(records.substr(at, CategoryRecord::kSize)));
  }
  return categories;
}

CategoryRecord UncategorisedCategory(std::string_view code) {
  return {std::string(code), FitText(code, kNameWidth)};
}

std::vector<CategoryRecord> WithUncategorisedCodes(std::vector<CategoryRecord> categories,
                                                   const EntryRecords& entries) {
  CodeTable<char> known;
  // The code is fitted to two characters because CodeKey reads exactly two bytes.
  for (const CategoryRecord& category : categories) known[FitText(category.code, 2)] = 1;
  std::vector<std::string_view> codes;
  for (std::size_t k = 0; k < entries.size(); ++k) {
    const EntryView entry = entries[k];
    // Marked at its first entry, a code is collected once however many entries have it.
    char& seen = known[entry.Code()];
    if (seen == 0) codes.push_back(entry.Code());
    seen = 1;
  }
  // The views point into the entries' bytes, which have to stay in place until the codes are
  // copied below.
  std::sort(codes.begin(), codes.end());
  for (const std::string_view code : codes) {
    categories.push_back(UncategorisedCategory(code));
  }
  return categories;
}

}  // namespace lw
