// Statement rows: columns, dates and amounts.
#include "statements/bank_statement.h"

#include <algorithm>
#include <array>

#include "book/ascii_digit.h"
#include "statements/bank_amount.h"
#include "statements/bank_csv.h"
#include "statements/statement_dates.h"
#include "statements/statement_text.h"

namespace lw {

namespace {

bool IsBlank(char c) {
  return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

std::string_view TrimmedView(std::string_view text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  return text;
}

std::string Trimmed(std::string_view text) {
  return std::string(TrimmedView(text));
}

// Header names as they are compared: letters folded to small ones (ASCII and the Latin-1
// capitals), anything in parentheses or brackets dropped, blanks around trimmed.
std::string NormalHeader(std::string_view name) {
  std::string out;
  int depth = 0;
  for (std::size_t i = 0; i < name.size(); ++i) {
    const auto byte = static_cast<unsigned char>(name[i]);
    if (byte == '(' || byte == '[') ++depth;
    if (depth == 0) {
      out += static_cast<char>(byte >= 'A' && byte <= 'Z' ? byte + 32 : byte);
      if (byte == 0xC3 && i + 1 < name.size()) {
        const auto next = static_cast<unsigned char>(name[++i]);
        out += static_cast<char>(next >= 0x80 && next <= 0x9E && next != 0x97 ? next + 0x20 : next);
      }
    }
    if ((byte == ')' || byte == ']') && depth > 0) --depth;
  }
  return Trimmed(out);
}

constexpr std::array kDateNames = {
    "date",         "datum",       "booking date", "transaction date",
    "posting date", "posted date", "buchungstag",  "buchungsdatum",
    "value date",   "valuta",      "wertstellung", "fecha"};
constexpr std::array kDescriptionNames = {"description",
                                          "payee",
                                          "memo",
                                          "text",
                                          "details",
                                          "narrative",
                                          "name",
                                          "verwendungszweck",
                                          "buchungstext",
                                          "beschreibung",
                                          "reference",
                                          "empfänger",
                                          "auftraggeber/empfänger",
                                          "beguenstigter/zahlungspflichtiger",
                                          "concepto",
                                          "libellé"};
constexpr std::array kAmountNames = {"amount", "betrag", "value", "umsatz", "importe", "montant"};
constexpr std::array kDebitNames = {"debit",     "debits",     "withdrawal", "withdrawals",
                                    "paid out",  "money out",  "soll",       "ausgang",
                                    "belastung", "lastschrift"};
constexpr std::array kCreditNames = {"credit",   "credits", "deposit", "deposits",  "paid in",
                                     "money in", "haben",   "eingang", "gutschrift"};

template <std::size_t N>
bool NamesOneOf(const std::string& header, const std::array<const char*, N>& names) {
  return std::any_of(names.begin(), names.end(), [&header](std::string_view name) {
    return header == name ||
           (header.starts_with(name) && header.size() > name.size() && header[name.size()] == ' ');
  });
}

constexpr int kNone = -1;

struct Columns {
  int date = kNone;
  int description = kNone;
  int amount = kNone;
  int debit = kNone;
  int credit = kNone;
};

template <std::size_t N>
int FindColumn(const std::vector<std::string>& headers, const std::array<const char*, N>& names) {
  for (std::size_t i = 0; i < headers.size(); ++i) {
    if (NamesOneOf(headers[i], names)) return static_cast<int>(i);
  }
  return kNone;
}

std::string ListHeaders(const std::vector<std::string>& fields) {
  std::string list;
  for (const std::string& field : fields) {
    if (!list.empty()) list += ", ";
    list += '"' + field + '"';
  }
  return list;
}

constexpr std::string_view kColumnsByNumber =
    "\n  Name the columns by number with --columns date,description,amount";

// A column taken whose name another column has too: which one is meant is unknown, so
// both are named.
void RefuseNameTwice(const std::vector<std::string>& fields, const std::vector<std::string>& names,
                     int column, std::string_view what, int line) {
  if (column == kNone) return;
  const auto taken = static_cast<std::size_t>(column);
  for (std::size_t i = taken + 1; i < names.size(); ++i) {
    if (names[i] != names[taken]) continue;
    throw ImportRefusal(line, "the header names the " + std::string(what) + " twice: \"" +
                                  fields[taken] + "\" (column " + std::to_string(taken + 1) +
                                  ") and \"" + fields[i] + "\" (column " + std::to_string(i + 1) +
                                  ")" + std::string(kColumnsByNumber));
  }
}

Columns FindColumnsByName(const CsvTable& table, const CsvRow& header) {
  const std::vector<std::string> fields = table.Fields(header);
  std::vector<std::string> names;
  names.reserve(fields.size());
  for (const std::string& field : fields) names.push_back(NormalHeader(field));
  Columns columns;
  columns.date = FindColumn(names, kDateNames);
  columns.description = FindColumn(names, kDescriptionNames);
  // A header that names a date is no amount, though it begins like one ("Value date").
  std::vector<std::string> moneyNames = names;
  for (std::string& name : moneyNames) {
    if (NamesOneOf(name, kDateNames)) name.clear();
  }
  columns.amount = FindColumn(moneyNames, kAmountNames);
  if (columns.amount == kNone) {
    columns.debit = FindColumn(moneyNames, kDebitNames);
    columns.credit = FindColumn(moneyNames, kCreditNames);
  }
  const bool amountFound =
      columns.amount != kNone || (columns.debit != kNone && columns.credit != kNone);
  if (columns.date == kNone || !amountFound) {
    throw ImportRefusal(header.line,
                        std::string("the header names no ") +
                            (columns.date == kNone ? "date" : "amount (or debit and credit)") +
                            " column; the headers found: " + ListHeaders(fields) +
                            std::string(kColumnsByNumber));
  }
  const std::pair<int, std::string_view> taken[] = {{columns.date, "date"},
                                                    {columns.description, "description"},
                                                    {columns.amount, "amount"},
                                                    {columns.debit, "debit"},
                                                    {columns.credit, "credit"}};
  for (const auto& [column, what] : taken)
    RefuseNameTwice(fields, names, column, what, header.line);
  return columns;
}

Columns ColumnsByNumber(const std::vector<int>& numbers) {
  Columns columns;
  columns.date = numbers[0] - 1;
  columns.description = numbers[1] - 1;
  if (numbers.size() == 3) {
    columns.amount = numbers[2] - 1;
  } else {
    columns.debit = numbers[2] - 1;
    columns.credit = numbers[3] - 1;
  }
  return columns;
}

bool IsEmptyRow(const CsvTable& table, const CsvRow& row) {
  for (std::size_t i = 0; i < row.count; ++i) {
    if (!TrimmedView(table.Field(row, static_cast<int>(i))).empty()) return false;
  }
  return true;
}

// A row without a date that says in one of its fields that it is pending.
bool IsPendingRow(const CsvTable& table, const CsvRow& row) {
  for (std::size_t i = 0; i < row.count; ++i) {
    if (SaysPending(TrimmedView(table.Field(row, static_cast<int>(i))))) return true;
  }
  return false;
}

}  // namespace

Statement ReadStatement(std::string_view bytes, const StatementOptions& options) {
  const std::string text = DecodeStatementText(bytes, options.encoding);
  const char delimiter = FindDelimiter(text);
  CsvTable table = SplitCsvRows(text, delimiter);
  std::vector<CsvRow>& rows = table.rows;
  if (rows.empty()) throw ImportRefusal(0, "the statement holds no rows");

  Columns columns;
  std::size_t firstRow = 0;
  if (options.columns.empty()) {
    columns = FindColumnsByName(table, rows.front());
    firstRow = 1;
  } else {
    columns = ColumnsByNumber(options.columns);
    // A header over numbered columns is the first row whose date does not read.
    DateParts parts;
    firstRow = SplitDate(table.Field(rows.front(), columns.date), parts) ? 0 : 1;
  }
  rows.erase(rows.begin(), rows.begin() + static_cast<std::ptrdiff_t>(firstRow));
  std::erase_if(rows, [&table](const CsvRow& row) { return IsEmptyRow(table, row); });

  std::vector<DateField> dateFields(rows.size());
  for (std::size_t i = 0; i < rows.size(); ++i) {
    dateFields[i] = {rows[i].line, TrimmedView(table.Field(rows[i], columns.date))};
  }
  const std::vector<int> dates = ReadDates(dateFields, options.dateOrder);
  const std::vector<int> amountColumns = columns.amount != kNone
                                             ? std::vector<int>{columns.amount}
                                             : std::vector<int>{columns.debit, columns.credit};
  const char decimalSeparator = FindDecimalSeparator(table, amountColumns, delimiter);

  Statement statement;
  statement.descriptions = table.bytes;
  statement.rows.reserve(rows.size());
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const CsvRow& row = rows[i];
    const int date = dates[i];
    const std::string_view dateText = dateFields[i].text;
    if (date == kPendingDate || (dateText.empty() && IsPendingRow(table, row))) {
      ++statement.pending;
      continue;
    }
    if (date == 0) {
      statement.bad.push_back({row.line, dateText.empty() ? "no date"
                                                          : "the date \"" + std::string(dateText) +
                                                                "\" does not read"});
      continue;
    }
    std::optional<Money> amount;
    std::string_view amountText;
    if (columns.amount != kNone) {
      amountText = TrimmedView(table.Field(row, columns.amount));
      amount = ReadBankAmount(amountText, decimalSeparator);
      if (amountText.empty()) {
        statement.bad.push_back({row.line, "no amount"});
        continue;
      }
    } else {
      bool debitPresent = false;
      bool creditPresent = false;
      const std::string_view debitText = TrimmedView(table.Field(row, columns.debit));
      const std::string_view creditText = TrimmedView(table.Field(row, columns.credit));
      const std::optional<Money> debit =
          ReadOptionalAmount(debitText, decimalSeparator, debitPresent);
      const std::optional<Money> credit =
          ReadOptionalAmount(creditText, decimalSeparator, creditPresent);
      if (!debitPresent && !creditPresent) {
        statement.bad.push_back({row.line, "no amount"});
        continue;
      }
      amountText = debit ? creditText : debitText;
      if (debit && credit) {
        amount = Money::FromRaw(std::abs(credit->raw) - std::abs(debit->raw));
      }
    }
    if (!amount) {
      statement.bad.push_back(
          {row.line, "the amount \"" + std::string(amountText) + "\" does not read"});
      continue;
    }
    // Filled in place: a row built aside would be copied through memory.
    StatementRow& read = statement.rows.emplace_back();
    read.line = row.line;
    read.date = CivilDate{date / 100 % 100, date % 100, date / 10000};
    read.amount = *amount;
    read.description = TrimmedView(table.Field(row, columns.description));
  }
  return statement;
}

}  // namespace lw
