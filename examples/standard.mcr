' standard.mcr: the month's recurring entries, played in one go.
'
' On the main screen press F3, choose "Play a Macro", press Enter on the offered name
' "standard", then give the date: every entry below is inserted into the open year
' on that date, in its place among the other entries.
'
' Each entry takes three lines, in this order:
'   1. the category code: two letters, in either case ("re" becomes RE); it need not
'      be in the category list
'   2. the amount as stored: income as it is (1200), an expense with a minus sign
'      (-450.00); 0 makes an open item, something still to be paid
'   3. the note: up to 40 characters, blanks at its start kept
'
' A line that starts with an apostrophe is a comment, and an empty line is skipped.
' A line of blanks is not skipped: it counts as one of the three lines. Only the
' first 80 characters of a line are read. Two lines left over at the end make one
' more entry without a note; a single line left over is ignored.
'
' The worked example: rent and telephone go out, the salary comes in, and the car
' insurance is due this month.

' Rent, paid at the start of the month
RE
-450.00
rent, flat 3

' Salary
SA
1200
salary

' Telephone and internet
PH
-39.90
phone and internet

' An open item: no amount yet
IN
0
car insurance, due this month
