// The browser's printing.
#include "screens/tools/text_browser_print.h"

#include "book/blanks.h"
#include "book/text_file.h"
#include "platform/failure.h"
#include "platform/printer_port.h"
#include "ui/draw.h"
#include "ui/edit_field.h"
#include "ui/pointer_select.h"

namespace lw {

namespace {

// Turns a text file into one printable string and delivers it to a printer port, a device or the
// end of a file. PrintTextFile settles the destination first, then has PrintoutOf build the whole
// string before SendPrintout opens anything. The destination belongs to the caller and is changed
// in place, so a port picked here is what the FILE field offers next time.
constexpr std::string_view kLineEnd = "\r\n";
constexpr std::string_view kPageBreak = "\f\r\n";
constexpr int kFileRow = 15;

// The destination typed for FILE, starting from the last one of this browsing.
void AskFileName(Session& session, std::string& destination) {
  const int fg = session.Color(ColorRole::kInfoFg);
  const int bg = session.Color(ColorRole::kInfoBg);
  DrawBox(session, Box{17, 5, 19, 60}, BoxFrame::kSingle, ColorPair{fg, bg}, BoxShadow::kNone);
  session.console.Print(18, 7, "Full path and filename: ");
  int exitCode = 0;
  EditField(session, FieldMode::kText, destination, 18, 32, 28, exitCode);
}

}  // namespace

std::string PrintoutOf(std::string_view bytes, int printLinesPerPage) {
  std::string out;
  out.reserve(bytes.size() + bytes.size() / 8 + kPageBreak.size());
  TextLines lines(bytes);
  std::string_view line;
  int count = 0;
  while (lines.Next(line)) {
    out.append(line);
    out.append(kLineEnd);
    if (++count == printLinesPerPage) {
      out.append(kPageBreak);
      count = 0;
    }
  }
  out.append(kPageBreak);
  return out;
}

void SendPrintout(const FileSystem& files, const std::string& destination, std::string_view text) {
  const std::string name = TrimBlanks(destination);
  if (name.empty()) throw Failure(failures::kBadFileNameOrNumber);
  // Ports are tried before the colon test below, which "LPT1:" would also pass.
  if (const int port = PrinterPortNumber(name); port != 0) {
    SendToPrinter(port, text);
    return;
  }
  if (name.size() == 5 && name[4] == ':') {
    RecordFile device = files.CreateEmpty(files.Resolve(name), 1);
    device.WriteRecords(1, text);
    return;
  }
  files.CheckWritable(name);
  RecordFile file = files.Open(name, 1);
  // Records are one byte long and count from 1, so a 200-byte file is continued at record 201.
  file.WriteRecords(static_cast<int>(file.Length()) + 1, text);
}

void PrintTextFile(Session& session, const std::string& fileName, std::string& destination) {
  Console& console = session.console;
  const int fg = session.Color(ColorRole::kInfoFg);
  const int bg = session.Color(ColorRole::kInfoBg);
  DrawBox(session, Box{11, 5, 16, 22}, BoxFrame::kDouble, ColorPair{fg, bg}, BoxShadow::kNone);
  console.Print(12, 9, "LPT1");
  console.Print(13, 9, "LPT2");
  console.Print(14, 9, "LPT3");
  console.Print(kFileRow, 9, "FILE");
  for (;;) {
    const int choice =
        PointerSelect(session, 12, 7, kFileRow, session.Color(ColorRole::kNegative), bg);
    if (choice == select_codes::kLeftOrEsc) return;
    if (choice >= 12 && choice <= 14) {
      // The choice is the screen row: row 13 gives 13 - 11 = 2, "LPT2".
      destination = "LPT" + std::to_string(choice - 11);
      break;
    }
    if (choice == kFileRow) {
      AskFileName(session, destination);
      break;
    }
  }
  const std::string text =
      PrintoutOf(ReadTextFile(session.book.files, fileName), session.book.printLinesPerPage);
  SendPrintout(session.book.files, destination, text);
}

}  // namespace lw
