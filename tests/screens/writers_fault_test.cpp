// A full disk or an I/O error at any create, write, flush, rename or remove of any writer:
// the screen shows the failure's number and text and comes back, the folder is as before
// (or, past the last rename, as after), no scratch file is left and nothing that was not
// done is reported as done.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/failure.h"
#include "support/kill_child.h"
#include "support/writer_cases.h"

namespace lw {
namespace {

namespace fs = std::filesystem;

constexpr int kMostChanges = 500;

// Keeps every screen the user saw: before each key read and each pause.
class SeenScreens : public VirtualConsole {
 public:
  Key ReadKey() override {
    screens.push_back(Dump());
    return VirtualConsole::ReadKey();
  }
  void Pause(int seconds) override {
    screens.push_back(Dump());
    VirtualConsole::Pause(seconds);
  }
  bool Showed(const std::string& text) const {
    for (const std::string& screen : screens) {
      if (screen.find(text) != std::string::npos) return true;
    }
    return Dump().find(text) != std::string::npos;
  }
  std::vector<std::string> screens;
};

struct Outcome {
  bool failed = false;  // the hook's failure was raised
  std::string escaped;  // what came out of the screen, if anything
  bool showedFailure = false;
  bool showedDone = false;
};

// Runs the writer on `dir`, failing its `failAt`-th change (0: none) with `failure`, the
// failure looked for on the screen (0: none expected).
Outcome RunFailing(const WriterCase& writer, const fs::path& dir, int failAt, int failure) {
  SeenScreens console;
  FileSystem files(dir);
  Book book(files);
  Session session(console, book);
  OpenYear(session, console);
  Outcome outcome;
  int changes = 0;
  files.SetFaultHook([&](FileOp op, const fs::path&) {
    if (IsChange(op) && ++changes == failAt) {
      outcome.failed = true;
      throw Failure(failure);
    }
  });
  for (const Key key : writer.keys) console.PushKey(key);
  if (failure != 0) {
    for (const Key key : writer.afterFailure) console.PushKey(key);
    // Whatever else the failure box and the screen after it ask, Esc answers.
    for (int k = 0; k < 8; ++k) console.PushKey(keys::kEsc);
  }
  try {
    writer.call(session);
  } catch (const ScriptExhausted&) {
    outcome.escaped = "the screen asked for more keys than the script holds";
  } catch (const std::exception& error) {
    outcome.escaped = error.what();
  }
  const bool number = console.Showed(" " + std::to_string(failure) + " ");
  const bool text = console.Showed(std::string(FailureText(failure)));
  switch (writer.shown) {
    case FailureShown::kNumberAndText:
      outcome.showedFailure = number && text;
      break;
    case FailureShown::kNumber:
      outcome.showedFailure = number;
      break;
    case FailureShown::kText:
      outcome.showedFailure = text;
      break;
  }
  outcome.showedDone = !writer.doneText.empty() && console.Showed(writer.doneText);
  return outcome;
}

// The names of the files that were there before and that the writer changes.
std::vector<std::string> ChangedFiles(const Folder& old, const Folder& finished) {
  std::vector<std::string> changed;
  for (const auto& [name, bytes] : old) {
    if (finished.at(name) != bytes) changed.push_back(name);
  }
  return changed;
}

class WritersFaultTest : public WriterTest {
 protected:
  // The folder before and after the writer runs with nothing failing.
  void RunUndisturbed(Folder& old, Folder& finished) {
    const fs::path dir = StartingFolder();
    old = ReadFolder(dir);
    ASSERT_EQ(RunFailing(GetParam(), dir, 0, 0).escaped, "");
    finished = ReadFolder(dir);
  }

  // Runs the writer on a fresh folder whose files `readOnly` have no write bits: the refusal
  // is shown, nothing is reported done, and every file stays as it was, its bits too.
  void ExpectRefusedBy(const Folder& old, const Folder& finished,
                       const std::vector<std::string>& readOnly) {
    const WriterCase& writer = GetParam();
    const fs::path dir = StartingFolder();
    for (const std::string& name : readOnly) fs::permissions(dir / name, fs::perms(0444));
    const Outcome outcome = RunFailing(writer, dir, 0, failures::kPathFileAccessError);
    EXPECT_EQ(outcome.escaped, "");
    EXPECT_TRUE(outcome.showedFailure) << "the refusal was not shown";
    EXPECT_FALSE(outcome.showedDone) << "reported done: " << writer.doneText;
    const Folder left = ReadFolder(dir);
    // A backup goes on with the files it may write.
    EXPECT_TRUE(left == old || (writer.shownOnTheWay && writer.shownOnTheWay(old, finished, left)));
    for (const std::string& name : readOnly) {
      EXPECT_EQ(left.at(name), old.at(name)) << name;
      EXPECT_EQ(fs::status(dir / name).permissions(), fs::perms(0444)) << name;
      fs::permissions(dir / name, fs::perms(0600));
    }
  }
};

TEST_P(WritersFaultTest, ShowsTheFailureAndLeavesTheFilesAsTheyWere) {
  const WriterCase& writer = GetParam();
  Folder old;
  Folder finished;
  ASSERT_NO_FATAL_FAILURE(RunUndisturbed(old, finished));

  int points = 0;
  for (const int number : {failures::kDiskFull, failures::kDeviceIoError}) {
    for (int failAt = 1; failAt <= kMostChanges; ++failAt) {
      SCOPED_TRACE("failure " + std::to_string(number) + " at change " + std::to_string(failAt));
      const fs::path dir = StartingFolder();
      const Outcome outcome = RunFailing(writer, dir, failAt, number);
      EXPECT_EQ(outcome.escaped, "");
      const Folder left = ReadFolder(dir);
      if (!outcome.failed) {
        EXPECT_EQ(left, finished);
        break;
      }
      ++points;
      EXPECT_TRUE(outcome.showedFailure) << "the failure was not shown";
      const bool known = left == old || left == finished ||
                         (writer.shownOnTheWay && writer.shownOnTheWay(old, finished, left));
      EXPECT_TRUE(known) << "the files are neither as before nor as after";
      EXPECT_FALSE(outcome.showedDone && left != finished) << "reported done: " << writer.doneText;
      EXPECT_EQ(StrayFiles(left, old, finished), std::vector<std::string>{});
    }
  }
  EXPECT_GT(points, 0) << "the writer wrote nothing";
  std::printf("[ fault points ] %s: %d\n", writer.name.c_str(), points);
}

// The files a writer changes, all or any one of them made read-only, refuse it, even for
// root: the failure is shown and every file stays as it was, its bits too.
TEST_P(WritersFaultTest, ReadOnlyFilesItChangesRefuseItAndStayAsTheyWere) {
  Folder old;
  Folder finished;
  ASSERT_NO_FATAL_FAILURE(RunUndisturbed(old, finished));
  const std::vector<std::string> changed = ChangedFiles(old, finished);
  if (changed.empty()) GTEST_SKIP() << "the writer changes no file that was there before";
  ExpectRefusedBy(old, finished, changed);
  // One of the files it changes together is enough: nothing changes, the files it could
  // write neither (a recode with only the year file locked).
  if (changed.size() < 2) return;
  for (const std::string& name : changed) {
    SCOPED_TRACE(name + " alone read-only");
    ExpectRefusedBy(old, finished, {name});
  }
}

INSTANTIATE_TEST_SUITE_P(Writers, WritersFaultTest, ::testing::ValuesIn(EveryWriter()),
                         [](const auto& param) { return param.param.name; });

}  // namespace
}  // namespace lw
