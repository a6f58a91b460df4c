// The texts and places of Setup's help boxes.
#include "screens/tools/setup_help.h"

#include <string_view>
#include <vector>

#include "ui/draw.h"

namespace lw {

namespace {

// The rows of the frame, the column its text starts at and the text itself. The left and right
// edges are the same for every box, so ShowSetupHelp supplies them. The lines are views of string
// literals, which stay valid after HelpBoxOf returns.
struct HelpBox {
  int top;
  int bottom;
  int column;
  // One line to a row between the frame's top and bottom, so a box needs bottom - top - 1 of them:
  // rows 17 to 23 leave 18 to 22, five lines.
  std::vector<std::string_view> lines;
};

HelpBox HelpBoxOf(SetupHelp help) {
  switch (help) {
    case SetupHelp::kLinesPerPage:
      return {
          16,
          21,
          10,
          {"Specify the number of lines for your printer to print", "before it starts a new page.",
           "Leave this at (zero) if your printer will handle this", "automaticaly."}};
    case SetupHelp::kPasscode:
      return {6,
              11,
              12,
              {" NOTE: make passcode of numbers 0 through 9 ONLY.    ",
               " Maximum of 4 characters long, no spaces. (ie: 1234) ",
               " NOTE: Set Passcode to <zero> to skip upon start-up. ",
               " If forgotten, delete the file -> PERSONAL.DAT.      "}};
    case SetupHelp::kScratchPath:
      return {17,
              23,
              12,
              {" This program makes extensive use of temporary files.",
               " If you have a RAM drive set up, try using it for    ",
               " handling these Scratch Files. Save wear and tear on ",
               " your hard disk!                                     ",
               " Format: [drive letter]:\\ (ie: D:\\) * See the manual *"}};
    // Leaves the switch for the return below it, so that the function returns a box on every path.
    case SetupHelp::kReminder:
      break;
  }
  return {3,
          8,
          12,
          {" NOTE: Reminder DATE must be in format MM-DD-YYYY    ",
           " (however, only the first two characters (month) are ",
           " used by the program to remind you of things).       ",
           " * See the manual for more information *             "}};
}

}  // namespace

void ShowSetupHelp(Session& session, SetupHelp help) {
  const HelpBox box = HelpBoxOf(help);
  DrawBox(session, Box{box.top, 8, box.bottom, 68}, BoxFrame::kDouble, ColorPair{15, 0},
          BoxShadow::kDrop);
  // The first row inside the frame; the lines follow downwards without wrapping or clipping here.
  int row = box.top + 1;
  for (const std::string_view line : box.lines) session.console.Print(row++, box.column, line);
}

}  // namespace lw
