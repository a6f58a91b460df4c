// The import screen: a bank statement read into the open year, its plan shown in the
// browser, and the entries added only on Y.
#pragma once

#include "ui/session.h"

namespace lw {

// Asks for the statement, the rules file (the last one offered) and the category of the
// rows no rule matches; reads and plans the statement, shows the plan, and on Y adds its
// entries, the rows that do not read left out. A refusal or a failure is shown in a box
// and writes nothing of the year.
void StatementImport(Session& session);

}  // namespace lw
