' template.mcr: the starting point for a new macro.
'
' "Make New Macro" (F3 on the main screen) opens this file in your editor. Write the
' entries below, then save the file under a new name of at most 8 characters ending
' in .mcr (for example monthly.mcr) in the Ledgerwick data folder, and keep this
' template as it is. Play the new macro with "Play a Macro" and its name (monthly).
'
' Each entry takes three lines: the category code, the amount (an expense with a
' minus sign, income without one) and the note (up to 40 characters). Lines that
' start with an apostrophe are comments; empty lines are skipped.
'
' For example, remove the apostrophes of these three lines for a weekly grocery bill:
'GR
'-85.00
'weekly groceries
