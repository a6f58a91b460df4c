// Statement rows: dates, amounts and their signs, the rows that are none passed over.
#include "statements/bank_statement.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string>

#include "book/ascii_digit.h"
#include "book/blanks.h"
#include "statements/bank_amount.h"
#include "statements/bank_csv.h"
#include "statements/debit_credit_marks.h"
#include "statements/joined_notes.h"
#include "statements/line_ends.h"
#include "statements/statement_columns.h"
#include "statements/statement_dates.h"
#include "statements/statement_layout.h"
#include "statements/statement_text.h"

namespace lw {

namespace {

// Such a row is only delimiters and blanks, as ";;;" is: the CSV reader leaves out lines without
// fields but keeps these, and they would otherwise be listed as rows with no date.
bool IsEmptyRow(const CsvTable& table, const CsvRow& row) {
  for (std::size_t i = 0; i < row.count; ++i) {
    if (!TrimWhiteSpace(table.Field(row, static_cast<int>(i))).empty()) return false;
  }
  return true;
}

// A row without a date that says in one of its fields that it is pending.
bool IsPendingRow(const CsvTable& table, const CsvRow& row) {
  // Every column is searched, not just those the statement is read from, as the status may stand
  // in one that was not chosen.
  for (std::size_t i = 0; i < row.count; ++i) {
    if (SaysPending(TrimWhiteSpace(table.Field(row, static_cast<int>(i))))) return true;
  }
  return false;
}

// A mark's amount: out below zero, in above, whatever sign it was written with; unchanged
// without a mark.
Money Marked(Money amount, DebitCreditMark mark) {
  if (mark == DebitCreditMark::kNone) return amount;
  // The size is taken first, so that a mark never turns a sign twice: "-12,50" beside a debit mark
  // stays 12.50 out, and beside a credit mark becomes 12.50 in.
  const std::int64_t size = std::abs(amount.raw);
  return Money::FromRaw(mark == DebitCreditMark::kDebit ? -size : size);
}

// One cash book keeps one currency: rows in two would add up to nothing meaningful.
void CheckOneCurrency(const CsvTable& table, const std::vector<CsvRow>& rows, int column) {
  // The first code that is not blank is what the rest are held to; the view stays good because the
  // table's bytes do not change here.
  std::string_view first;
  int firstLine = 0;
  for (const CsvRow& row : rows) {
    const std::string_view code = TrimWhiteSpace(table.Field(row, column));
    // A row that names no currency is taken to be in the one of the others.
    if (code.empty()) continue;
    if (first.empty()) {
      first = code;
      firstLine = row.line;
    } else if (!std::equal(code.begin(), code.end(), first.begin(), first.end(),
                           [](char a, char b) {
                             // Case is ignored, so "EUR" and "eur" are one currency. The casts
                             // matter: tolower is undefined for the negative values that UTF-8
                             // bytes above 127 have where char is signed.
                             return std::tolower(static_cast<unsigned char>(a)) ==
                                    std::tolower(static_cast<unsigned char>(b));
                           })) {
      throw ImportRefusal(row.line, "the currency \"" + std::string(code) + "\" is not the \"" +
                                        std::string(first) + "\" of line " +
                                        std::to_string(firstLine) +
                                        "; a cash book keeps one currency, so import the rows "
                                        "of each currency into a book of its own");
    }
  }
}

}  // namespace

// What holds for the whole file is settled first (delimiter, columns, currency, date order,
// decimal separator), and a failure there throws. Only then is each row read by itself, where a
// failure adds one entry to `bad` and the loop goes on.
Statement ReadStatement(std::string_view bytes, const StatementOptions& options) {
  std::string text = DecodeStatementText(bytes, options.encoding);
  // Must come before the delimiter is sought and the rows are split, since both know a line end
  // only as '\n'.
  UnifyLineEnds(text);
  const char delimiter = FindDelimiter(text);
  CsvTable table = SplitCsvRows(text, delimiter);
  std::vector<CsvRow>& rows = table.rows;
  if (rows.empty()) throw ImportRefusal(0, "the statement holds no rows");

  Statement statement;
  StatementColumns columns;
  std::size_t firstRow = 0;
  if (options.columns.empty()) {
    const StatementHeader header = FindHeader(table);
    columns = header.columns;
    // The header and any preamble above it are dropped together below.
    firstRow = header.row + 1;
    statement.headerLine = rows[header.row].line;
  } else {
    columns = ColumnsByNumber(options.columns);
    // A header over numbered columns is the first row whose date does not read.
    DateParts parts;
    firstRow = SplitDate(table.Field(rows.front(), columns.date), parts) ? 0 : 1;
  }
  // Taken before the erase, while the header's row is still there; its date cell is a view into
  // the table's bytes, which erasing rows leaves alone. Empty when there is no header.
  const RowLayout layout{columns.date, columns.FieldsNeeded(),
                         firstRow == 0
                             ? std::string_view()
                             : TrimWhiteSpace(table.Field(rows[firstRow - 1], columns.date))};
  // Only the row entries go. Fields and bytes stay where they are, so the `first` of each
  // remaining row still points at its own fields and its line number still holds.
  rows.erase(rows.begin(), rows.begin() + static_cast<std::ptrdiff_t>(firstRow));
  std::erase_if(rows, [&table](const CsvRow& row) { return IsEmptyRow(table, row); });
  // Counted before the layout, which would take a row without a date for a total.
  std::erase_if(rows, [&table, &columns, &statement](const CsvRow& row) {
    const std::string_view date = TrimWhiteSpace(table.Field(row, columns.date));
    // A row with a date is not searched beyond its date field, so a booked payment whose
    // description merely speaks of something pending is kept.
    const bool pending = SaysPending(date) || (date.empty() && IsPendingRow(table, row));
    statement.pending += pending ? 1 : 0;
    return pending;
  });
  statement.passedOver = PassOverNonRows(table, rows, layout);
  // A type column counts as the sign only if it holds nothing but marks; otherwise it is let go
  // and the amounts keep the signs they were written with.
  if (columns.signByType && !HoldsOnlyMarks(table, rows, columns.sign)) columns.sign = kNoColumn;
  if (columns.currency != kNoColumn) CheckOneCurrency(table, rows, columns.currency);

  // From here on `rows` must not change: the dates, and the joined notes if any, are matched to it
  // by index.
  std::vector<DateField> dateFields(rows.size());
  for (std::size_t i = 0; i < rows.size(); ++i) {
    dateFields[i] = {rows[i].line, TrimWhiteSpace(table.Field(rows[i], columns.date))};
  }
  const std::vector<int> dates = ReadDates(dateFields, options.dateOrder);
  const std::vector<int> amountColumns = columns.amount != kNoColumn
                                             ? std::vector<int>{columns.amount}
                                             : std::vector<int>{columns.debit, columns.credit};
  // `rows` is the table's own list, so the header and the pending rows dropped above have no say
  // in this.
  const char decimalSeparator = FindDecimalSeparator(table, amountColumns, delimiter);
  const bool joined = columns.name != kNoColumn;
  const JoinedNotes notes =
      joined ? JoinNotes(table, rows, columns.name, columns.description) : JoinedNotes{};

  // The descriptions are views into this buffer, so the statement shares its ownership; the table
  // and the notes end with this function.
  statement.descriptions = joined ? notes.bytes : table.bytes;
  statement.rows.reserve(rows.size());
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const CsvRow& row = rows[i];
    const int date = dates[i];
    const std::string_view dateText = dateFields[i].text;
    // Zero stands for a date that could not be read.
    if (date == 0) {
      statement.bad.push_back({row.line, dateText.empty() ? "no date"
                                                          : "the date \"" + std::string(dateText) +
                                                                "\" does not read"});
      continue;
    }
    std::optional<Money> amount;
    std::string_view amountText;
    if (columns.amount != kNoColumn) {
      amountText = TrimWhiteSpace(table.Field(row, columns.amount));
      amount = ReadBankAmount(amountText, decimalSeparator);
      if (amountText.empty()) {
        statement.bad.push_back({row.line, "no amount"});
        continue;
      }
    } else {
      bool debitPresent = false;
      bool creditPresent = false;
      const std::string_view debitText = TrimWhiteSpace(table.Field(row, columns.debit));
      const std::string_view creditText = TrimWhiteSpace(table.Field(row, columns.credit));
      const std::optional<Money> debit =
          ReadOptionalAmount(debitText, decimalSeparator, debitPresent);
      const std::optional<Money> credit =
          ReadOptionalAmount(creditText, decimalSeparator, creditPresent);
      if (!debitPresent && !creditPresent) {
        statement.bad.push_back({row.line, "no amount"});
        continue;
      }
      // Only used when one of the two fails to read: the debit's text if that failed, else the
      // credit's.
      amountText = debit ? creditText : debitText;
      if (debit && credit) {
        // A blank side reads as zero, and signs within the columns are ignored: a debit of 12.50
        // or -12.50 with a blank credit gives -12.50, while a credit of 100 beside a debit of 30
        // gives 70.
        amount = Money::FromRaw(std::abs(credit->raw) - std::abs(debit->raw));
      }
    }
    if (!amount) {
      statement.bad.push_back(
          {row.line, "the amount \"" + std::string(amountText) + "\" does not read"});
      continue;
    }
    if (columns.sign != kNoColumn) {
      const std::string_view markText = TrimWhiteSpace(table.Field(row, columns.sign));
      const DebitCreditMark mark = ReadDebitCreditMark(markText);
      // A column meant for marks must have one in every row, since the direction would be unknown
      // without it. In a type column a row without a mark passes, and Marked leaves its amount as
      // written.
      if (mark == DebitCreditMark::kNone && !columns.signByType) {
        statement.bad.push_back({row.line, markText.empty()
                                               ? "no debit or credit mark"
                                               : "the mark \"" + std::string(markText) +
                                                     "\" is neither debit nor credit"});
        continue;
      }
      amount = Marked(*amount, mark);
    }
    // Filled in place: a row built aside would be copied through memory.
    StatementRow& read = statement.rows.emplace_back();
    read.line = row.line;
    // Dates come packed as year, month and day digits: 20260304 gives month 3, day 4, year 2026,
    // the order CivilDate takes them in.
    read.date = CivilDate{date / 100 % 100, date % 100, date / 10000};
    // Turned last, after marks and debit or credit columns have set the sign, so the option
    // reverses the final direction however it was found.
    read.amount = options.negate ? Money::FromRaw(-amount->raw) : *amount;
    // The note is asked for by the index in `rows`, not in `statement.rows`, which falls behind as
    // soon as one row is bad.
    read.description =
        joined ? notes.Note(i) : TrimWhiteSpace(table.Field(row, columns.description));
  }
  return statement;
}

}  // namespace lw
