// The message for a failure that ends the program: which file, what went wrong, what to do.
#include "cli/failure_report.h"

#include <gtest/gtest.h>

#include <cerrno>

namespace lw {
namespace {

TEST(FailureReport, NamesTheFileTheProblemAndWhatToDo) {
  struct Case {
    Failure failure;
    std::string expected;
  };
  const Case cases[] = {
      {Failure(failures::kPathFileAccessError, "/home/ann/books/2026LWK.DAT", EACCES),
       "Ledgerwick: /home/ann/books/2026LWK.DAT: Error 75: Path/File access error (Permission "
       "denied)\n  Check that you may read and write the file and its folder (ls -l, chmod "
       "u+rw).\n"},
      {Failure(failures::kDiskFull, "/b/2026CATS.DAT", ENOSPC),
       "Ledgerwick: /b/2026CATS.DAT: Error 61: Disk full (No space left on device)\n"
       "  Free some space on the disk, then start Ledgerwick again.\n"},
      // Failures of no file keep the number and text alone.
      {Failure(failures::kOverflow), "Ledgerwick: Error 6: Overflow\n"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(DescribeFailure(c.failure), c.expected);
  }
}

}  // namespace
}  // namespace lw
