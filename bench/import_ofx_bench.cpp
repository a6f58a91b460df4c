// An OFX statement of 10,000 transactions imported into a year of 20,000 entries, as
// BM_ImportCsv does with a CSV one, in either form of OFX; and its floor: the statement
// file's bytes read and the year of the import's size replaced plainly.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "book/records.h"
#include "cli/import_command.h"
#include "statement_import.h"

namespace lw {
namespace {

enum class OfxForm { kSgml, kXml };

std::string OfxStatementText(int transactions, OfxForm form) {
  static const char* const kPayees[] = {"SUPERMARKET", "COFFEE BAR", "RENT",   "SALARY",
                                        "GARAGE",      "PHARMACY",   "CINEMA", "BAKERY"};
  const bool xml = form == OfxForm::kXml;
  // A value's end tag in XML; none in SGML.
  const auto value = [xml](const char* tag, const std::string& text) {
    return std::string("<") + tag + ">" + text + (xml ? std::string("</") + tag + ">" : "") + "\n";
  };
  std::string text = xml ? "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                           "<?OFX OFXHEADER=\"200\" VERSION=\"220\" SECURITY=\"NONE\"?>\n"
                         : "OFXHEADER:100\nDATA:OFXSGML\nVERSION:102\nSECURITY:NONE\n"
                           "ENCODING:USASCII\nCHARSET:1252\nCOMPRESSION:NONE\n\n";
  text += "<OFX>\n<BANKMSGSRSV1>\n<STMTTRNRS>\n" + value("TRNUID", "1") + "<STMTRS>\n" +
          value("CURDEF", "USD") + "<BANKTRANLIST>\n";
  for (int i = 0; i < transactions; ++i) {
    const int month = 1 + i % 12;
    const int day = 1 + i % 28;
    const std::string date = "2026" + std::string(month < 10 ? "0" : "") + std::to_string(month) +
                             (day < 10 ? "0" : "") + std::to_string(day) + "120000.000[-5:EST]";
    text += "<STMTTRN>\n" + value("TRNTYPE", i % 8 == 3 ? "CREDIT" : "DEBIT") +
            value("DTPOSTED", date) +
            value("TRNAMT", (i % 8 == 3 ? "" : "-") + std::to_string(1000 + i % 70) + "." +
                                std::to_string(10 + i % 90)) +
            value("FITID", std::to_string(i)) +
            value("NAME", std::string(kPayees[i % 8]) + " &amp; CO " + std::to_string(i)) +
            value("MEMO", "Card purchase") + "</STMTTRN>\n";
  }
  text += "</BANKTRANLIST>\n</STMTRS>\n</STMTTRNRS>\n</BANKMSGSRSV1>\n</OFX>\n";
  return text;
}

void ImportOfx(benchmark::State& state, OfxForm form) {
  RunImportBenchmark(state, "statement.ofx",
                     OfxStatementText(static_cast<int>(state.range(0)), form));
}

void BM_ImportOfx(benchmark::State& state) {
  ImportOfx(state, OfxForm::kSgml);
}
BENCHMARK(BM_ImportOfx)->Arg(10000)->Unit(benchmark::kMillisecond);

void BM_ImportOfxXml(benchmark::State& state) {
  ImportOfx(state, OfxForm::kXml);
}
BENCHMARK(BM_ImportOfxXml)->Arg(10000)->Unit(benchmark::kMillisecond);

// The floor of either form: the statement file read whole, and the year with the
// transactions written whole to a new file, flushed and renamed over the old one.
void PlainOfxFloor(benchmark::State& state, OfxForm form) {
  MaximalYear year({.entries = kImportYearEntries});
  const std::string statement = (year.Directory() / "statement.ofx").string();
  PlaceFile(year, "statement.ofx", OfxStatementText(static_cast<int>(state.range(0)), form));
  const std::string path = (year.Directory() / year.session.book.year.Entries()).string();
  const std::string scratch = year.PlainScratchPath();
  const std::string bytes(
      static_cast<std::size_t>(kImportYearEntries + state.range(0)) * EntryRecord::kSize, ' ');
  for (auto _ : state) {
    std::ifstream in(statement, std::ios::binary);
    std::string read(std::filesystem::file_size(statement), '\0');
    in.read(read.data(), static_cast<std::streamsize>(read.size()));
    benchmark::DoNotOptimize(read.data());
    if (!in || !ReplacePlainly(path, scratch, bytes)) {
      state.SkipWithError("the plain read and replacement failed");
      break;
    }
  }
}

void BM_PlainOfxFloor(benchmark::State& state) {
  PlainOfxFloor(state, OfxForm::kSgml);
}
BENCHMARK(BM_PlainOfxFloor)->Arg(10000)->Unit(benchmark::kMillisecond);

void BM_PlainOfxXmlFloor(benchmark::State& state) {
  PlainOfxFloor(state, OfxForm::kXml);
}
BENCHMARK(BM_PlainOfxXmlFloor)->Arg(10000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace lw
