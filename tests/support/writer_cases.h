// Every operation that writes, as a case the kill and the fault tests both run: the files
// it starts from, its keys, the call, and the states it may leave on its way.
#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "book/budget_file.h"
#include "book/remembered_rules_file.h"
#include "cli/budget_command.h"
#include "platform/keys.h"
#include "screens/categories/category_maintenance.h"
#include "screens/entries/backup_files.h"
#include "screens/entries/edit_entry.h"
#include "screens/entries/macro_play.h"
#include "screens/entries/new_entry.h"
#include "screens/entries/select_year.h"
#include "screens/entries/sort_entries.h"
#include "screens/main/screen_settings.h"
#include "screens/reports/budget_screen.h"
#include "screens/reports/cashflow_report.h"
#include "screens/reports/delimited_export.h"
#include "screens/tools/screen_colors.h"
#include "screens/tools/setup.h"
#include "screens/tools/statement_import.h"
#include "screens/tools/text_browser.h"
#include "screens/tools/text_import.h"
#include "support/entries_fixture.h"
#include "ui/error_box.h"

namespace lw {

// Every regular file under a folder, by its path inside it, with its bytes.
using Folder = std::map<std::string, std::string>;

inline std::string ReadBytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline Folder ReadFolder(const std::filesystem::path& dir) {
  Folder folder;
  for (const auto& item : std::filesystem::recursive_directory_iterator(dir)) {
    if (item.is_regular_file()) {
      folder[item.path().lexically_relative(dir).string()] = ReadBytes(item.path());
    }
  }
  return folder;
}

inline void WriteFile(const std::filesystem::path& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

// Names in `left` that are neither in `old` nor in `finished`: what a run left behind.
inline std::vector<std::string> StrayFiles(const Folder& left, const Folder& old,
                                           const Folder& finished) {
  std::vector<std::string> stray;
  for (const auto& [name, bytes] : left) {
    if (!old.contains(name) && !finished.contains(name)) stray.push_back(name);
  }
  return stray;
}

inline constexpr const char* kNoteFile = "2026_LWK.NTS";
inline constexpr const char* kExportFile = "out.csv";
inline constexpr const char* kSelectionFile = "selected.dat";

// A dozen entries out of order, so that every operation moves records.
inline std::string StartingEntries() {
  const std::vector<EntryRecord> entries = {
      MakeEntry("03-10-26", "FO", -10000, "march food"),
      MakeEntry("01-05-26", "GR", -20000, "january groceries"),
      MakeEntry("04-01-26", "RE", -30000, "april rent"),
      MakeEntry("02-14-26", "FO", -40000, "february food"),
      MakeEntry("06-30-26", "SA", 50000, "june salary"),
      MakeEntry("05-02-26", "GR", -60000, "may groceries"),
      MakeEntry("03-10-26", "FO", -70000, "march food again"),
      MakeEntry("07-04-26", "RE", -80000, "july rent"),
      MakeEntry("01-20-26", "SA", 90000, "january salary"),
      MakeEntry("08-08-26", "FO", 0, "open item"),
      MakeEntry("02-01-26", "GR", -110000, "february groceries"),
      MakeEntry("09-09-26", "RE", -120000, "september rent"),
  };
  std::string data;
  for (const EntryRecord& entry : entries) data += EncodeEntry(entry);
  return data;
}

inline std::string StartingCategories() {
  std::string categories;
  for (const auto& [code, name] : std::vector<std::pair<std::string, std::string>>{
           {"FO", "Food"}, {"GR", "Groceries"}, {"RE", "Rent"}, {"SA", "Salary"}}) {
    CategoryRecord category;
    category.code = code;
    category.name = FitText(name, 16);
    categories += EncodeCategory(category);
  }
  return categories;
}

// The year, the settings and the selection of every category for the report and export.
inline void WriteStartingYear(const std::filesystem::path& dir) {
  WriteFile(dir / "2026LWK.DAT", StartingEntries());
  WriteFile(dir / "2026CATS.DAT", StartingCategories());
  WriteFile(dir / kSettingsFileName, EncodeSettings(CreateSettingsRecord('A')));
  WriteFile(dir / kSelectionFile, StartingCategories());
}

// What of a failure the screen shows: the shared error box both; some screens' own
// messages only one.
enum class FailureShown { kNumberAndText, kNumber, kText };

struct WriterCase {
  std::string name;
  std::function<void(const std::filesystem::path& dir)> prepare;
  std::vector<Key> keys;
  std::function<void(Session&)> call;
  // A state other than the old and the finished one that the operation shows the user on
  // its way (a category gone before its entries are asked about).
  std::function<bool(const Folder& old, const Folder& finished, const Folder& left)> shownOnTheWay;
  // A text the screen shows only when the operation has done its work.
  std::string doneText;
  // Killed at every step by a test of its own, with checks of its own.
  bool killedElsewhere = false;
  FailureShown shown = FailureShown::kNumberAndText;
  // The keys that take the screen back after a failure's message, when Esc does not.
  std::vector<Key> afterFailure = {};
};

// The case's name in test output.
inline void PrintTo(const WriterCase& writer, std::ostream* out) {
  *out << writer.name;
}

inline std::vector<Key> Keys(std::initializer_list<std::vector<Key>> parts) {
  std::vector<Key> keys;
  for (const auto& part : parts) keys.insert(keys.end(), part.begin(), part.end());
  return keys;
}
inline std::vector<Key> Typed(const std::string& text) {
  return {text.begin(), text.end()};
}
inline std::vector<Key> Downs(int n) {
  return std::vector<Key>(static_cast<std::size_t>(n), keys::kDown);
}

inline void NoPreparation(const std::filesystem::path&) {}

// The writer's keys queued, then its call.
inline void PlayWriter(const WriterCase& writer, Session& session, VirtualConsole& console) {
  for (const Key key : writer.keys) console.PushKey(key);
  writer.call(session);
}

// The permission bits of a file, through a link.
inline unsigned ModeOf(const std::filesystem::path& path) {
  struct stat st {};
  EXPECT_EQ(::stat(path.c_str(), &st), 0) << path;
  return st.st_mode & 07777;
}

// Every file of `left` as `old` or `finished` has it: each file replaced whole or not at all.
inline bool EachFileOldOrNew(const Folder& old, const Folder& finished, const Folder& left) {
  for (const auto& [name, bytes] : left) {
    const auto was = old.find(name);
    const auto now = finished.find(name);
    if ((was == old.end() || was->second != bytes) &&
        (now == finished.end() || now->second != bytes))
      return false;
  }
  return true;
}

// The writers of the year and category files.
inline std::vector<WriterCase> YearWriters() {
  using namespace keys;
  return {
      {"NewEntryScreen", NoPreparation,
       Keys({{kEnter, kEnter},
             Typed("0315"),
             Typed("12"),
             {kEnter},
             Typed("new"),
             {kEnter},
             {kEnter}}),
       [](Session& s) { NewEntry(s); }, nullptr, ""},
      {"EditSave",
       NoPreparation,
       {kUp, kEnter, 'X', kEnter, kF2},
       [](Session& s) {
         int recno = 1;
         EditEntry(s, recno);
       },
       nullptr,
       ""},
      {"DeleteEntry",
       NoPreparation,
       {'y'},
       [](Session& s) { DeleteEntry(s, 5); },
       nullptr,
       "",
       true},
      {"CategoryAdd", NoPreparation, Keys({Typed("Travel"), {kEnter}, Typed("tr"), {kEnter}}),
       [](Session& s) { AddCategory(s); }, nullptr, ""},
      // The name of FO changed, its code kept: no entry is touched.
      {"CategoryEditWithoutEntries", NoPreparation, Keys({{kEnter}, Typed("X"), {kEnter, kEnter}}),
       [](Session& s) { EditCategory(s); }, nullptr, ""},
      {"CategoryRemovalWithoutEntries",
       NoPreparation,
       {kEnter, 'n'},
       [](Session& s) { RemoveCategory(s); },
       nullptr,
       "has been removed"},
      {"CategoryRemovalWithEntries",
       NoPreparation,
       {kEnter, 'y', 'y'},
       [](Session& s) { RemoveCategory(s); },
       [](const Folder& old, const Folder&, const Folder& left) {
         Folder categoryGone = old;
         categoryGone["2026CATS.DAT"].erase(0, CategoryRecord::kSize);
         return left == categoryGone;
       },
       "Done!",
       true},
      {"Recode",
       NoPreparation,
       {kEnter, kEnter, 'z', 'z', kEnter},
       [](Session& s) { EditCategory(s); },
       nullptr,
       "Done!",
       true},
      {"Sort", NoPreparation, {}, [](Session& s) { SortEntries(s); }, nullptr, "DONE!", true},
      // A statement of a new row, one of a new category and one the year has, with the rules
      // file typed over the one offered; the plan browsed, then Y.
      {"StatementImport",
       [](const std::filesystem::path& dir) {
         WriteFile(dir / "stmt.csv",
                   "Date,Description,Amount\n2026-10-01,October salary,1500\n"
                   "2026-02-14,Flowers,-25.00\n2026-03-10,march food,-1.00\n");
         WriteFile(dir / "rules.txt", "salary SA\nflowers FL\n");
         WriteFile(dir / kRememberedRulesFileName, "old.txt\n");
       },
       Keys({Typed("stmt.csv"), {kEnter}, Typed("rules.txt"), {kEnter, kEnter, kEsc, 'y'}}),
       [](Session& s) { StatementImport(s); },
       // The rules file's name is kept before the statement is read.
       [](const Folder& old, const Folder& finished, const Folder& left) {
         Folder remembered = old;
         remembered[kRememberedRulesFileName] = finished.at(kRememberedRulesFileName);
         return left == remembered;
       },
       "", false,
       // The browser tells a failure of its own work file in words.
       FailureShown::kText},
      {"YearCreation",
       NoPreparation,
       {kUp, kEnter, 'y'},
       [](Session& s) { SelectYear(s); },
       // Nothing of the new year is on disk before the yes.
       nullptr,
       // The selection stays up after a failure: back to 2026 and Enter.
       "",
       false,
       FailureShown::kNumberAndText,
       {' ', kDown, kEnter}},
  };
}

// The writers of the other files: settings, exports, reports, notes.
inline std::vector<WriterCase> OtherWriters() {
  using namespace keys;
  return {
      // The currency line set to "#", then Esc.
      {"SetupSave", NoPreparation, Keys({Downs(3), {kEnter}, Typed("#"), {kEnter, kEsc}}),
       [](Session& s) { RunSetup(s); }, nullptr, ""},
      // The pop-up background stepped once, then " Save Colors and EXIT".
      {"ColourSave", NoPreparation, Keys({Downs(7), {kEnter}, Downs(17), {kEnter}}),
       [](Session& s) {
         SettingsRecord record = LoadSettings(s);
         ConfigureColors(s, record);
       },
       nullptr, ""},
      {"Export",
       [](const std::filesystem::path& dir) { WriteFile(dir / kExportFile, "old,line\r\n"); },
       Keys({Typed(kExportFile), {kEnter, ' '}}),
       [](Session& s) { DelimitedExport(s, kSelectionFile, "1", "12"); }, nullptr, "Finished!"},
      {"ExportToANewFile", NoPreparation, Keys({Typed(kExportFile), {kEnter, ' '}}),
       [](Session& s) { DelimitedExport(s, kSelectionFile, "1", "12"); }, nullptr, "Finished!"},
      // The summary report, no note, browsed and left with Esc: it leaves nothing.
      {"Report",
       NoPreparation,
       {'n', kEsc},
       [](Session& s) { CashflowReport(s, kSelectionFile, "1", "12", "S", "temp.$$$"); },
       // The browser's own message, once the report is shown, names the failure in words.
       nullptr,
       "",
       false,
       FailureShown::kText},
      // The same with the report's files in the scratch path the settings name.
      {"ReportInTheScratchPath",
       [](const std::filesystem::path& dir) {
         std::filesystem::create_directory(dir / "scratch");
         SettingsRecord settings = CreateSettingsRecord('A');
         settings.scratchPath = FitText("scratch/", 30);
         WriteFile(dir / kSettingsFileName, EncodeSettings(settings));
       },
       {'n', kEsc},
       [](Session& s) {
         CopySettingsValues(s, LoadSettings(s));
         CashflowReport(s, kSelectionFile, "1", "12", "S", s.book.scratchPath + "temp.$$$");
       },
       nullptr,
       "",
       false,
       FailureShown::kText},
      {"NoteFileCreation",
       NoPreparation,
       {kEsc},
       [](Session& s) {
         std::string name = kNoteFile;
         BrowseTextFile(s, name, 22);
       },
       nullptr,
       "",
       false,
       FailureShown::kText},
      {"TextImport",
       [](const std::filesystem::path& dir) {
         WriteFile(dir / kNoteFile, "2026 notes\r\nold line\r\n");
         WriteFile(dir / "more.txt", "imported one\nimported two\n");
       },
       Keys({Typed("more.txt"), {kEnter}}),
       [](Session& s) {
         std::string name = kNoteFile;
         ImportText(s, name);
       },
       // The import's warning box names a read-only file in words of its own, not the
       // failure's text.
       nullptr, "", false, FailureShown::kNumber},
      // The backup folder of drive B holds older copies of the two year files.
      {"Backup",
       [](const std::filesystem::path& dir) {
         std::filesystem::create_directory(dir / "backup");
         WriteFile(dir / "backup" / "2026LWK.DAT", std::string(58, 'o'));
         WriteFile(dir / "backup" / "2026CATS.DAT", std::string(18, 'o'));
         ::setenv("LEDGERWICK_DRIVE_B", (dir / "backup").c_str(), 1);
       },
       {'b', keys::kEnter},
       [](Session& s) { BackupFiles(s); },
       EachFileOldOrNew,
       "Done!",
       true},
      {"MacroPlay",
       [](const std::filesystem::path& dir) {
         WriteFile(dir / "standard.mcr",
                   "' monthly\r\nRE\r\n-450\r\nrent\r\nSA\r\n1200\r\nsalary\r\n");
       },
       {keys::kEnter, keys::kEnter},
       [](Session& s) { PlayMacro(s, "standard.mcr"); },
       nullptr,
       "",
       true},
  };
}

// A command-line form's standard error as the user reads it, a line a row, the folder's
// path left out so that a line fits the screen where the tests look for the failure.
inline void ShowStandardError(Session& session, const std::string& text) {
  const std::string folder = session.book.files.WorkingDir().string() + "/";
  std::istringstream lines(text);
  int row = 1;
  for (std::string line; std::getline(lines, line); ++row) {
    for (std::size_t at; (at = line.find(folder)) != std::string::npos;)
      line.erase(at, folder.size());
    session.console.Print(row, 1, line.substr(0, 80));
  }
}

// The writers of the budget file: the book's operation as a screen calls it, its failure
// in the shared error box; the budget screen's add and removal; and the command line's
// form, its messages on standard error.
inline std::vector<WriterCase> BudgetWriters() {
  return {
      {"BudgetSet",
       NoPreparation,
       {},
       [](Session& s) {
         try {
           SetBudget(s.book, "FO", Money::FromRaw(-3000000), std::nullopt);
         } catch (const Failure& failure) {
           ShowErrorBox(s, failure);
         }
       },
       nullptr,
       ""},
      // Ins on the budget screen: Food, the first category, 300 a month of expense.
      {"BudgetScreenAdd", NoPreparation,
       Keys({{keys::kIns, keys::kEnter, 'e'},
             Typed("300"),
             {keys::kEnter, keys::kEnter, keys::kEsc}}),
       [](Session& s) { BudgetScreen(s); }, nullptr, ""},
      // Del and yes on the budget screen's first line.
      {"BudgetScreenRemoval",
       [](const std::filesystem::path& dir) {
         BudgetRecord food{"FO", {}};
         food.months.fill(Money::FromRaw(-3000000));
         BudgetRecord salary{"SA", {}};
         salary.months.fill(Money::FromRaw(25000000));
         WriteFile(dir / "2026BUDG.DAT", EncodeBudget(food) + EncodeBudget(salary));
       },
       {keys::kDel, 'y', keys::kEsc},
       [](Session& s) { BudgetScreen(s); },
       nullptr,
       ""},
      {"SetBudgetCommand",
       [](const std::filesystem::path& dir) {
         BudgetRecord salary{"SA", {}};
         salary.months.fill(Money::FromRaw(25000000));
         WriteFile(dir / "2026BUDG.DAT", EncodeBudget(salary));
       },
       {},
       [](Session& s) {
         std::ostringstream out;
         std::ostringstream err;
         RunSetBudgetCommand({"gr", "-250.5", "3", "2026"}, s.book.files, {12, 22, 2026}, out, err);
         ShowStandardError(s, err.str());
       },
       nullptr,
       "",
       false,
       FailureShown::kText},
  };
}

inline std::vector<WriterCase> EveryWriter() {
  std::vector<WriterCase> cases = YearWriters();
  for (WriterCase& writer : OtherWriters()) cases.push_back(std::move(writer));
  for (WriterCase& writer : BudgetWriters()) cases.push_back(std::move(writer));
  return cases;
}

// Each case's folders, fresh from the starting year and the case's own files.
class WriterTest : public ::testing::TestWithParam<WriterCase> {
 protected:
  ~WriterTest() override {
    // The backup case's drive names a folder that goes now.
    ::unsetenv("LEDGERWICK_DRIVE_B");
    std::error_code ignored;
    for (const std::filesystem::path& dir : dirs) std::filesystem::remove_all(dir, ignored);
  }

  std::filesystem::path StartingFolder() {
    dirs.push_back(FreshDirectory());
    WriteStartingYear(dirs.back());
    GetParam().prepare(dirs.back());
    return dirs.back();
  }

  std::vector<std::filesystem::path> dirs;
};

}  // namespace lw
