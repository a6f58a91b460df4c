// Header names in one table, each with the part its column plays and how much it is
// preferred to another column of that part.
#include "statements/statement_columns.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace lw {

namespace {

// The values double as indexes into RoleColumns, so kCount has to stay last: it is the size of
// that array and no part a column can play.
enum class HeaderRole {
  kDate,
  kAmount,
  kDebit,
  kCredit,
  kSign,
  kType,
  kName,
  kText,
  kCurrency,
  kCount
};

// Preferences are compared only between names of one role, so a 3 among the dates says nothing
// against a 1 among the amounts.
struct HeaderName {
  std::string_view name;  // as NormalHeader leaves it
  HeaderRole role;
  int preference;  // of two columns of one part the higher; of equal ones the first
};

// Of two date columns the booking one is the entry's date, the value date only when alone.
constexpr int kBookedDate = 3;
// A file with "Transaction Date" (2) and "Posting Date" (3) is dated by the second, whichever
// column stands first.
constexpr int kPlainDate = 2;
constexpr int kValueDate = 1;
// Of two text columns the one that says what the payment was for.
constexpr int kPurposeText = 3;
constexpr int kNoteText = 2;
constexpr int kKindText = 1;
// For the roles whose names are not ranked: all tie, so the leftmost column wins.
constexpr int kOnly = 1;

using enum HeaderRole;

// Balances ("Balance", "Saldo", "Solde", "Kontostand") are left out on purpose: they are
// never the amount. Names are small letters without accents, no blanks around a slash.
constexpr auto kHeaderNames = std::to_array<HeaderName>({
    {"booking date", kDate, kBookedDate},
    {"posting date", kDate, kBookedDate},
    {"posted date", kDate, kBookedDate},
    {"post date", kDate, kBookedDate},
    {"completed date", kDate, kBookedDate},
    {"buchung", kDate, kBookedDate},
    {"buchungstag", kDate, kBookedDate},
    {"buchungsdatum", kDate, kBookedDate},
    {"boekingsdatum", kDate, kBookedDate},
    {"date comptable", kDate, kBookedDate},
    {"fecha contable", kDate, kBookedDate},
    {"data contabile", kDate, kBookedDate},
    {"data księgowania", kDate, kBookedDate},
    {"bokforingsdag", kDate, kBookedDate},
    {"date", kDate, kPlainDate},
    {"transaction date", kDate, kPlainDate},
    {"datum", kDate, kPlainDate},
    {"date d'operation", kDate, kPlainDate},
    {"date operation", kDate, kPlainDate},
    {"fecha", kDate, kPlainDate},
    {"fecha operacion", kDate, kPlainDate},
    {"data", kDate, kPlainDate},
    {"data operacji", kDate, kPlainDate},
    {"transaktionsdatum", kDate, kPlainDate},
    {"value date", kDate, kValueDate},
    {"started date", kDate, kValueDate},
    {"valuta", kDate, kValueDate},
    {"valutadatum", kDate, kValueDate},
    {"wertstellung", kDate, kValueDate},
    {"date de valeur", kDate, kValueDate},
    {"date valeur", kDate, kValueDate},
    {"fecha valor", kDate, kValueDate},
    {"data valuta", kDate, kValueDate},
    {"data waluty", kDate, kValueDate},
    {"rentedatum", kDate, kValueDate},
    {"valutadag", kDate, kValueDate},

    {"amount", kAmount, kOnly},
    {"transaction amount", kAmount, kOnly},
    {"value", kAmount, kOnly},
    {"betrag", kAmount, kOnly},
    {"umsatz", kAmount, kOnly},
    {"bedrag", kAmount, kOnly},
    {"montant", kAmount, kOnly},
    {"importe", kAmount, kOnly},
    {"importo", kAmount, kOnly},
    {"suma", kAmount, kOnly},
    {"kwota", kAmount, kOnly},
    {"belopp", kAmount, kOnly},

    {"debit", kDebit, kOnly},
    {"debits", kDebit, kOnly},
    {"debit amount", kDebit, kOnly},
    {"withdrawal", kDebit, kOnly},
    {"withdrawals", kDebit, kOnly},
    {"paid out", kDebit, kOnly},
    {"money out", kDebit, kOnly},
    {"soll", kDebit, kOnly},
    {"ausgang", kDebit, kOnly},
    {"ausgehend", kDebit, kOnly},
    {"belastung", kDebit, kOnly},
    {"lastschrift", kDebit, kOnly},
    {"cargo", kDebit, kOnly},
    {"cargos", kDebit, kOnly},
    {"credit", kCredit, kOnly},
    {"credits", kCredit, kOnly},
    {"credit amount", kCredit, kOnly},
    {"deposit", kCredit, kOnly},
    {"deposits", kCredit, kOnly},
    {"paid in", kCredit, kOnly},
    {"money in", kCredit, kOnly},
    {"haben", kCredit, kOnly},
    {"eingang", kCredit, kOnly},
    {"eingehend", kCredit, kOnly},
    {"gutschrift", kCredit, kOnly},
    {"abono", kCredit, kOnly},
    {"abonos", kCredit, kOnly},

    {"d/c", kSign, kOnly},
    {"dr/cr", kSign, kOnly},
    {"cr/dr", kSign, kOnly},
    {"debit/credit", kSign, kOnly},
    {"credit/debit", kSign, kOnly},
    {"credit/debet", kSign, kOnly},
    {"creditdebet", kSign, kOnly},
    {"af bij", kSign, kOnly},
    {"af/bij", kSign, kOnly},
    {"d/k", kSign, kOnly},
    {"s/h", kSign, kOnly},
    {"soll/haben", kSign, kOnly},
    {"cdtdbtind", kSign, kOnly},
    {"credit debit indicator", kSign, kOnly},
    {"type", kType, kOnly},
    {"transaction type", kType, kOnly},
    {"typ", kType, kOnly},
    {"tipo", kType, kOnly},

    {"payee", kName, kOnly},
    {"name", kName, kOnly},
    {"merchant name", kName, kOnly},
    {"partner name", kName, kOnly},
    {"counterparty", kName, kOnly},
    {"beguenstigter/zahlungspflichtiger", kName, kOnly},
    {"begunstigter/zahlungspflichtiger", kName, kOnly},
    {"auftraggeber/empfanger", kName, kOnly},
    {"auftraggeber/begunstigter", kName, kOnly},
    {"empfanger", kName, kOnly},
    {"naam/omschrijving", kName, kOnly},
    {"naam", kName, kOnly},
    {"beneficiaire", kName, kOnly},
    {"beneficiario", kName, kOnly},
    {"nadawca/odbiorca", kName, kOnly},
    {"kontrahent", kName, kOnly},
    {"mottagare", kName, kOnly},

    {"description", kText, kPurposeText},
    {"transaction description", kText, kPurposeText},
    {"narrative", kText, kPurposeText},
    {"libelle", kText, kPurposeText},
    {"verwendungszweck", kText, kPurposeText},
    {"beschreibung", kText, kPurposeText},
    {"mededelingen", kText, kPurposeText},
    {"omschrijving", kText, kPurposeText},
    {"concepto", kText, kPurposeText},
    {"descripcion", kText, kPurposeText},
    {"descrizione", kText, kPurposeText},
    {"causale", kText, kPurposeText},
    {"remittance information", kText, kPurposeText},
    {"opis", kText, kPurposeText},
    {"opis operacji", kText, kPurposeText},
    {"tytuł", kText, kPurposeText},
    {"popis", kText, kPurposeText},
    {"details", kText, kNoteText},
    {"memo", kText, kNoteText},
    {"notes", kText, kNoteText},
    {"remarque", kText, kNoteText},
    {"text", kText, kNoteText},
    {"desc", kText, kNoteText},
    {"reference", kText, kNoteText},
    {"buchungstext", kText, kKindText},
    {"original description", kText, kKindText},

    // Not "valuta": a currency in Dutch and Italian, the value date in German.
    {"currency", kCurrency, kOnly},
    {"currency code", kCurrency, kOnly},
    {"ccy", kCurrency, kOnly},
    {"wahrung", kCurrency, kOnly},
    {"waehrung", kCurrency, kOnly},
    {"devise", kCurrency, kOnly},
    {"moneda", kCurrency, kOnly},
    {"divisa", kCurrency, kOnly},
    {"munt", kCurrency, kOnly},
    {"waluta", kCurrency, kOnly},
    {"mena", kCurrency, kOnly},
});

// The plain letter of each of the Latin-1 letters U+00C0 to U+00FF, blank for the others.
constexpr std::string_view kPlainLetters =
    "aaaaaa ceeeeiiiidnooooo ouuuuy  "
    "aaaaaa ceeeeiiiidnooooo ouuuuy y";

// The plain small letter of the Latin-1 letter written 0xC3 `second` in UTF-8; '\0' for
// one without.
char PlainLetter(char second) {
  // Taken as unsigned, since char may be signed and bytes from 0x80 up would then compare as
  // negative.
  const auto byte = static_cast<unsigned char>(second);
  if (byte < 0x80 || byte > 0xBF) return '\0';
  // The continuation bytes 0x80 to 0xBF stand for U+00C0 to U+00FF in order, so the distance from
  // 0x80 is the index. "ü" is 0xC3 0xBC: 0xBC - 0x80 = 60, the 29th letter of the second row, 'u'.
  const char plain = kPlainLetters[byte - 0x80];
  return plain == ' ' ? '\0' : plain;
}

// The underscore counts as a blank so that "booking_date" compares equal to "booking date".
bool IsBlank(char c) {
  return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '_';
}

// Header names as they are compared: letters folded to small ones without accents (ASCII
// and Latin-1), anything in parentheses or brackets dropped, blanks trimmed, runs of them
// made one and those beside a slash dropped.
std::string NormalHeader(std::string_view name) {
  std::string out;
  // Counts brackets still open, of either kind together. One that is never closed drops the rest
  // of the name.
  int depth = 0;
  for (std::size_t i = 0; i < name.size(); ++i) {
    const auto byte = static_cast<unsigned char>(name[i]);
    // Counted before the byte is looked at, and the closing bracket only after it, so that both
    // brackets are dropped along with what they enclose.
    if (byte == '(' || byte == '[') ++depth;
    if (depth == 0) {
      const std::string_view rest = name.substr(i);
      if (IsBlank(static_cast<char>(byte))) {
        // Nothing is added at the start, after another blank or after a slash. "Date (UTC) time"
        // gives "date time", as the blank before the bracket is still the last character when the
        // one after it comes.
        if (!out.empty() && out.back() != ' ' && out.back() != '/') out += ' ';
      } else if (byte == '/') {
        // Takes back the blank before a slash; the one after it is never added. "Auftraggeber /
        // Empfänger" becomes "auftraggeber/empfanger".
        if (!out.empty() && out.back() == ' ') out.pop_back();
        out += '/';
      } else if (rest.starts_with("\xE2\x80\x99")) {  // a typographic apostrophe
        // The table spells its names with the ASCII apostrophe, so "Date d’opération" is found as
        // "date d'operation". The character has three bytes: two are skipped here, the third by
        // the loop.
        out += '\'';
        i += 2;
      } else if (byte == 0xC3 && rest.size() > 1 && PlainLetter(rest[1]) != '\0') {
        out += PlainLetter(rest[1]);
        // The letter's second byte is used up. Without this it would be copied after the plain
        // letter and the name would match nothing.
        ++i;
      } else {
        // Bytes of other letters pass unchanged, which is why the table holds "księgowania" and
        // "tytuł" with their own letters while "wahrung" stands without its umlaut.
        out += static_cast<char>(byte >= 'A' && byte <= 'Z' ? byte + 32 : byte);
      }
    }
    // A closing bracket without an opening one leaves the depth at 0 and stays in the name as an
    // ordinary character.
    if ((byte == ')' || byte == ']') && depth > 0) --depth;
  }
  // One blank at most can be left at the end, as runs were made one above. It is usual where a
  // bracket ended the name: "Betrag (EUR)" is "betrag " until here.
  if (!out.empty() && out.back() == ' ') out.pop_back();
  return out;
}

// Compares whole names exactly, so `normal` must come from NormalHeader. The pointer is into the
// constant table and stays valid; it is null for an unknown name.
const HeaderName* FindName(std::string_view normal) {
  const auto found =
      std::find_if(kHeaderNames.begin(), kHeaderNames.end(),
                   [normal](const HeaderName& known) { return known.name == normal; });
  return found == kHeaderNames.end() ? nullptr : &*found;
}

bool IsMoney(HeaderRole role) {
  return role == kAmount || role == kDebit || role == kCredit;
}

// A header's name in the table, or a money column's with a currency code after it
// ("Amount EUR").
const HeaderName* KnownName(std::string_view normal) {
  // The whole name goes first: "paid out" also ends in a blank and three letters, and would
  // otherwise be cut to "paid".
  if (const HeaderName* known = FindName(normal)) return known;
  constexpr std::size_t kCodeSize = 4;  // a blank and three letters
  // The size test keeps the index from wrapping below zero and leaves at least one character in
  // front of the code. In "amount eur", 10 - 4 = 6 is the blank, "eur" the code and "amount" the
  // name sought.
  if (normal.size() <= kCodeSize || normal[normal.size() - kCodeSize] != ' ') return nullptr;
  const std::string_view code = normal.substr(normal.size() - kCodeSize + 1);
  // Small letters are enough to test for, as NormalHeader has folded the capitals. The letters are
  // not looked up in any list of currencies.
  if (!std::all_of(code.begin(), code.end(), [](char c) { return c >= 'a' && c <= 'z'; })) {
    return nullptr;
  }
  const HeaderName* known = FindName(normal.substr(0, normal.size() - kCodeSize));
  // Only money columns may carry a code: "date utc" cuts to a known name too, but stays unknown.
  return known != nullptr && IsMoney(known->role) ? known : nullptr;
}

// The column counts from 0 and is kNoColumn until a header of the role is met.
struct RoleColumn {
  int column = kNoColumn;
  int preference = 0;
};

using RoleColumns = std::array<RoleColumn, static_cast<std::size_t>(kCount)>;

// One row of the table read as if it were the header. `fields` keeps the cells as written, for the
// messages, and `names` runs parallel to it, so one index serves both.
struct NamedRow {
  std::vector<std::string> fields;
  std::vector<std::string> names;  // as NormalHeader leaves them
  RoleColumns best;
  bool namesAny = false;
};

// Works on any row, a data row as well, since the header has yet to be found. Each known name
// competes for its role's place in `best`.
NamedRow NameRow(const CsvTable& table, const CsvRow& row) {
  NamedRow named;
  named.fields = table.Fields(row);
  for (std::size_t i = 0; i < named.fields.size(); ++i) {
    named.names.push_back(NormalHeader(named.fields[i]));
    const HeaderName* known = KnownName(named.names.back());
    // An unknown header still has its place in `fields` and `names`, which keeps their indexes
    // equal to the column numbers.
    if (known == nullptr) continue;
    named.namesAny = true;
    RoleColumn& taken = named.best[static_cast<std::size_t>(known->role)];
    // Strictly greater, so of equal preferences the column further left stays. "Valutadatum" (1)
    // followed by "Buchungstag" (3) gives way to it; in the opposite order it changes nothing.
    if (taken.column == kNoColumn || known->preference > taken.preference) {
      taken = {static_cast<int>(i), known->preference};
    }
  }
  return named;
}

int Best(const NamedRow& row, HeaderRole role) {
  return row.best[static_cast<std::size_t>(role)].column;
}

// Turns the best column of each role into the set the rows are read by. A single amount column
// outranks a debit and credit pair, which is then left unset.
StatementColumns ColumnsOf(const NamedRow& row) {
  StatementColumns columns;
  columns.date = Best(row, kDate);
  columns.amount = Best(row, kAmount);
  if (columns.amount == kNoColumn) {
    columns.debit = Best(row, kDebit);
    columns.credit = Best(row, kCredit);
  } else {
    // A sign column matters only beside a single amount. A type column stands in where there is
    // none, and `signByType` records that the sign comes from there.
    columns.sign = Best(row, kSign);
    if (columns.sign == kNoColumn) {
      columns.sign = Best(row, kType);
      columns.signByType = columns.sign != kNoColumn;
    }
  }
  columns.name = Best(row, kName);
  columns.description = Best(row, kText);
  columns.currency = Best(row, kCurrency);
  // A name column alone serves as the description and leaves the name unset. After this an unset
  // description means that the row names neither.
  if (columns.description == kNoColumn) std::swap(columns.description, columns.name);
  return columns;
}

// Debit or credit alone does not make a header: without an amount column both are needed.
bool NamesDateAndAmount(const StatementColumns& columns) {
  return columns.date != kNoColumn && (columns.amount != kNoColumn ||
                                       (columns.debit != kNoColumn && columns.credit != kNoColumn));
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

// Never returns, which lets FindHeader end on a call to it without a value.
[[noreturn]] void RefuseHeader(const NamedRow& row, int line, std::string_view lacking) {
  throw ImportRefusal(line, "the header names no " + std::string(lacking) +
                                " column; the headers found: " + ListHeaders(row.fields) +
                                std::string(kColumnsByNumber));
}

// A column taken whose name another column has too: which one is meant is unknown, so
// both are named.
void RefuseNameTwice(const NamedRow& row, int column, std::string_view what, int line) {
  // A part that the header does not name cannot be doubled, so callers may pass columns that are
  // unset.
  if (column == kNoColumn) return;
  const auto taken = static_cast<std::size_t>(column);
  for (std::size_t i = 0; i < row.names.size(); ++i) {
    // The normalized names are compared: "Amount" and "Amount (EUR)" are both "amount" and are
    // refused, while "Amount EUR" keeps its code and differs from "Amount".
    if (i == taken || row.names[i] != row.names[taken]) continue;
    const std::size_t first = std::min(i, taken);
    const std::size_t second = std::max(i, taken);
    // Columns are given counted from 1, as ColumnsByNumber takes them, so the user can copy them
    // into the option.
    throw ImportRefusal(line, "the header names the " + std::string(what) + " twice: \"" +
                                  row.fields[first] + "\" (column " + std::to_string(first + 1) +
                                  ") and \"" + row.fields[second] + "\" (column " +
                                  std::to_string(second + 1) + ")" + std::string(kColumnsByNumber));
  }
}

// Account, period and balances stand before the header; past these rows none is sought.
constexpr std::size_t kRowsSearched = 50;

// The row a refusal names when no header is found: the first that names a column, else the
// first of the most fields.
std::size_t LikeliestHeader(const CsvTable& table, std::size_t searched) {
  // Row 0 is the answer when nothing better turns up, so the table must hold at least one row.
  std::size_t likeliest = 0;
  for (std::size_t i = 0; i < searched; ++i) {
    if (NameRow(table, table.rows[i]).namesAny) return i;
    // Strictly greater, so the first of several rows of equal length is kept.
    if (table.rows[i].count > table.rows[likeliest].count) likeliest = i;
  }
  return likeliest;
}

}  // namespace

// The fields a row must have for its columns to be read: with the date in column 0, the
// description in 3 and the amount in 5 it is 6. The currency is not counted, so it does not raise
// the number.
std::size_t StatementColumns::FieldsNeeded() const {
  const int last = std::max({date, description, name, amount, debit, credit, sign});
  return static_cast<std::size_t>(last + 1);
}

// The first row that names a date and an amount is the header, and rows before it are passed over.
// That row is final: if it lacks a description or names a taken column twice, the file is refused
// rather than searched further.
StatementHeader FindHeader(const CsvTable& table) {
  const std::size_t searched = std::min(table.rows.size(), kRowsSearched);
  for (std::size_t i = 0; i < searched; ++i) {
    const NamedRow row = NameRow(table, table.rows[i]);
    const StatementColumns columns = ColumnsOf(row);
    if (!NamesDateAndAmount(columns)) continue;
    const int line = table.rows[i].line;
    if (columns.description == kNoColumn) RefuseHeader(row, line, "description");
    const std::pair<int, std::string_view> taken[] = {
        {columns.date, "date"},   {columns.description, "description"},
        {columns.name, "name"},   {columns.amount, "amount"},
        {columns.debit, "debit"}, {columns.credit, "credit"}};
    for (const auto& [column, what] : taken) RefuseNameTwice(row, column, what, line);
    // The index is into `table.rows`, which need not match the row's line in the file.
    return {i, columns};
  }
  const CsvRow& likeliest = table.rows[LikeliestHeader(table, searched)];
  const NamedRow row = NameRow(table, likeliest);
  // This row failed NamesDateAndAmount like the others searched, so if it does name a date, the
  // amount is what it lacks.
  RefuseHeader(row, likeliest.line,
               Best(row, kDate) == kNoColumn ? "date" : "amount (or debit and credit)");
}

// Expects three numbers (date, description, amount) or four (date, description, debit, credit),
// counted from 1; neither is checked here. {1, 3, 5} gives date 0, description 2 and amount 4.
StatementColumns ColumnsByNumber(const std::vector<int>& numbers) {
  StatementColumns columns;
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

}  // namespace lw
