// Statements in the shapes banks write them, a row of the table each: their header names,
// sign columns, preambles and totals, delimiters, quoting and line ends, against the
// dates, signed amounts and notes of their rows.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "statements/bank_csv.h"
#include "statements/bank_statement.h"

namespace lw {
namespace {

struct CsvShape {
  const char* name;
  std::string text;
  std::vector<std::string> rows;  // "LINE YYYY-MM-DD AMOUNT NOTE"
  int headerLine = 1;
  std::vector<int> passedOver{};
  std::vector<int> badLines{};
  bool negate = false;
};

std::string Two(int number) {
  return (number < 10 ? "0" : "") + std::to_string(number);
}

std::string Describe(const StatementRow& row) {
  const std::int64_t cents = row.amount.raw / 100;
  const std::string amount = (cents < 0 ? "-" : "") + std::to_string(std::abs(cents) / 100) + "." +
                             Two(static_cast<int>(std::abs(cents) % 100));
  return std::to_string(row.line) + " " + std::to_string(row.date.year) + "-" +
         Two(row.date.month) + "-" + Two(row.date.day) + " " + amount + " " +
         std::string(row.description);
}

const std::vector<CsvShape>& Shapes() {
  static const std::vector<CsvShape> shapes = {
      {"UsBankPostingDate",
       "Posting Date,Description,Amount\n"
       "07/01/2023,STARBUCKS #123,-4.50\n"
       "07/15/2023,PAYROLL ACME INC,2500.00\n",
       {"2 2023-07-01 -4.50 STARBUCKS #123", "3 2023-07-15 2500.00 PAYROLL ACME INC"}},
      // The type holds no marks and the pair signs the amounts; the balance is no amount.
      {"UkPaidInPaidOut",
       "Date,Type,Description,Paid out,Paid in,Balance\n"
       "03/07/2023,DEB,TESCO STORES,12.30,,987.70\n"
       "14/07/2023,BGC,SALARY,,1500.00,2487.70\n",
       {"2 2023-07-03 -12.30 TESCO STORES", "3 2023-07-14 1500.00 SALARY"}},
      // The completed date, not the started one; a type of no marks leaves the signs.
      {"RevolutCompletedDate",
       "Type,Product,Started Date,Completed Date,Description,Amount,Fee,Currency,State,Balance\n"
       "CARD_PAYMENT,Current,2023-06-30 21:14:03,2023-07-01 09:02:11,Tesco,-12.40,0.00,GBP,"
       "COMPLETED,87.60\n"
       "TOPUP,Current,2023-07-02 10:00:00,2023-07-02 10:00:05,Top-Up by *1234,100.00,0.00,GBP,"
       "COMPLETED,187.60\n",
       {"2 2023-07-01 -12.40 Tesco", "3 2023-07-02 100.00 Top-Up by *1234"}},
      // The booking day before the value date that comes first; the payee, then the purpose.
      {"SparkasseSemicolonsQuoted",
       "\"Auftragskonto\";\"Buchungstag\";\"Valutadatum\";\"Buchungstext\";\"Verwendungszweck\";"
       "\"Beguenstigter/Zahlungspflichtiger\";\"Betrag\";\"Waehrung\"\n"
       "\"DE12\";\"03.07.23\";\"01.07.23\";\"KARTENZAHLUNG\";\"EC 123456 03.07\";"
       "\"REWE Markt GmbH\";\"-23,45\";\"EUR\"\n"
       "\"DE12\";\"14.07.23\";\"14.07.23\";\"GUTSCHRIFT\";\"Gehalt Juli\";\"ACME GmbH\";"
       "\"2.345,00\";\"EUR\"\n",
       {"2 2023-07-03 -23.45 REWE Markt GmbH EC 123456 03.07",
        "3 2023-07-14 2345.00 ACME GmbH Gehalt Juli"}},
      {"IngAfBij",
       "Datum;Naam / Omschrijving;Rekening;Tegenrekening;Code;Af Bij;Bedrag (EUR);Mutatiesoort;"
       "Mededelingen\n"
       "01-07-2023;Albert Heijn 1403;NL01INGB0001;;BA;Af;12,34;Betaalautomaat;Pasvolgnr 003\n"
       "25-07-2023;Werkgever BV;NL01INGB0001;NL99RABO0123;OV;Bij;2.100,00;Overschrijving;"
       "Salaris juli\n"
       "26-07-2023;Werkgever BV;NL01INGB0001;NL99RABO0123;OV;Bij;5,00;Overschrijving;"
       "Werkgever BV\n",
       {"2 2023-07-01 -12.34 Albert Heijn 1403 Pasvolgnr 003",
        "3 2023-07-25 2100.00 Werkgever BV Salaris juli", "4 2023-07-26 5.00 Werkgever BV"}},
      // The operation's date over the value date; accents and case do not count.
      {"FrenchDebitCredit",
       "Date d\xE2\x80\x99op\xC3\xA9ration;DATE DE VALEUR;LIBELL\xC3\x89;D\xC3\xA9"
       "bit;"
       "Cr\xC3\xA9"
       "dit\n"
       "03/07/2023;05/07/2023;CB CARREFOUR 02/07;45,10;\n"
       "17/07/2023;18/07/2023;VIR SALAIRE;;1 850,00\n",
       {"2 2023-07-03 -45.10 CB CARREFOUR 02/07", "3 2023-07-17 1850.00 VIR SALAIRE"}},
      {"SpanishFechaValor",
       "Fecha;Fecha valor;Concepto;Importe;Saldo\n"
       "03/07/2023;04/07/2023;COMPRA MERCADONA;-32,15;1.234,56\n"
       "20/07/2023;21/07/2023;NOMINA JULIO;1.900,00;3.134,56\n",
       {"2 2023-07-03 -32.15 COMPRA MERCADONA", "3 2023-07-20 1900.00 NOMINA JULIO"}},
      // More commas than semicolons on a line of text: the delimiter splits all lines alike.
      {"SemicolonsWithCommasInTheText",
       "Datum;Omschrijving;Bedrag\n"
       "15.07.2023;Rent, July, flat 3, Main St, Town;-850,00\n"
       "16.07.2023;Gas;-20,00\n",
       {"2 2023-07-15 -850.00 Rent, July, flat 3, Main St, Town", "3 2023-07-16 -20.00 Gas"}},
      {"PolishDK",
       "Data ksi\xC4\x99gowania;Data operacji;Opis;Kwota;Waluta;D/K\n"
       "2023-07-03;2023-07-01;Biedronka;45,99;PLN;D\n"
       "2023-07-10;2023-07-10;Wynagrodzenie;5000,00;PLN;K\n",
       {"2 2023-07-03 -45.99 Biedronka", "3 2023-07-10 5000.00 Wynagrodzenie"}},
      {"TransactionTypeOfMarks",
       "Date,Description,Original Description,Amount,Transaction Type,Category\n"
       "7/01/2023,Shell,SHELL OIL 123,40.00,debit,Gas\n"
       "7/20/2023,Paycheck,ACME PAYROLL,2000.00,credit,Income\n",
       {"2 2023-07-01 -40.00 Shell", "3 2023-07-20 2000.00 Paycheck"}},
      // A type of other codes too ("C" a card payment here) is no sign column.
      {"TypeOfOtherCodesLeavesTheSigns",
       "Date,Type,Description,Amount\n"
       "2023-07-01,C,Card payment Tesco,-5.00\n"
       "2023-07-02,TFR,Transfer from savings,100.00\n",
       {"2 2023-07-01 -5.00 Card payment Tesco", "3 2023-07-02 100.00 Transfer from savings"}},
      {"CamtMarksCurrencyAfterTheName",
       "Booking Date;Value Date;Counterparty;Remittance Information;Amount EUR;CdtDbtInd\n"
       "2023-07-04;2023-07-03;Stadtwerke;Strom Juli;-61,00;DBIT\n"
       "2023-07-05;2023-07-05;Finanzamt;Erstattung;120,00;CRDT\n",
       {"2 2023-07-04 -61.00 Stadtwerke Strom Juli", "3 2023-07-05 120.00 Finanzamt Erstattung"}},
      // Charges above zero: --negate turns them; the posting date over the transaction's.
      {"CreditCardNegated",
       "Transaction Date,Post Date,Description,Amount\n"
       "07/01/2023,07/03/2023,AMAZON MKTPLACE,23.99\n"
       "07/15/2023,07/16/2023,PAYMENT THANK YOU,-500.00\n",
       {"2 2023-07-03 -23.99 AMAZON MKTPLACE", "3 2023-07-16 500.00 PAYMENT THANK YOU"},
       1,
       {},
       {},
       true},
      // Account, period and balance before the header, a closing balance after the rows.
      {"PreambleAndClosingBalance",
       "\"Kontonummer:\";\"DE12 3456\";\n"
       "\"Von:\";\"01.07.2023\";\n"
       "\"Bis:\";\"31.07.2023\";\n"
       "\"Kontostand vom 31.07.2023:\";\"1.234,56 EUR\";\n"
       "\n"
       "\"Buchungstag\";\"Wertstellung\";\"Buchungstext\";\"Auftraggeber / Beg\xC3\xBCnstigter\";"
       "\"Verwendungszweck\";\"Betrag (EUR)\";\n"
       "\"04.07.2023\";\"04.07.2023\";\"Lastschrift\";\"Telekom\";\"Rechnung 7\";\"-39,95\";\n"
       "\"13.07.2023\";\"13.07.2023\";\"Gutschrift\";\"\";\"Zinsen\";\"0,12\";\n"
       "\"Kontostand\";\"\";\"\";\"\";\"\";\"1.234,56\";\n",
       {"7 2023-07-04 -39.95 Telekom Rechnung 7", "8 2023-07-13 0.12 Zinsen"},
       6,
       {9}},
      // Section titles, the header again, a total; a row without a date amid the rows is
      // bad, and so is a dated one of too few fields.
      {"SectionsAndTotal",
       "Posted Transactions\n"
       "Date,Description,Amount\n"
       "2023-07-01,Coffee,-3.50\n"
       ",Lost,-1.00\n"
       "2023-07-02,Books,-12.00\n"
       "2023-07-02,Stamps\n"
       "\n"
       "Pending Transactions\n"
       "Date,Description,Amount\n"
       "2023-07-03,Cinema,-9.00\n"
       "Total,,-25.50\n",
       {"3 2023-07-01 -3.50 Coffee", "5 2023-07-02 -12.00 Books", "10 2023-07-03 -9.00 Cinema"},
       2,
       {8, 9, 11},
       {4, 6}},
      {"TabsAndFormulaQuoting",
       "Date\tDescription\tAmount\n"
       "=\"01.07.2023\"\t=\"Caf\xC3\xA9 Central\"\t=\"-3,50\"\n"
       "=\"15.07.2023\"\tRefund\t\"=\"\"7,25\"\"\"\n",
       {"2 2023-07-01 -3.50 Caf\xC3\xA9 Central", "3 2023-07-15 7.25 Refund"}},
      // Old Mac line ends; a line end in a quoted field; quotes as text where they stand.
      {"CrLineEndsLenientQuotesBlankSemicolons",
       "Date ; Description ; Amount\r"
       "2023-07-01 ; Caf\"e\" ; -3.50\r"
       "2023-07-02 ; \"two\rlines\" ; -1.00\r"
       "2023-07-31 ; \"Say \"hi\" shop\" ; -2.00\r"
       "2023-02-30 ; Bad day ; -4.00\r",
       {"2 2023-07-01 -3.50 Caf\"e\"", "3 2023-07-02 -1.00 two\nlines",
        "5 2023-07-31 -2.00 Say \"hi\" shop"},
       1,
       {},
       {6}},
  };
  return shapes;
}

TEST(CsvShapes, EveryShapeGivesItsRowsDatesSignedAmountsAndNotes) {
  for (const CsvShape& shape : Shapes()) {
    SCOPED_TRACE(shape.name);
    StatementOptions options;
    options.negate = shape.negate;
    Statement statement;
    ASSERT_NO_THROW(statement = ReadStatement(shape.text, options));
    std::vector<std::string> rows;
    for (const StatementRow& row : statement.rows) rows.push_back(Describe(row));
    EXPECT_EQ(rows, shape.rows);
    EXPECT_EQ(statement.headerLine, shape.headerLine);
    EXPECT_EQ(statement.passedOver, shape.passedOver);
    std::vector<int> badLines;
    for (const BadRow& bad : statement.bad) badLines.push_back(bad.line);
    EXPECT_EQ(badLines, shape.badLines);
  }
}

}  // namespace
}  // namespace lw
