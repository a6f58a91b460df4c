// Export lines of records whose fields are plain and of those that are not: double quotes
// and code page 437 bytes at every eight-byte step of the note, a long year.
#include "output/delimited_lines.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "book/money.h"
#include "book/records.h"
#include "output/report_selection.h"
#include "output/report_text.h"

namespace lw {
namespace {

std::string Record(const std::string& date, const std::string& code, std::int64_t raw,
                   const std::string& note) {
  EntryRecord entry;
  entry.entryDate = date;
  entry.categoryCode = code;
  entry.amount = Money::FromRaw(raw);
  entry.note = FitText(note, 40);
  return EncodeEntry(entry);
}

std::string Padded(const std::string& utf8, std::size_t blanks) {
  return utf8 + std::string(blanks, ' ');
}

TEST(DelimitedLinesTest, NotesHaveTheirQuotesBlankedAndTheirGlyphsInUtf8) {
  struct Case {
    std::string date;
    std::string code;
    std::string note;
    std::string expected;
  };
  const std::string n39(39, 'n');
  const std::vector<Case> cases = {
      {"01-15-26", "FO", "Groceries",
       "\"01-15-2026\",\"FO\",\"-12.5 \",\"" + Padded("Groceries", 31) + "\"\r\n"},
      {"01-15-26", "FO", "\"" + n39, "\"01-15-2026\",\"FO\",\"-12.5 \",\" " + n39 + "\"\r\n"},
      {"01-15-26", "FO", "seven \"x",
       "\"01-15-2026\",\"FO\",\"-12.5 \",\"" + Padded("seven  x", 32) + "\"\r\n"},
      {"01-15-26", "FO", "eight b\"x",
       "\"01-15-2026\",\"FO\",\"-12.5 \",\"" + Padded("eight b x", 31) + "\"\r\n"},
      {"01-15-26", "FO", n39 + "\"", "\"01-15-2026\",\"FO\",\"-12.5 \",\"" + n39 + " \"\r\n"},
      {"01-15-26", "FO", n39 + "\x82", "\"01-15-2026\",\"FO\",\"-12.5 \",\"" + n39 + "é\"\r\n"},
      {"01-15-26", "FO", "\x01 \x7F",
       "\"01-15-2026\",\"FO\",\"-12.5 \",\"" + Padded("☺ ⌂", 37) + "\"\r\n"},
      {"01-15-26", "A\x94", "Ok",
       "\"01-15-2026\",\"Aö\",\"-12.5 \",\"" + Padded("Ok", 38) + "\"\r\n"},
      {"01-15-26", "\x84\x94", "Ok",
       "\"01-15-2026\",\"äö\",\"-12.5 \",\"" + Padded("Ok", 38) + "\"\r\n"},
      {"01\xF8"
       "15-26",
       "FO", "Ok", "\"01°15-2026\",\"FO\",\"-12.5 \",\"" + Padded("Ok", 38) + "\"\r\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.expected);
    const std::string records = Record(c.date, c.code, -125000, c.note);
    const std::vector<CategoryRecord> selection = {{c.code, FitText("Any", 16)}};
    EXPECT_EQ(DelimitedLines(EntryRecords(records), selection, {1, 12}, 'A', "2026", {}),
              c.expected);
  }
}

// A year longer than the piece it is usually moved in is written whole all the same, and
// an entry goes out once for each time its code is listed.
TEST(DelimitedLinesTest, ALongYearAndACodeListedTwice) {
  const std::string records = Record("02-01-26", "SA", 12000000, "Pay");
  const std::vector<CategoryRecord> twice = {{"SA", FitText("Salary", 16)},
                                             {"SA", FitText("Again", 16)}};
  const std::string line =
      "\"02-01-123456789012345\",\"SA\",\" 1200 \",\"" + Padded("Pay", 37) + "\"\r\n";
  EXPECT_EQ(DelimitedLines(EntryRecords(records), twice, {1, 12}, 'A', "123456789012345", {}),
            line + line);
}

std::string WrittenLines(const std::string& records, const std::vector<CategoryRecord>& selection,
                         UnlistedCodes unlisted) {
  TextBlock text(nullptr, 0);
  WriteDelimitedLines(EntryRecords(records), selection, unlisted, {1, 3}, 'A', "2026", {}, text);
  return std::move(text).Finish();
}

// The codes no category lists go out once each when asked, as the same selection with the
// uncategorised codes added gives them, and not at all otherwise; a listed code as often
// as it is listed; months outside the range never.
TEST(DelimitedLinesTest, UnlistedCodesGoOutOnceWhenAskedAndListedOnesAsOftenAsListed) {
  const std::string records = Record("01-02-26", "A1", 10000, "listed twice") +
                              Record("02-02-26", "B2", 20000, "unlisted") +
                              Record("05-02-26", "C3", 30000, "unlisted, May") +
                              Record("03-02-26", "D4", 40000, "listed") +
                              Record("03-09-26", "B2", 50000, "unlisted again");
  const std::vector<CategoryRecord> selection = {
      {"A1", FitText("One", 16)}, {"D4", FitText("Four", 16)}, {"A1", FitText("One again", 16)}};
  const std::string withUnlisted = WrittenLines(records, selection, UnlistedCodes::kOnce);
  EXPECT_EQ(withUnlisted,
            WrittenLines(records, WithUncategorisedCodes(selection, EntryRecords(records)),
                         UnlistedCodes::kLeftOut));
  const std::string listedOnly = WrittenLines(records, selection, UnlistedCodes::kLeftOut);
  const std::string a1 = "\"01-02-2026\",\"A1\",\" 1 \",\"" + Padded("listed twice", 28) + "\"\r\n";
  const std::string b2 = "\"02-02-2026\",\"B2\",\" 2 \",\"" + Padded("unlisted", 32) + "\"\r\n";
  const std::string d4 = "\"03-02-2026\",\"D4\",\" 4 \",\"" + Padded("listed", 34) + "\"\r\n";
  const std::string b2Again =
      "\"03-09-2026\",\"B2\",\" 5 \",\"" + Padded("unlisted again", 26) + "\"\r\n";
  EXPECT_EQ(listedOnly, a1 + a1 + d4);
  EXPECT_EQ(withUnlisted, a1 + a1 + b2 + d4 + b2Again);
}

}  // namespace
}  // namespace lw
