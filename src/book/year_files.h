// The names of the files that belong to one year, made from its four digits, and the year
// read back from such a name.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace lw {

enum class YearFileKind { kEntries, kCategories, kNotes, kBudget };

class YearFiles {
 public:
  YearFiles() = default;
  // `digits` is the four-digit year, e.g. "2026".
  explicit YearFiles(std::string digits) : digits_(std::move(digits)) {}

  // The year and kind of a year file's name, its letters matched without regard to case
  // as the data folder matches names; nothing for any other name.
  struct Named;
  static std::optional<Named> FromName(std::string_view fileName);

  const std::string& Digits() const { return digits_; }
  // The last two digits, the year that new entries are dated in.
  std::string_view TwoDigits() const;

  std::string Entries() const;     // "2026LWK.DAT"
  std::string Categories() const;  // "2026CATS.DAT"
  std::string Notes() const;       // "2026_LWK.NTS"
  std::string Budget() const;      // "2026BUDG.DAT"
  std::string NameOf(YearFileKind kind) const;

  bool operator==(const YearFiles&) const = default;

 private:
  std::string digits_;
};

struct YearFiles::Named {
  YearFiles year;
  YearFileKind kind;
};

}  // namespace lw
