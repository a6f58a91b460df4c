// A settings file of any bytes: its record decoded and completed, the values the run
// copies out of it, and the record saved and loaded again.
#include <cstdint>
#include <string>
#include <string_view>

#include "book/records.h"
#include "fuzz_support.h"
#include "platform/cp437.h"
#include "platform/virtual_console.h"
#include "screens/main/screen_settings.h"

namespace {

using lw::fuzz::Require;

// Takes the input as a settings file and follows it through decoding, completion, loading, copying
// into the session and saving. The expected bytes are built by laying the start of the input over
// a newly created record, and the completed, loaded and saved records are each compared with them.
// The file must be written before the load, and the save is checked last because it changes that
// file.
constexpr std::size_t kSize = lw::SettingsRecord::kSize;

bool IsBlank(char c) {
  return c == ' ' || c == '\0';
}

void CheckCopies(lw::Session& session, const lw::SettingsRecord& record) {
  lw::CopySettingsValues(session, record);
  Require(session.book.userName == record.userName, "the user name is copied as it stands");
  // An empty path passes both checks below: find() locates an empty string in any text, and
  // front() and back() are not reached.
  const std::string& path = session.book.scratchPath;
  // The path is handed to the file system, so it is the field's text in UTF-8.
  Require(lw::Cp437ToUtf8(record.scratchPath).find(path) != std::string::npos,
          "the scratch path is the field's own text");
  Require(path.empty() || (!IsBlank(path.front()) && !IsBlank(path.back())),
          "the scratch path is trimmed of blanks and zero bytes");
  Require(session.book.dateOrder == record.dateOrder &&
              session.book.currencySymbol == record.currencySymbol,
          "the date order and currency symbol are copied");
  for (std::size_t i = 0; i < session.colors.values.size(); ++i) {
    const int color = session.colors.values[i];
    Require(color >= 0 && color <= lw::ColorLimit(i), "every colour is in its role's range");
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const std::string_view head = bytes.substr(0, kSize);

  std::string zeroFilled(head);
  zeroFilled.resize(kSize, '\0');
  Require(lw::EncodeSettings(lw::DecodeSettings(bytes)) == zeroFilled,
          "a decoded settings record encodes to its bytes, zero bytes after a short one");
  // The date order sits at offset 95, so a file of 95 bytes ends just before it and one of 96
  // includes it.
  Require(lw::LacksDateOrder(bytes) == (bytes.size() <= 95),
          "a record lacks the date order exactly when it ends before it");

  const std::string today = "12-24-2026";
  lw::SettingsRecord created = lw::CreateSettingsRecord('E');
  created.lastUseDate = today;
  std::string completedBytes = lw::EncodeSettings(created);
  Require(completedBytes.size() == kSize, "a new record is 690 bytes");
  // The file's own bytes win and the new record supplies the rest: a file of 100 bytes replaces
  // the first 100 and leaves the remainder as created.
  completedBytes.replace(0, head.size(), head);
  const lw::SettingsRecord completed = lw::CompleteSettings(bytes, 'E', today);
  Require(lw::EncodeSettings(completed) == completedBytes,
          "a short record goes on with the bytes of a new one");

  lw::VirtualConsole console;
  // This must be the same day as `today`, and the session's date order the same 'E' as above,
  // because the loaded record is compared with one completed from those values.
  console.SetToday(lw::CivilDate{12, 24, 2026});
  lw::FileSystem files(lw::fuzz::FuzzFolder());
  lw::Book book(files);
  lw::Session session(console, book);
  session.book.dateOrder = 'E';
  lw::fuzz::WriteFileBytes(lw::fuzz::FuzzFolder() / lw::kSettingsFileName, bytes);
  const lw::SettingsRecord loaded = lw::LoadSettings(session);
  Require(lw::EncodeSettings(loaded) == completedBytes, "the file loads as its completed record");
  CheckCopies(session, loaded);

  lw::SaveSettings(session.book, loaded);
  std::string saved = completedBytes;
  // A file longer than the record keeps its extra bytes, so 10 bytes past the record are still
  // there after the save. A shorter file grows to the full record.
  if (bytes.size() > kSize) saved += bytes.substr(kSize);
  Require(files.ReadWhole(lw::kSettingsFileName) == saved,
          "a saved record is written whole, the bytes after it kept");
  return 0;
}
