// The read-only forms after a joint change of the year and its categories was killed at
// any step: each prints what it prints once the next start has finished or undone the
// change, never half of it, and none of them touches the folder.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "book/budget_file.h"
#include "book/data_folder.h"
#include "cli/budget_command.h"
#include "cli/export_command.h"
#include "cli/import_command.h"
#include "cli/journal_command.h"
#include "cli/monthly_command.h"
#include "cli/report_command.h"
#include "cli/yearly_command.h"
#include "platform/joint_replacement.h"
#include "support/category_fixture.h"
#include "support/writer_cases.h"

namespace lw {
namespace {

namespace fs = std::filesystem;

// One fixed day for the forms that take a date, so the two outputs compared for a form cannot
// differ because midnight passed between them.
constexpr CivilDate kToday = {12, 22, 2026};
const std::optional<std::string> kYear = "2026";

using Form = std::function<int(FileSystem&, std::ostream&, std::ostream&)>;

struct ReadOnlyForm {
  std::string name;
  Form run;
};

// The statement's path is captured by copy in the dry run: the caller passes a temporary, which is
// gone by the time the forms run.
std::vector<ReadOnlyForm> Forms(const fs::path& statement) {
  return {
      {"summary report",
       [](FileSystem& files, std::ostream& out, std::ostream& err) {
         return RunReportCommand({"S", "1", "12", kYear}, files, kToday, out, err);
       }},
      {"full report",
       [](FileSystem& files, std::ostream& out, std::ostream& err) {
         return RunReportCommand({"F", "1", "12", kYear}, files, kToday, out, err);
       }},
      {"export",
       [](FileSystem& files, std::ostream& out, std::ostream& err) {
         return RunExportCommand({"1", "12", kYear}, files, kToday, out, err);
       }},
      {"journal",
       [](FileSystem& files, std::ostream& out, std::ostream& err) {
         return RunJournalCommand({kYear}, files, kToday, out, err);
       }},
      {"monthly table",
       [](FileSystem& files, std::ostream& out, std::ostream& err) {
         return RunMonthlyCommand({kYear, false}, files, kToday, out, err);
       }},
      {"budget table",
       [](FileSystem& files, std::ostream& out, std::ostream& err) {
         return RunBudgetCommand({kYear, std::nullopt, false}, files, kToday, out, err);
       }},
      {"years side by side",
       [](FileSystem& files, std::ostream& out, std::ostream& err) {
         return RunYearlyCommand({true}, files, out, err);
       }},
      {"import dry run",
       [statement](FileSystem& files, std::ostream& out, std::ostream& err) {
         ImportArguments arguments;
         arguments.file = statement.string();
         arguments.year = kYear;
         // The code the interrupted change brings, so the dry run depends on whether that change
         // counts as done.
         arguments.code = "BK";
         arguments.dryRun = true;
         return RunImportCommand(arguments, files, kToday, out, err);
       }},
  };
}

// What a form gives: its exit status, then standard output and standard error.
std::string Printed(const ReadOnlyForm& form, const fs::path& dir) {
  // A new FileSystem for each run, so nothing from an earlier form or from before the repair is
  // carried over.
  FileSystem files(dir);
  std::ostringstream out;
  std::ostringstream err;
  const int status = form.run(files, out, err);
  // The separator keeps the streams apart, so a text that moves from one to the other counts as a
  // difference.
  return std::to_string(status) + "\n" + out.str() + "--\n" + err.str();
}

class UnfinishedChangeTest : public CategoryTest {
 protected:
  // Writes what stays the same through every round; the year and its categories are kept as bytes,
  // for WriteOldYear to put in place.
  UnfinishedChangeTest() {
    WriteBytes(dir / "PERSONAL.DAT", EncodeSettings(CreateSettingsRecord('A')));
    oldEntries = EncodeEntry(MakeEntry("03-02-26", "FO", -32000, "Coffee")) +
                 EncodeEntry(MakeEntry("03-20-26", "FO", -12000, "Lunch"));
    oldCategories = EncodeCategory(MakeCategory("FO", "Food"));
    // A budget for the code the change brings, so that its actual shows the change.
    BudgetRecord books{"BK", {}};
    books.months.fill(Money::FromRaw(-300000));
    WriteBytes(dir / "2026BUDG.DAT", EncodeBudget(books));
    // The first row matches the entry the change adds, -25.00 being -250000 raw, and the second is
    // new in either state, so the dry run can tell the two states apart.
    WriteBytes(
        dir / "statement.csv",
        "Date,Description,Amount\n2026-04-01,New books,-25.00\n2026-05-01,More books,-10.00\n");
  }

  // Must run before each kill, since the repair at the end of a round may have completed the
  // change.
  void WriteOldYear() {
    WriteBytes(dir / "2026LWK.DAT", oldEntries);
    WriteBytes(dir / "2026CATS.DAT", oldCategories);
  }

  // Entries of a new code and its category, added together as the import adds them; the
  // child kills itself before its `killAt`-th step (0: never). Gives the wait status.
  int ChangeYearKilledAt(int killAt) const {
    // The change runs in a child process because SIGKILL cannot be caught: no destructor or
    // clean-up runs, as in a real kill, and the test itself lives on.
    const pid_t pid = ::fork();
    if (pid == 0) {
      FileSystem childFiles(dir);
      // The counter lives in the hook and goes up before it is compared, so the first step is 1
      // and a killAt of 0 never matches.
      childFiles.SetFaultHook([killAt, step = 0](FileOp, const fs::path&) mutable {
        if (++step == killAt) ::raise(SIGKILL);
      });
      // Both files are given with their whole new contents, the old bytes plus one record, so each
      // is either entirely old or entirely new.
      ReplaceTogether(
          childFiles,
          {{"2026LWK.DAT", "impyear.$$$",
            oldEntries + EncodeEntry(MakeEntry("04-01-26", "BK", -250000, "New books"))},
           {"2026CATS.DAT", "impcats.$$$",
            oldCategories + EncodeCategory(MakeCategory("BK", "Books"))}});
      ::_exit(0);
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    return status;
  }

  std::string oldEntries;
  std::string oldCategories;
};

TEST_F(UnfinishedChangeTest, EveryReadOnlyFormReadsTheFolderAsTheNextStartLeavesIt) {
  const std::vector<ReadOnlyForm> forms = Forms(dir / "statement.csv");
  int killedWithTheJournalInPlace = 0;
  // The loop has no fixed end: it kills one step later each round until killAt exceeds the number
  // of steps and the child exits by itself.
  for (int killAt = 1;; ++killAt) {
    SCOPED_TRACE("killed at step " + std::to_string(killAt));
    WriteOldYear();
    const int status = ChangeYearKilledAt(killAt);
    if (WIFEXITED(status)) break;
    // Any other signal would be a crash of the change and not the planned kill.
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "wait status " << status;
    // Counts the kills that leave the journal behind, the state in which a reader has to work out
    // how the change will end.
    if (files.Exists(kJournalName)) ++killedWithTheJournalInPlace;

    const Folder killed = ReadFolder(dir);
    std::vector<std::string> before;
    before.reserve(forms.size());
    // The forms must print before TakeDataFolder runs, as that call settles the change and with it
    // the folder they read.
    for (const ReadOnlyForm& form : forms) before.push_back(Printed(form, dir));
    EXPECT_EQ(ReadFolder(dir), killed) << "a read-only form changed the folder";
    ASSERT_TRUE(TakeDataFolder(files).has_value());
    for (std::size_t k = 0; k < forms.size(); ++k) {
      SCOPED_TRACE(forms[k].name);
      EXPECT_EQ(before[k], Printed(forms[k], dir));
    }
  }
  // Without this the test could pass although no round ever met a journal.
  EXPECT_GT(killedWithTheJournalInPlace, 1) << "no kill fell between the journal and its end";
}

}  // namespace
}  // namespace lw
