// Text import and its warning box.
#include "utilities/text_import.h"

#include <filesystem>

#include "iface10/blanks.h"
#include "iface10/draw.h"
#include "iface10/edit_field.h"
#include "platform/failure.h"
#include "utilities/text_file.h"

namespace lw {

namespace {

// Asks for a file name and appends that file's lines to the current file, ending each with CR LF.
// ImportText passes the name typed in the box to AppendFile, which reads the source, tests the
// target and then writes all the text at once. A Failure thrown on the way comes back to
// ImportText, which shows it in the warning box and waits for a key.
std::string AskImportName(Session& session) {
  Console& console = session.console;
  DrawBox(session, 8, 10, 14, 58, 0, 2, session.Color(ColorRole::kInfoFg),
          session.Color(ColorRole::kInfoBg), 1);
  console.Print(9, 12, "Type in the name of a file to import and");
  console.Print(10, 12, "append to the END of *this* file... ");
  console.Print(13, 12, "file name: ");
  std::string name;
  int exitCode = 0;
  EditField(session, 0, name, 13, 23, 33, exitCode);
  return TrimBlanks(name);
}

// Compares the files themselves, so two spellings of one path match. With the error_code overload
// a path that can't be examined gives false instead of an exception.
bool SameFile(const std::filesystem::path& a, const std::filesystem::path& b) {
  std::error_code ec;
  return std::filesystem::equivalent(a, b, ec);
}

void AppendFile(const FileSystem& files, const std::string& importName, const std::string& target) {
  const std::string source = ReadTextFile(files, importName);
  // Copying the browsed file onto its own end is refused: the copy would chase itself.
  if (SameFile(files.Resolve(importName), files.Resolve(target)))
    throw Failure(failures::kFileAlreadyOpen, files.Resolve(target));
  files.CheckWritable(target);
  RecordFile out = files.Open(target, 1);
  std::string text;
  // Room for longer line ends: 800 bytes with LF ends gain one byte a line, so the spare 100 cover
  // 100 lines. The 2 is for a last line without an end.
  text.reserve(source.size() + source.size() / 8 + 2);
  TextLines lines(source);
  std::string_view line;
  while (lines.Next(line)) {
    text.append(line);
    text.append("\r\n");
  }
  // Records are one byte long and numbered from 1, so a target of 100 bytes is written from record
  // 101.
  if (!text.empty()) out.WriteRecords(static_cast<int>(out.Length()) + 1, text);
}

void ShowImportFailure(Session& session, int code, const std::string& fileName,
                       const std::string& importName) {
  Console& console = session.console;
  console.Bell();
  DrawBox(session, 16, 10, 19, 58, 0, 2, session.Color(ColorRole::kWarningFg),
          session.Color(ColorRole::kWarningBg), 1);
  console.Print(16, 12, " ( " + std::to_string(code) + " ) ");
  if (code == failures::kPathFileAccessError) {
    console.Print(17, 12, "File : " + fileName);
    console.Print(18, 12, "is read-only! Can't add text to it.");
  } else {
    console.Print(17, 12, "Can't find : " + importName);
    console.Print(18, 12, "Make sure the file exists, try again.");
  }
  console.Print(19, 44, " press a key ");
  console.ReadKey();
}

}  // namespace

void ImportText(Session& session, std::string& fileName) {
  const std::string importName = AskImportName(session);
  try {
    AppendFile(session.files, importName, UpperCaseFileName(TrimBlanks(fileName)));
  } catch (const Failure& failure) {
    ShowImportFailure(session, failure.Number(), fileName, importName);
  }
}

}  // namespace lw
