// The command-line forms' options: the help and version texts, and the form a command line
// that begins with "-" asks for, run with its arguments.
#include "cli/command_line.h"

#include <CLI/CLI.hpp>
#include <ctime>
#include <filesystem>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "cli/budget_command.h"
#include "cli/export_command.h"
#include "cli/import_command.h"
#include "cli/journal_command.h"
#include "cli/monthly_command.h"
#include "cli/report_command.h"
#include "cli/yearly_command.h"
#include "platform/files.h"

namespace lw {

namespace {

// Turns a command line that begins with "-" into one job and an exit status. RunOptions answers a
// lone help or version request at once; otherwise it declares the options with the rules for which
// go together, parses them, checks what those rules cannot express, and hands the filled arguments
// to the command of the one form chosen. The commands get the working directory as a FileSystem,
// standard output and standard error, and all but the yearly table also get the clock's date.
// Status 2 brings the usage text on standard error, whether the parser or a command found the
// fault.
constexpr int kUsageStatus = 2;

constexpr std::string_view kVersion = "Ledgerwick 1.9";

// Serves both the help on standard output and the reminder on standard error after a bad command
// line. It has to end with a line end, because kHelp follows it directly and opens with an empty
// line.
constexpr std::string_view kUsage =
    "Usage: ledgerwick [EDITOR COMMAND]\n"
    "       ledgerwick -- EDITOR COMMAND THAT BEGINS WITH -\n"
    "       ledgerwick --report S|F BEGIN END [--year YYYY]\n"
    "       ledgerwick --export BEGIN END [--year YYYY]\n"
    "       ledgerwick --import FILE [--year YYYY] [--rules RULES] [--code XX]\n"
    "                  [--columns date,description,amount] [--date-order ymd|mdy|dmy]\n"
    "                  [--encoding CHARSET] [--negate] [--dry-run] [--skip-bad]\n"
    "       ledgerwick --journal [--year YYYY]\n"
    "       ledgerwick --monthly [--year YYYY] [--csv]\n"
    "       ledgerwick --budget [--year YYYY] [--months B-E] [--csv]\n"
    "       ledgerwick --set-budget CODE AMOUNT [--month M] [--year YYYY]\n"
    "       ledgerwick --yearly [--csv]\n"
    "       ledgerwick --help | --version\n";

// Adjoining literals join into one string, so each line of the text carries its own \n. The text
// repeats rules that RunOptions enforces, such as --year going with every form but --yearly; a
// change to one needs the other changed with it.
constexpr std::string_view kHelp =
    "\n"
    "A keyboard-driven personal cash book for an 80 x 25 terminal. The data files are\n"
    "kept in the working directory, which one Ledgerwick at a time may use. Any text on\n"
    "the command line is, whole, the command that starts the external editor; without\n"
    "one, $VISUAL, then $EDITOR, then EDIT or, where there is none, sensible-editor,\n"
    "editor or vi.\n"
    "\n"
    "For scripts, these forms read the folder's files and write to standard output;\n"
    "they change nothing, so they also work while the cash book is open:\n"
    "  --report S|F BEGIN END  the cash-flow report of all categories for months BEGIN\n"
    "                          to END (1 to 12), S the summary, F with every line item;\n"
    "                          UTF-8 text, LF line ends\n"
    "  --export BEGIN END      the comma-delimited lines of all categories for those\n"
    "                          months, as the export writes them (CR LF line ends)\n"
    "  --journal               the year as a journal that ledger and hledger read, each\n"
    "                          entry a transaction against assets:cash\n"
    "  --monthly               a table of every category's twelve months and its year,\n"
    "                          and of income, expenses and the net, in whole units\n"
    "    --csv                 the same rows comma-delimited, with exact amounts\n"
    "  --budget                each budgeted category's budget, actual, what is left and\n"
    "                          the share used, for January to the clock's month\n"
    "                          (all twelve for another year than the clock's)\n"
    "    --months B-E          or for months B to E (one month: --months M)\n"
    "    --csv                 the same lines comma-delimited, with exact amounts\n"
    "  --yearly                every year of the folder side by side, oldest first: each\n"
    "                          category's sum, then income, expenses and the net\n"
    "    --csv                 the same rows comma-delimited, with exact amounts\n"
    "  --year YYYY             with any form here but --yearly, that year instead of the\n"
    "                          clock's\n"
    "\n"
    "  --import FILE           adds the rows of a bank statement (CSV, OFX, QFX, QIF or\n"
    "                          camt.053, told by its content) to the year as entries, in\n"
    "                          one change, holding the folder's lock; rows the year\n"
    "                          already has (same date, amount and note) are skipped;\n"
    "                          --import-csv is the same. A CSV file's columns are found\n"
    "                          by their header names\n"
    "    --columns D,N,A       or given by number (D,N,DEBIT,CREDIT for a pair)\n"
    "    --rules RULES         lines \"PATTERN CODE\": the first pattern found in the\n"
    "                          description gives the category\n"
    "    --code XX             the category of rows no rule matches\n"
    "    --date-order ORDER    ymd, mdy or dmy, for dates that read two ways\n"
    "    --encoding CHARSET    the statement's charset, as iconv names it, when it is\n"
    "                          neither UTF-8 nor Windows-1252\n"
    "    --negate              turns the sign of every amount (a card's charges\n"
    "                          written as positive)\n"
    "    --dry-run             lists what would be added and skipped; writes nothing\n"
    "    --skip-bad            imports the good rows when some do not read\n"
    "  --set-budget CODE AMOUNT\n"
    "                          sets the monthly budget of a category of the year, signed\n"
    "                          as entries are (-300 an expense, 2000 an income), for every\n"
    "                          month; 0 removes it; holds the folder's lock\n"
    "    --month M             for month M (1 to 12) alone\n"
    "\n"
    "Exit status: 0 when the cash book is left normally or a form above has done its job,\n"
    "1 on a failure, a year that has no file, a statement that cannot be imported, a\n"
    "budget refused, when another Ledgerwick uses the folder or when there is no\n"
    "terminal, 2 on a bad command line.\n";

// The clock's date in the local time zone. The C fields count months from 0 and years from 1900,
// while the result goes month, day, year: for 5 March 2024 they hold 2, 5 and 124, which gives {3,
// 5, 2024}.
lw::CivilDate SystemToday() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return {local.tm_mon + 1, local.tm_mday, local.tm_year + 1900};
}

void WriteHelp() {
  std::cout << kUsage << kHelp;
}

void WriteVersion() {
  std::cout << kVersion << '\n';
}

// Passes a command's status through unchanged and adds the usage text for status 2 alone. The
// command has by then written its reason on standard error, so the usage follows the reason.
int WithUsage(int status) {
  if (status == kUsageStatus) std::cerr << kUsage;
  return status;
}

}  // namespace

// Declaring, parsing, the two checks after parsing and the choice of form must stay in this order:
// the options write into the local variables during parse, and the branches below tell the chosen
// form by which of these variables is no longer empty or false.
int RunOptions(int argc, char** argv) {
  // Alone, either is answered before the options are set up, which costs more than the
  // answer itself.
  const std::string_view alone = argc == 2 ? std::string_view(argv[1]) : std::string_view();
  if (alone == "--version") {
    WriteVersion();
    return 0;
  }
  if (alone == "--help" || alone == "-h") {
    WriteHelp();
    return 0;
  }
  CLI::App app;
  // Takes out the parser's built-in help flag. Otherwise the -h,--help added below would clash
  // with it, and help would arrive as an exception instead of a plain flag.
  app.set_help_flag();
  bool help = false;
  bool version = false;
  std::vector<std::string> report;
  std::vector<std::string> exported;
  std::optional<std::string> year;
  lw::ImportArguments import;
  bool journal = false;
  lw::MonthlyArguments monthly;
  bool monthlyTable = false;
  app.add_flag("-h,--help", help);
  app.add_flag("--version", version);
  // Exactly three values or an error, so after a good parse the vector is either empty (form not
  // asked for) or has the three elements indexed below. --export works the same way with two.
  CLI::Option* reportOption = app.add_option("--report", report)->expected(3);
  CLI::Option* exportOption = app.add_option("--export", exported)->expected(2);
  // An exclusion holds in both directions, so it is enough to state each pair once.
  reportOption->excludes(exportOption);
  app.add_option("--year", year);
  // Both spellings fill the same field, and a file name that is not empty is what marks the import
  // as chosen after parsing.
  CLI::Option* importOption = app.add_option("--import,--import-csv", import.file);
  importOption->excludes(reportOption)->excludes(exportOption);
  // Each option writes through the pointer into a field of import, so that object must outlive the
  // parse. A field left without a value means the option was not given.
  for (const auto& [name, value] : {std::pair{"--rules", &import.rules},
                                    {"--code", &import.code},
                                    {"--columns", &import.columns},
                                    {"--date-order", &import.dateOrder},
                                    {"--encoding", &import.encoding}}) {
    // The need runs one way: --code without --import is refused here, while --import without
    // --code or --rules passes and is left for the import command to judge.
    app.add_option(name, *value)->needs(importOption);
  }
  app.add_flag("--negate", import.negate)->needs(importOption);
  app.add_flag("--dry-run", import.dryRun)->needs(importOption);
  app.add_flag("--skip-bad", import.skipBad)->needs(importOption);
  CLI::Option* journalOption = app.add_flag("--journal", journal);
  CLI::Option* monthlyOption = app.add_flag("--monthly", monthlyTable);
  // Shared by three forms. Since needs() with several options asks for all of them together, the
  // rule "one of these" is checked by hand after the parse.
  bool csv = false;
  app.add_flag("--csv", csv);
  // The budget and the years side by side.
  lw::BudgetArguments budget;
  bool budgetTable = false;
  std::vector<std::string> setBudget;
  lw::SetBudgetArguments budgetChange;
  bool yearlyTable = false;
  CLI::Option* budgetOption = app.add_flag("--budget", budgetTable);
  // Only --budget takes a range of months; --month below is a separate option that belongs to
  // --set-budget.
  app.add_option("--months", budget.months)->needs(budgetOption);
  CLI::Option* setBudgetOption = app.add_option("--set-budget", setBudget)->expected(2);
  app.add_option("--month", budgetChange.month)->needs(setBudgetOption);
  CLI::Option* yearlyOption = app.add_flag("--yearly", yearlyTable);
  // Sets each of the five later forms against the report, the export and the import. A new form
  // has to join this list and the ones below, or it could be given together with another and the
  // order of the branches would silently pick one.
  for (CLI::Option* form :
       {journalOption, monthlyOption, budgetOption, setBudgetOption, yearlyOption}) {
    form->excludes(reportOption)->excludes(exportOption)->excludes(importOption);
  }
  // The one pair among the five that the loops below do not reach, as neither of the two is in
  // their outer list.
  journalOption->excludes(monthlyOption);
  for (CLI::Option* form : {budgetOption, setBudgetOption, yearlyOption}) {
    for (CLI::Option* other :
         {journalOption, monthlyOption, budgetOption, setBudgetOption, yearlyOption}) {
      // The inner list holds the outer option too, and the parser throws when an option is made to
      // exclude itself.
      if (other != form) form->excludes(other);
    }
  }
  // The checks by hand throw the parser's own error type, so they end in the same message, usage
  // text and status 2 as a fault the parser finds.
  try {
    app.parse(argc, argv);
    // yearlyTable is left out of this list on purpose of the rule: --yearly shows all years, so
    // --yearly --year 2024 is refused here. Help does not count as a form either, so --help --year
    // 2024 is refused too.
    if (year && report.empty() && exported.empty() && import.file.empty() && !journal &&
        !monthlyTable && !budgetTable && setBudget.empty()) {
      throw CLI::ValidationError("--year",
                                 "goes with --report, --export, --import, --journal, "
                                 "--monthly, --budget or --set-budget");
    }
    if (csv && !monthlyTable && !budgetTable && !yearlyTable) {
      throw CLI::ValidationError("--csv", "goes with --monthly, --budget or --yearly");
    }
  } catch (const CLI::ParseError& error) {
    std::cerr << "ledgerwick: " << error.what() << '\n' << kUsage;
    return kUsageStatus;
  }
  // Help, then version, come before the forms and exclude none of them: --help --report S 1 3
  // prints the help and runs no report.
  if (help) {
    WriteHelp();
  } else if (version) {
    WriteVersion();
  } else if (!import.file.empty()) {
    import.year = year;
    // Not const, unlike in the reading forms below, because the import and the budget change write
    // to the folder.
    lw::FileSystem files(std::filesystem::current_path());
    return WithUsage(lw::RunImportCommand(import, files, SystemToday(), std::cout, std::cerr));
  } else if (!setBudget.empty()) {
    // The option takes exactly two values, so both elements exist once the vector is not empty.
    budgetChange.code = setBudget[0];
    budgetChange.amount = setBudget[1];
    budgetChange.year = year;
    lw::FileSystem files(std::filesystem::current_path());
    return WithUsage(
        lw::RunSetBudgetCommand(budgetChange, files, SystemToday(), std::cout, std::cerr));
  } else if (budgetTable || yearlyTable) {
    const lw::FileSystem files(std::filesystem::current_path());
    // Called without WithUsage: the yearly form is given only the csv flag, so it has no typed
    // text that could be badly formed.
    if (yearlyTable) return lw::RunYearlyCommand({csv}, files, std::cout, std::cerr);
    budget.year = year;
    budget.csv = csv;
    return WithUsage(lw::RunBudgetCommand(budget, files, SystemToday(), std::cout, std::cerr));
  } else if (!report.empty() || !exported.empty() || journal || monthlyTable) {
    // Read-only jobs: no folder lock, no terminal, no file created.
    const lw::FileSystem files(std::filesystem::current_path());
    if (journal) {
      return WithUsage(lw::RunJournalCommand({year}, files, SystemToday(), std::cout, std::cerr));
    }
    if (monthlyTable) {
      monthly.year = year;
      monthly.csv = csv;
      return WithUsage(lw::RunMonthlyCommand(monthly, files, SystemToday(), std::cout, std::cerr));
    }
    // Journal and monthly have returned by now, and the condition of the branch leaves only the
    // report or the export; when the report is empty, the export below is sure to have its two
    // values.
    if (!report.empty()) {
      return WithUsage(lw::RunReportCommand({report[0], report[1], report[2], year}, files,
                                            SystemToday(), std::cout, std::cerr));
    }
    return WithUsage(lw::RunExportCommand({exported[0], exported[1], year}, files, SystemToday(),
                                          std::cout, std::cerr));
  }
  // Reached after the help or the version has been printed.
  return 0;
}

}  // namespace lw
