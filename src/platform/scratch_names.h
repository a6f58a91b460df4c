// The fixed names of the scratch files that the program writes in the working directory.
// Every writer takes its name from here, so that a start after a kill can remove them all.
#pragma once

#include <array>
#include <string_view>

namespace lw::scratch_names {

inline constexpr std::string_view kDelete = "temp.$$$";
inline constexpr std::string_view kInsert = "tempins.$$$";
inline constexpr std::string_view kSort = "tempsort.$$$";
inline constexpr std::string_view kRemoveEntries = "tempfile.$$$";
inline constexpr std::string_view kRemoveCategory = "tempkeys.$$$";
inline constexpr std::string_view kCategorySort = "catsort.$$$";
inline constexpr std::string_view kSettings = "personal.$$$";
inline constexpr std::string_view kCopy = "tempcopy.$$$";
inline constexpr std::string_view kRegisterCopy = "tempcont.$$$";
inline constexpr std::string_view kRecodeYear = "recyear.$$$";
inline constexpr std::string_view kRecodeCategories = "reccats.$$$";
inline constexpr std::string_view kJournal = "tempjrnl.$$$";
inline constexpr std::string_view kBrowserText = "temptext.@@@";
inline constexpr std::string_view kMacroLines = "tempmac.$$$";
inline constexpr std::string_view kImportYear = "impyear.$$$";
inline constexpr std::string_view kImportCategories = "impcats.$$$";
// Beside the new note file, which is put in place whole with its heading.
inline constexpr std::string_view kNoteFile = "tempnote.$$$";
// Beside a notes file that an import puts in place whole with its new lines.
inline constexpr std::string_view kNoteImport = "tempimp.$$$";
// Beside a new export file, which appears whole.
inline constexpr std::string_view kExport = "tempexp.$$$";
// Beside the remembered name of the import's rules file.
inline constexpr std::string_view kRememberedRules = "imprules.$$$";
// The import's plan, shown in the browser and removed after it.
inline constexpr std::string_view kImportPlan = "impplan.$$$";
// Beside the budget file, which is put in place whole.
inline constexpr std::string_view kBudget = "tempbudg.$$$";
// The report run's files, in the scratch path; the report file shares the deletion's name.
inline constexpr std::string_view kReportSelection = "tempcats.$$$";
inline constexpr std::string_view kReportIncome = "ic_file.$$$";
inline constexpr std::string_view kReportExpenses = "ex_file.$$$";
inline constexpr std::string_view kReportOpenItems = "todofile.$$$";
inline constexpr std::string_view kReport = kDelete;

inline constexpr std::array kAll = {kDelete,
                                    kInsert,
                                    kSort,
                                    kRemoveEntries,
                                    kRemoveCategory,
                                    kCategorySort,
                                    kSettings,
                                    kCopy,
                                    kRegisterCopy,
                                    kRecodeYear,
                                    kRecodeCategories,
                                    kJournal,
                                    kBrowserText,
                                    kReportSelection,
                                    kReportIncome,
                                    kReportExpenses,
                                    kReportOpenItems,
                                    kMacroLines,
                                    kNoteFile,
                                    kImportYear,
                                    kImportCategories,
                                    kNoteImport,
                                    kExport,
                                    kRememberedRules,
                                    kImportPlan,
                                    kBudget};

// The names written in the settings' scratch path rather than the working directory.
inline constexpr std::array kInScratchPath = {kReportSelection, kReport,          kReportIncome,
                                              kReportExpenses,  kReportOpenItems, kRegisterCopy};

}  // namespace lw::scratch_names
