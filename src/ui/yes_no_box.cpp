// The yes/no question box.
#include "ui/yes_no_box.h"

#include "platform/keys.h"

namespace lw {

// Asks a question in a box and reads one key: under kYes every key but N answers yes, under kNo
// only Y does.
bool AskYesNo(Session& session, const YesNoQuestion& question) {
  DrawBox(session, question.box, question.frame, question.colors, question.shadow);
  session.console.Print(question.row, question.column, question.text);
  const Key key = session.console.ReadKey();
  if (question.whenOtherKey == YesNoDefault::kYes) return !IsLetterKey(key, 'N');
  return IsLetterKey(key, 'Y');
}

}  // namespace lw
