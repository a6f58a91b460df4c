// The delimited export screen: the output name, the run and its closing box.
#include "screens/reports/delimited_export.h"

#include <functional>
#include <optional>

#include "book/records.h"
#include "output/delimited_lines.h"
#include "platform/cp437.h"
#include "platform/failure.h"
#include "platform/printer_port.h"
#include "platform/scratch_names.h"
#include "screens/reports/report_screen.h"
#include "ui/draw.h"
#include "ui/edit_field.h"
#include "ui/error_box.h"

namespace lw {

namespace {

std::string AskOutputName(Session& session) {
  DrawBox(session, Box{17, 1, 19, 60}, BoxFrame::kSingle, RoleColors(session, ColorPairRole::kMain),
          BoxShadow::kNone);
  session.console.Print(18, 3, "Output filename: ");
  std::string name = session.lastExportName;
  int exitCode = 0;
  EditField(session, FieldMode::kText, name, 18, 20, 38, exitCode);
  session.lastExportName = name;
  return name;
}

void ShowFinished(Session& session, const std::string& name) {
  DrawBox(session, Box{11, 12, 14, 68}, BoxFrame::kSingle,
          RoleColors(session, ColorPairRole::kMain), BoxShadow::kDrop);
  std::string message = "Finished! Import file: " + name;
  CenterText(session, 12, message);
  std::string prompt = "(press a key to continue)";
  CenterText(session, 13, prompt);
  session.console.ReadKey();
}

// About the length of an export line, for the text of lines gathered whole.
constexpr std::size_t kLineGuess = 80;

// A name of five characters ending ":" stands for a printer port.
bool IsPortName(const std::string& name) {
  return name.size() == 5 && name.back() == ':';
}

// The lines of a new file go into a scratch file beside it as they are made, and the file
// appears whole or not at all; without a line, nothing is created.
void WriteNewExportFile(const Session& session, const std::string& fileName,
                        const std::function<void(TextBlock&)>& writeLines) {
  const FileSystem& files = session.book.files;
  ScratchFile scratch(files.Resolve(fileName).parent_path() / scratch_names::kExport);
  std::optional<RecordFile> out;
  int next = 1;
  const TextSink sink = [&](std::string_view piece) {
    if (!out) out.emplace(files.CreateEmpty(scratch.Path(), 1));
    out->WriteRecords(next, piece);
    next += static_cast<int>(piece.size());
  };
  TextBlock text(&sink, 0);
  writeLines(text);
  std::move(text).Finish();
  if (!out) return;
  out.reset();
  files.ReplaceWithScratch(scratch, fileName);
}

}  // namespace

void WriteExportText(Session& session, const std::string& name, const std::string& text) {
  if (name.empty()) throw Failure(failures::kBadFileNameOrNumber);
  if (IsPortName(name)) {
    const int port = PrinterPortNumber(name);
    if (port == 0) throw Failure(failures::kDeviceUnavailable, name);
    SendToPrinter(port, text);
    return;
  }
  const std::string fileName = Cp437ToUtf8(name);
  // A new file appears whole or not at all.
  if (!session.book.files.Exists(fileName)) {
    session.book.files.ReplaceContents(fileName, scratch_names::kExport, text);
    return;
  }
  // Without a write bit the file is refused, even where the system would let it be opened.
  session.book.files.CheckWritable(fileName);
  RecordFile out = session.book.files.Open(fileName, 1);
  out.WriteRecords(out.Count() + 1, text);
}

void DelimitedExport(Session& session, const std::string& selectionFileName,
                     const std::string& beginMonth, const std::string& endMonth) {
  try {
    const std::string name = AskOutputName(session);
    const std::string selection =
        ReadRecords(session.book, selectionFileName, CategoryRecord::kSize);
    const RecordBytes records =
        ReadRecordsInPlace(session.book, session.book.year.Entries(), EntryRecord::kSize);
    ShowCreatingReport(session);
    const EntryRecords entries(records);
    const std::vector<CategoryRecord> categories = ReadSelection(selection);
    const UnlistedCodes unlisted = UnlistedCodesOf(session, selectionFileName);
    const MonthRange months{MonthNumber(beginMonth), MonthNumber(endMonth)};
    const ReportActivity activity = ScreenActivity(session);
    const std::string& year = session.book.year.Digits();
    if (!name.empty() && !IsPortName(name) && !session.book.files.Exists(Cp437ToUtf8(name))) {
      WriteNewExportFile(session, Cp437ToUtf8(name), [&](TextBlock& text) {
        WriteDelimitedLines(entries, categories, unlisted, months, session.book.dateOrder, year,
                            activity, text);
      });
    } else {
      TextBlock lines(nullptr, entries.size() * kLineGuess);
      WriteDelimitedLines(entries, categories, unlisted, months, session.book.dateOrder, year,
                          activity, lines);
      const std::string text = std::move(lines).Finish();
      // Nothing is opened, so nothing is created or touched, when no entry qualifies.
      if (!text.empty()) WriteExportText(session, name, text);
    }
    ShowFinished(session, name);
  } catch (const Failure& failure) {
    ShowErrorBox(session, failure);
  }
}

}  // namespace lw
