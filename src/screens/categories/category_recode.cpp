// The entries of one category in the year file, given a new code or removed, with the
// counts and messages shown on the way.
#include "screens/categories/category_recode.h"

#include <optional>
#include <string>
#include <utility>

#include "book/category_entries.h"
#include "book/number_text.h"
#include "book/records.h"
#include "platform/failure.h"
#include "ui/error_box.h"

namespace lw {
namespace {

// Changes or deletes the year file's entries of one category and reports progress in the
// right-hand panel. Both operations read the matching entries first, show how many there are,
// write, and then confirm with a bell and a pause. Entries are found by code alone; names serve
// only the messages. A Failure on the way ends in an error box.
constexpr int kMessageColumn = 62;
constexpr int kPauseSeconds = 2;

// Takes two rows, `row` and the one below. The pause gives time to read the message before the
// caller draws over it.
void ShowNotFound(Session& session, int row, const std::string& name, const std::string& code) {
  session.console.Print(row, kMessageColumn, code + " " + name);
  session.console.Print(row + 1, kMessageColumn, "not found...");
  session.console.Pause(kPauseSeconds);
}

void ShowDone(Session& session, int row) {
  session.console.Print(row, kMessageColumn, "Done!");
  session.console.Bell();
  session.console.Pause(kPauseSeconds);
}

}  // namespace

bool RecodeEntries(Session& session, const std::string& oldName, const std::string& oldCode,
                   const std::string& /*newName*/, const std::string& newCode,
                   const std::optional<std::string>& newCategoryFile) {
  try {
    CodedEntries entries = ReadCodedEntries(session.book, oldCode);
    if (entries.count == 0) {
      // Copied now because `entries` is moved away by the write, and the message still needs the
      // code.
      const std::string code = entries.code;
      // Written even with no entries to change, since a new category file may have come along and
      // must still be put in place.
      WriteRecodedEntries(session.book, std::move(entries), newCode, newCategoryFile);
      ShowNotFound(session, 13, FitText(oldName, 16), code);
      return true;
    }
    session.console.Print(13, kMessageColumn, PrintedNumber(entries.count));
    session.console.Print(14, kMessageColumn, "entries found...");
    session.console.Print(16, kMessageColumn, "Please wait...");
    // The count was printed before this point, as `entries` must not be used after the move.
    WriteRecodedEntries(session.book, std::move(entries), newCode, newCategoryFile);
    ShowDone(session, 18);
    return true;
  } catch (const Failure& failure) {
    ShowErrorBox(session, failure);
    // Tells EditCategory not to report the recode as done.
    return false;
  }
}

void RemoveCategoryEntries(Session& session, const std::string& name, const std::string& code) {
  try {
    const CodedEntries entries = ReadCodedEntries(session.book, code);
    if (entries.count == 0) {
      ShowNotFound(session, 18, name, entries.code);
      // With no match the year file is left as it is; there is no category file to write along
      // with it here.
      return;
    }
    session.console.Print(18, kMessageColumn, PrintedNumber(entries.count));
    session.console.Print(19, kMessageColumn, "entries found");
    session.console.Print(20, kMessageColumn, "Please wait...");
    WriteWithoutCodedEntries(session.book, entries);
    ShowDone(session, 22);
  } catch (const Failure& failure) {
    ShowErrorBox(session, failure);
  }
}

}  // namespace lw
