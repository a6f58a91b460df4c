// Text import and its warning box.
#include "screens/tools/text_import.h"

#include <sys/stat.h>

#include <filesystem>

#include "book/blanks.h"
#include "book/records.h"
#include "book/text_file.h"
#include "platform/failure.h"
#include "platform/scratch_names.h"
#include "ui/draw.h"
#include "ui/edit_field.h"

namespace lw {

namespace {

// The cells of the warning box's lines, from the text's column to the border.
constexpr std::size_t kMessageWidth = 46;

std::string AskImportName(Session& session) {
  Console& console = session.console;
  DrawBox(session, Box{8, 10, 14, 58}, BoxFrame::kDouble, RoleColors(session, ColorPairRole::kInfo),
          BoxShadow::kDrop);
  console.Print(9, 12, "Type in the name of a file to import and");
  console.Print(10, 12, "append to the END of *this* file... ");
  console.Print(13, 12, "file name: ");
  std::string name;
  int exitCode = 0;
  EditField(session, FieldMode::kText, name, 13, 23, 33, exitCode);
  return TrimBlanks(name);
}

bool SameFile(const std::filesystem::path& a, const std::filesystem::path& b) {
  std::error_code ec;
  return std::filesystem::equivalent(a, b, ec);
}

// Only a plain file is read: opening a named pipe or a device would wait for a writer that
// may never come. A name that is not there is left for the read to report.
void RefuseAllButAPlainFile(const FileSystem& files, const std::string& importName) {
  if (importName.empty()) return;
  const std::filesystem::path path = files.Resolve(importName);
  struct stat st {};
  if (::stat(path.c_str(), &st) == 0 && !S_ISREG(st.st_mode))
    throw Failure(failures::kBadFileMode, path);
}

// The browsed file is put in place whole with the new lines at its end, so that a kill or
// a full disk part-way leaves it as it was.
void AppendFile(const FileSystem& files, const std::string& importName, const std::string& target) {
  RefuseAllButAPlainFile(files, importName);
  const std::string source = ReadTextFile(files, importName);
  // Copying the browsed file onto its own end is refused: the copy would chase itself.
  if (SameFile(files.Resolve(importName), files.Resolve(target)))
    throw Failure(failures::kFileAlreadyOpen, files.Resolve(target));
  files.CheckWritable(target);
  std::string text = files.Exists(target) ? files.ReadWhole(target) : std::string();
  const std::size_t before = text.size();
  text.reserve(before + source.size() + source.size() / 8 + 2);
  TextLines lines(source);
  std::string_view line;
  while (lines.Next(line)) {
    text.append(line);
    text.append("\r\n");
  }
  if (text.size() > before) files.ReplaceContents(target, scratch_names::kNoteImport, text);
}

bool IsNotFound(int code) {
  return code == failures::kFileNotFound || code == failures::kPathNotFound ||
         code == failures::kBadFileName || code == failures::kBadFileNameOrNumber;
}

void ShowImportFailure(Session& session, int code, const std::string& fileName,
                       const std::string& importName) {
  Console& console = session.console;
  console.Bell();
  DrawBox(session, Box{16, 10, 19, 58}, BoxFrame::kDouble,
          RoleColors(session, ColorPairRole::kWarning), BoxShadow::kDrop);
  console.Print(16, 12, " ( " + std::to_string(code) + " ) ");
  if (code == failures::kPathFileAccessError) {
    console.Print(17, 12, "File : " + fileName);
    console.Print(18, 12, "is read-only! Can't add text to it.");
  } else if (IsNotFound(code)) {
    console.Print(17, 12, "Can't find : " + importName);
    console.Print(18, 12, "Make sure the file exists, try again.");
  } else {
    console.Print(17, 12,
                  FitText(std::string(FailureText(code)) + " : " + importName, kMessageWidth));
    console.Print(18, 12, "Nothing was added; the file is as it was.");
  }
  console.Print(19, 44, " press a key ");
  console.ReadKey();
}

}  // namespace

void ImportText(Session& session, std::string& fileName) {
  const std::string importName = AskImportName(session);
  try {
    AppendFile(session.book.files, importName, UpperCaseFileName(TrimBlanks(fileName)));
  } catch (const Failure& failure) {
    ShowImportFailure(session, failure.Number(), fileName, importName);
  }
}

}  // namespace lw
