// The statement's kind from its first bytes: each tagged kind announces itself at the top
// of the file, so only a small head of it is looked at.
#include "statements/statement_format.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "statements/bank_csv.h"
#include "statements/camt_statement.h"
#include "statements/ofx_statement.h"
#include "statements/qif_statement.h"

namespace lw {

namespace {

// Far enough for an XML prolog, comments and the root element's namespaces.
constexpr std::size_t kHeadSize = 4096;

constexpr std::string_view kFormatsTried = "OFX, QFX, QIF, camt.053, CSV";

std::string_view Head(std::string_view bytes) {
  constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
  if (bytes.substr(0, kByteOrderMark.size()) == kByteOrderMark) {
    bytes.remove_prefix(kByteOrderMark.size());
  }
  const std::size_t first = bytes.find_first_not_of(" \t\r\n");
  if (first == std::string_view::npos) return {};
  return bytes.substr(first, kHeadSize);
}

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
  return text.size() >= prefix.size() &&
         std::equal(prefix.begin(), prefix.end(), text.begin(), [](char a, char b) {
           return std::tolower(static_cast<unsigned char>(a)) ==
                  std::tolower(static_cast<unsigned char>(b));
         });
}

bool Holds(std::string_view text, std::string_view part) {
  return text.find(part) != std::string_view::npos;
}

}  // namespace

StatementFormat DetectStatementFormat(std::string_view bytes) {
  const std::string_view head = Head(bytes);
  if (StartsWithNoCase(head, "OFXHEADER:")) return StatementFormat::kOfx;
  if (StartsWithNoCase(head, "!Type:") || StartsWithNoCase(head, "!Account") ||
      StartsWithNoCase(head, "!Option:")) {
    return StatementFormat::kQif;
  }
  if (head.substr(0, 1) == "<") {
    if (Holds(head, "<?OFX") || Holds(head, "<OFX>") || StartsWithNoCase(head, "<OFX")) {
      return StatementFormat::kOfx;
    }
    if (Holds(head, "BkToCstmrStmt") || Holds(head, "BkToCstmrAcctRpt") ||
        Holds(head, "xsd:camt.05")) {
      return StatementFormat::kCamt;
    }
    return StatementFormat::kUnknown;
  }
  // The CSV reader tells binary data and UTF-16 by their line.
  return StatementFormat::kCsv;
}

Statement ReadAnyStatement(std::string_view bytes, const StatementOptions& options) {
  switch (DetectStatementFormat(bytes)) {
    case StatementFormat::kCsv:
      try {
        return ReadStatement(bytes, options);
      } catch (const ImportRefusal& refusal) {
        // Past the header the file was plainly CSV; before it, it may be of no kind at all.
        if (refusal.line > 1) throw;
        throw ImportRefusal(refusal.line, std::string(refusal.what()) +
                                              "\n  It was read as CSV, as it is none of the other "
                                              "kinds (" +
                                              std::string(kFormatsTried) + ")");
      }
    case StatementFormat::kOfx:
      return ReadOfxStatement(bytes, options);
    case StatementFormat::kQif:
      return ReadQifStatement(bytes, options);
    case StatementFormat::kCamt:
      return ReadCamtStatement(bytes, options);
    case StatementFormat::kUnknown:
      break;
  }
  throw ImportRefusal(0, std::string("not a statement of a kind Ledgerwick reads (") +
                             std::string(kFormatsTried) + ")");
}

}  // namespace lw
