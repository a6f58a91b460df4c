// The delimited export from F4's questions to the file, against golden files; the
// remembered name; the error box; nothing created when no entry qualifies.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <filesystem>

#include "output/report_text.h"
#include "platform/failure.h"
#include "screens/reports/report_parameters.h"
#include "support/report_golden.h"

namespace lw {
namespace {

// Gives the name a file has on disk, since exports are stored in lower case whatever was typed.
// The unsigned char matters: std::tolower is undefined for negative values.
std::string Lower(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return text;
}

// Drives the export by queuing every key before the screen starts. Unlike the cash-flow fixture's
// RunReport, RunExport does not load the golden data: a test calls Load once and can then export
// several times into the same folder.
class DelimitedExportTest : public GoldenTest {
 protected:
  // F4 through to the export, typing `name` into the name field (after the remembered
  // name, which Enter keeps when nothing is typed), then the closing box's key.
  void RunExport(const Golden& golden, const std::string& name) {
    PushSelectionAndMonths(golden);
    console.PushKey('Y');
    console.Type(name);
    console.PushKey(keys::kEnter);
    console.PushKey(' ');
    ReportParameters(session);
  }

  // Row 12 of the closing or error box as it stood at the last key.
  std::string BoxMessage() const {
    // Column 13 and width 55 are the inside of the box, without the frame characters on either
    // side.
    return Trimmed(Cells(console.RowBefore(console.KeysRead() - 1, 12), 13, 55));
  }
};

class ExportGoldenTest : public DelimitedExportTest,
                         public ::testing::WithParamInterface<const char*> {};

TEST_P(ExportGoldenTest, AppendsTheLinesOfTheSelectionToTheFile) {
  const Golden golden = ReadGolden(GetParam());
  Load(golden);
  const std::string name = golden.Choice("name");
  const std::string onDisk = Lower(name);
  // Placed under the lower-case name, so the export only appends if it finds the file despite the
  // spelling typed.
  if (golden.hasExisting) WriteBytes(dir / onDisk, JoinGoldenLines(golden.existing, "\r\n"));
  RunExport(golden, name);
  EXPECT_EQ(BoxMessage(), "Finished! Import file: " + name);
  EXPECT_EQ(session.lastExportName, name);
  // Without an earlier file and without lines, no empty file may appear. An earlier file with no
  // new lines takes the other branch and must be unchanged.
  if (!golden.hasExisting && golden.output.empty()) {
    EXPECT_FALSE(std::filesystem::exists(dir / onDisk));
  } else {
    EXPECT_EQ(files.ReadWhole(onDisk),
              JoinGoldenLines(golden.existing, "\r\n") + JoinGoldenLines(golden.output, "\r\n"));
  }
  EXPECT_EQ(console.PendingKeys(), 0u);
  EXPECT_TRUE(ScratchFilesLeft().empty());
}

INSTANTIATE_TEST_SUITE_P(Golden, ExportGoldenTest,
                         ::testing::Values("export_amounts.txt", "export_appending.txt",
                                           "export_no_entry.txt", "export_whole_year.txt",
                                           "export_codes_without_category.txt",
                                           "export_chosen_categories.txt"),
                         GoldenCaseName);

// A year whose lines pass many pieces of text: written to a new file as they are made,
// they are the lines an append to an existing file writes, one for each entry.
TEST_F(DelimitedExportTest, ALongExportToANewFileIsTheWholeOfWhatAnAppendWrites) {
  const Golden golden = ReadGolden("export_whole_year.txt");
  Load(golden);
  std::vector<EntryRecord> entries;
  const char* const codes[] = {"FO", "HO", "SA", "GI"};
  for (int k = 0; k < 4000; ++k) {
    // Months 1 to 9 get a leading zero: k = 8 gives "09", k = 9 gives "10".
    const std::string month = (k % 12 < 9 ? "0" : "") + std::to_string(1 + k % 12);
    const std::string note = k % 7 == 0 ? "say \"hi\" \x84" : "entry " + std::to_string(k);
    // Amounts cycle through -24690, -12345, 0, 12345 and 24690 raw, so zero entries are included
    // and, by the line count below, exported too.
    entries.push_back(MakeEntry(month + "-15-26", codes[k % 4], (k % 5 - 2) * 12345, note));
  }
  // After Load, which would otherwise put the golden file's own entries in the year file.
  WriteEntries(entries);
  RunExport(golden, "new.csv");
  WriteBytes(dir / "old.csv", "head\r\n");
  RunExport(golden, "old.csv");
  const std::string written = files.ReadWhole("new.csv");
  // Ensures the text really spans more than four pieces; a shorter one would not test the joins
  // between them.
  EXPECT_GT(written.size(), 4 * TextBlock::kPieceSize);
  EXPECT_EQ("head\r\n" + written, files.ReadWhole("old.csv"));
  EXPECT_EQ(static_cast<std::size_t>(std::count(written.begin(), written.end(), '\n')),
            entries.size());
  // The first entry, k = 0: -24690 raw is -2.469, the year gains its century, the quotes inside
  // the note become blanks, and byte 0x84 of code page 437 comes out as ä.
  EXPECT_TRUE(written.starts_with("\"01-15-2026\",\"FO\",\"-2.469 \",\"say  hi  \u00e4"))
      << written.substr(0, 80);
  EXPECT_TRUE(ScratchFilesLeft().empty());
}

TEST_F(DelimitedExportTest, TheNameTypedLastComesBackAndASecondExportAppends) {
  const Golden golden = ReadGolden("export_amounts.txt");
  Load(golden);
  RunExport(golden, "twice.csv");
  RunExport(golden, "");
  // The last key read is the space for the closing box, so the Enter is one before it.
  const std::size_t nameRead = console.KeysRead() - 2;  // the Enter of the second name
  EXPECT_EQ(Cells(console.RowBefore(nameRead, 18), 3, 27), "Output filename: twice.csv ");
  const std::string once = JoinGoldenLines(golden.output, "\r\n");
  EXPECT_EQ(files.ReadWhole("twice.csv"), once + once);
}

TEST_F(DelimitedExportTest, NoQualifyingEntryCreatesNothingWhateverTheName) {
  const Golden golden = ReadGolden("export_no_entry.txt");
  Load(golden);
  // All but the first of these names fail once there is a line to write, as the failure test
  // shows. Here they finish normally, because the target is not touched without a line.
  for (const std::string name : {"new.csv", "", "missing/out.csv", "COM1:"}) {
    // Otherwise the empty name would mean the one remembered from the previous round.
    session.lastExportName.clear();
    RunExport(golden, name);
    EXPECT_EQ(BoxMessage(), Trimmed("Finished! Import file: " + name)) << name;
  }
  // The two data files alone; a third would be something the export created.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir), {}), 2);
}

struct FailureCase {
  std::string name;
  std::string message;
};

TEST_F(DelimitedExportTest, AFailureShowsTheErrorBoxWithItsNumberAndText) {
  const Golden golden = ReadGolden("export_amounts.txt");
  Load(golden);
  std::filesystem::create_directory(dir / "folder");
  const std::vector<FailureCase> cases = {
      {"", "Error  52 Bad file name or number"},
      {"missing/out.csv", "Error  76 Path not found"},
      {"folder", "Error  75 Path/File access error"},
      {"COM1:", "Error  68 Device unavailable"},
  };
  for (const FailureCase& c : cases) {
    // Needed for the empty name, which reaches the export as empty only when nothing is
    // remembered.
    session.lastExportName.clear();
    RunExport(golden, c.name);
    EXPECT_EQ(BoxMessage(), c.message) << '"' << c.name << '"';
    EXPECT_EQ(console.Fg(12, 30), session.Color(ColorRole::kWarningFg)) << c.name;
  }
  // The two data files and the folder made above, so no failure left a file behind.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir), {}), 3);
  EXPECT_TRUE(std::filesystem::is_empty(dir / "folder"));
}

TEST_F(DelimitedExportTest, AFullDiskShowsTheErrorBox) {
  const Golden golden = ReadGolden("export_amounts.txt");
  Load(golden);
  // A new file is written beside its place first: the write of that fails.
  files.SetFaultHook([](FileOp op, const std::filesystem::path& path) {
    // Fails a write to any path, because the data does not go to full.csv directly.
    if (op == FileOp::kWrite) throw Failure(failures::kDiskFull, path, ENOSPC);
  });
  RunExport(golden, "full.csv");
  EXPECT_EQ(BoxMessage(), "Error  61 Disk full");
  EXPECT_FALSE(std::filesystem::exists(dir / "full.csv"));
}

TEST_F(DelimitedExportTest, APrinterPortNameSendsTheLinesToItsCommand) {
  const Golden golden = ReadGolden("export_amounts.txt");
  Load(golden);
  // The port's command writes here, so the test can compare exactly the bytes it was sent.
  const std::string printed = (dir / "printed").string();
  ::setenv("LEDGERWICK_LPT2", ("cat > '" + printed + "'").c_str(), 1);
  RunExport(golden, "lpt2:");
  ::unsetenv("LEDGERWICK_LPT2");
  EXPECT_EQ(BoxMessage(), "Finished! Import file: lpt2:");
  EXPECT_EQ(files.ReadWhole("printed"), JoinGoldenLines(golden.output, "\r\n"));
  // The port name must not be taken for a file name as well.
  EXPECT_FALSE(std::filesystem::exists(dir / "lpt2:"));
}

}  // namespace
}  // namespace lw
