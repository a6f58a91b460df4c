// The order of the category file: by upper-cased code, categories with equal codes in
// their old order, and a file already in order left as it is.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "book/category_file.h"
#include "platform/failure.h"
#include "support/category_fixture.h"

namespace lw {
namespace {

// Writes small category files through the fixture, runs SortCategories on the session's book, and
// compares what is then on disk with the expected order. Small tables check the order as text, the
// large and torn files are compared byte for byte, and a hook on file operations shows whether
// anything was changed. The file has to be written before the sort is called, and most tests end
// by checking that no scratch file remains.
class CategorySortTest : public CategoryTest {};

TEST_F(CategorySortTest, SortsByUpperCasedCodeAndKeepsTheOrderOfEqualCodes) {
  struct Case {
    std::vector<std::pair<std::string, std::string>> stored;
    std::vector<std::string> sorted;
  };
  // The last row depends on padding: the code "Z" is held as "Z" and a blank, and since a blank
  // (32) is below '1' (49) it comes before "Z1".
  const Case cases[] = {
      {{{"GR", "Groceries"}, {"AA", "Apples"}, {"FD", "Food"}},
       {"AA Apples", "FD Food", "GR Groceries"}},
      {{{"BB", "one"}, {"AA", "two"}, {"BB", "three"}, {"AA", "four"}},
       {"AA two", "AA four", "BB one", "BB three"}},
      // Lower-case codes sort as capitals and stay as stored; equal after upper-casing
      // keeps the old order.
      {{{"fd", "lower"}, {"FD", "upper"}, {"ab", "small"}, {"AC", "big"}},
       {"ab small", "AC big", "fd lower", "FD upper"}},
      {{{"ZZ", "last"}, {"  ", "blank"}, {"A ", "short"}}, {"   blank", "A  short", "ZZ last"}},
      {{{"Z1", "digit"}, {"Z", "letter"}}, {"Z  letter", "Z1 digit"}},
  };
  for (const Case& c : cases) {
    std::vector<CategoryRecord> categories;
    for (const auto& [code, name] : c.stored) categories.push_back(MakeCategory(code, name));
    SCOPED_TRACE(::testing::PrintToString(c.sorted));
    WriteCategories(categories);
    SortCategories(session.book);
    EXPECT_EQ(CategoriesOnDisk(), c.sorted);
    EXPECT_TRUE(ScratchFilesLeft().empty());
  }
}

// Enough records that a sort cannot order them by insertion alone: many repeats of a few
// codes in both cases, each name telling the record's place in the file.
TEST_F(CategorySortTest, EqualCodesKeepTheirFileOrderInALargeFile) {
  struct Code {
    std::string stored;
    std::string sortsAs;
  };
  const std::vector<Code> codes = {{"gr", "GR"}, {"AA", "AA"}, {"FD", "FD"},
                                   {"Gr", "GR"}, {"aa", "AA"}, {"fd", "FD"},
                                   {"ZZ", "ZZ"}, {"GR", "GR"}, {"aA", "AA"}};
  std::vector<CategoryRecord> categories;
  std::vector<std::string> sortsAs;
  for (int k = 1; k <= 48; ++k) {
    // Steps of 5 modulo 9 reach all nine spellings in any nine records in a row, because 5 and 9
    // share no factor: k = 1, 2, 3 gives indexes 5, 1, 6, so "fd", "AA", "ZZ". Spellings of one
    // code therefore lie scattered through the file.
    const Code& code = codes[static_cast<std::size_t>(k * 5 % 9)];
    categories.push_back(MakeCategory(code.stored, "place " + std::to_string(k)));
    sortsAs.push_back(code.sortsAs);
  }
  WriteCategories(categories);
  std::string expected;
  // Builds the stable order without sorting: groups in ascending order, and within a group the
  // records in file order, encoded with their stored case.
  for (const std::string group : {"AA", "FD", "GR", "ZZ"}) {
    for (std::size_t i = 0; i < categories.size(); ++i) {
      if (sortsAs[i] == group) expected += EncodeCategory(categories[i]);
    }
  }
  SortCategories(session.book);
  EXPECT_EQ(CategoryBytes(), expected);
  EXPECT_TRUE(ScratchFilesLeft().empty());
}

TEST_F(CategorySortTest, CodesAboveOneHundredTwentySevenSortAfterLetters) {
  // The byte 0x82 is 130 unsigned but -126 as a signed char, so a comparison of plain signed chars
  // would put it ahead of 'Z' (90).
  WriteCategories({MakeCategory("\x82X", "accent"), MakeCategory("ZZ", "letters")});
  SortCategories(session.book);
  const std::vector<std::string> sorted = CategoriesOnDisk();
  ASSERT_EQ(sorted.size(), 2u);
  EXPECT_EQ(sorted[0], "ZZ letters");
}

TEST_F(CategorySortTest, BytesPastTheCountedRecordsStayBehindTheSortedOnes) {
  struct Case {
    std::vector<std::string> codes;  // out of order
    std::string tail;                // fewer bytes than the count rounds up to a record
    std::vector<std::string> sorted;
  };
  const Case cases[] = {
      {{"GR", "AA"}, "ZZleftove", {"AA", "GR"}},
      {{"HH", "BB", "FD", "AA"}, "XXtorn na", {"AA", "BB", "FD", "HH"}},
      {{"FD", "AA", "CC"}, "QQabc", {"AA", "CC", "FD"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tail);
    std::string bytes;
    for (const std::string& code : c.codes)
      bytes += EncodeCategory(MakeCategory(code, code + " name"));
    // The bytes are written raw because the tail is no whole record.
    WriteBytes(dir / "2026CATS.DAT", bytes + c.tail);
    SortCategories(session.book);
    std::string expected;
    for (const std::string& code : c.sorted)
      expected += EncodeCategory(MakeCategory(code, code + " name"));
    EXPECT_EQ(CategoryBytes(), expected + c.tail);
    EXPECT_TRUE(ScratchFilesLeft().empty());
  }
}

TEST_F(CategorySortTest, AFileAlreadyInOrderIsNotWritten) {
  // "AA" followed by "aa" counts as in order, since the two are equal once upper-cased.
  const std::vector<std::vector<CategoryRecord>> cases = {
      {},
      {MakeCategory("AA", "one")},
      {MakeCategory("AA", "one"), MakeCategory("aa", "two"), MakeCategory("BB", "three")},
  };
  for (const std::vector<CategoryRecord>& categories : cases) {
    SCOPED_TRACE(categories.size());
    WriteCategories(categories);
    std::vector<FileOp> changes;
    // Set after the file is written, so that the list holds just the operations of the sort.
    files.SetFaultHook([&](FileOp op, const std::filesystem::path&) { changes.push_back(op); });
    SortCategories(session.book);
    // The hook refers to a list local to this round, so it is taken off before the list goes out
    // of scope.
    files.SetFaultHook(nullptr);
    EXPECT_TRUE(changes.empty());
  }
}

TEST_F(CategorySortTest, AReadOnlyCategoryFileOutOfOrderIsRefusedUnchanged) {
  WriteCategories({MakeCategory("GR", "Groceries"), MakeCategory("AA", "Apples")});
  std::filesystem::permissions(dir / "2026CATS.DAT", std::filesystem::perms::owner_read);
  const std::string before = CategoryBytes();
  try {
    SortCategories(session.book);
    // Reached when nothing was thrown; it records a failure without leaving the test, so the
    // checks on the bytes and scratch files still run.
    ADD_FAILURE() << "the sort wrote a read-only file";
  } catch (const Failure& failure) {
    EXPECT_EQ(failure.Number(), failures::kPathFileAccessError);
  }
  EXPECT_EQ(CategoryBytes(), before);
  EXPECT_TRUE(ScratchFilesLeft().empty());
}

}  // namespace
}  // namespace lw
