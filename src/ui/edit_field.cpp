// The single-line field editor.
#include "ui/edit_field.h"

#include <algorithm>
#include <optional>

#include "book/blanks.h"

namespace lw {

namespace {

// Edits one line of text in place on the screen. EditField cuts or pads the caller's text to the
// field's width, then loops: place the cursor, read a key, let Field change its buffer and redraw
// from the place that changed. The buffer keeps exactly width characters, blanks standing for the
// empty places, so a redraw also wipes what stood there before. Moving and typing may take the
// position one step out of range, and the clamp at the loop's end brings it back before the next
// key. Each way out goes through Finish, which hands the text back.
struct Field {
  Console& console;
  int row;
  int column;
  int width;
  std::string buffer;
  int position = 1;  // 1..width, the character under the cursor
  bool insert = false;
  bool filled = false;  // the last key typed a character on the last place
  bool overflowed = false;

  char& At(int pos) { return buffer[static_cast<std::size_t>(pos - 1)]; }

  void PrintFrom(int pos) {
    console.SetCursorVisible(false);
    console.Print(row, column + pos - 1, std::string_view(buffer).substr(pos - 1));
  }

  void RemoveAt(int pos) {
    buffer.erase(static_cast<std::size_t>(pos - 1), 1);
    // The blank keeps the buffer at its width and clears the last cell on the screen.
    buffer.push_back(' ');
    PrintFrom(pos);
  }

  // With "abc" and the cursor on the third place, overwriting blanks the second and gives "a c",
  // while inserting closes the gap and gives "ac ".
  void Backspace() {
    if (position <= 1) return;
    --position;
    if (insert) {
      RemoveAt(position);
      return;
    }
    At(position) = ' ';
    PrintFrom(position);
  }

  void TypeCharacter(char c) {
    console.SetCursorVisible(false);
    // Tested before the buffer changes, as an insert is about to push out the last character. When
    // overwriting, "abcd" typed in a field of three leaves "abd": the c sets filled and the d then
    // sets overflowed.
    if (insert ? buffer.back() != ' ' : filled) overflowed = true;
    filled = position == width;
    if (insert) {
      buffer.insert(static_cast<std::size_t>(position - 1), 1, c);
      buffer.pop_back();
      PrintFrom(position);
    } else {
      At(position) = c;
      console.Print(row, column + position - 1, std::string(1, c));
    }
    ++position;
  }

  void MoveToEnd() {
    const auto last = buffer.find_last_not_of(' ');
    if (last == std::string::npos) {
      position = 1;
    } else {
      // The index counts from 0 and the position from 1, so + 2 is the place after the last
      // character: "abc" in a field of 8 gives 4. A full field keeps the cursor on its last place.
      position = std::min(static_cast<int>(last) + 2, width);
    }
  }

  void ToggleInsert() {
    insert = !insert;
    console.SetCursorShape(insert ? CursorShape::kTall : CursorShape::kThin);
  }
};

bool IsTypable(Key key) {
  return key >= 32 && key <= 254;
}

// A numeric field takes digits, "." and "-" only; a text field every typable character.
bool TakesCharacter(FieldMode mode, Key key) {
  return mode != FieldMode::kNumber || (key >= '0' && key <= '9') || key == '.' || key == '-';
}

// Enter, Esc, Up and Down end the edit with their own code.
std::optional<int> ExitCodeOf(Key key) {
  switch (key) {
    case keys::kEnter:
      return exit_codes::kEnter;
    case keys::kEsc:
      return exit_codes::kEsc;
    case keys::kUp:
      return exit_codes::kUp;
    case keys::kDown:
      return exit_codes::kDown;
    default:
      return std::nullopt;
  }
}

// Blanks at the front are kept. The cursor's shape is put back because an edit may end in insert
// mode.
void Finish(const Field& field, std::string& text, bool& overflowed) {
  text = TrimTrailingBlanks(field.buffer);
  overflowed = field.overflowed;
  field.console.SetCursorVisible(false);
  field.console.SetCursorShape(CursorShape::kThin);
}

}  // namespace

void EditField(Session& session, FieldMode mode, std::string& text, int row, int column, int width,
               int& exitCode) {
  bool overflowed = false;
  EditField(session, mode, text, row, column, width, exitCode, overflowed);
}

void EditField(Session& session, FieldMode mode, std::string& text, int row, int column, int width,
               int& exitCode, bool& overflowed) {
  Console& console = session.console;
  // With at least one place, buffer.back() has a character to read and the clamp below has a valid
  // range.
  const int fieldWidth = std::max(width, 1);
  std::string buffer = text.substr(0, static_cast<std::size_t>(fieldWidth));
  buffer.resize(static_cast<std::size_t>(fieldWidth), ' ');
  Field field{console, row, column, fieldWidth, std::move(buffer)};

  console.SetCursorPosition(row, column);
  console.SetCursorShape(CursorShape::kThin);
  console.SetCursorVisible(true);
  console.Print(row, column, field.buffer);

  for (;;) {
    console.SetCursorPosition(row, column + field.position - 1);
    console.SetCursorVisible(true);
    const Key key = console.ReadKey();
    if (const auto code = ExitCodeOf(key)) {
      exitCode = *code;
      return Finish(field, text, overflowed);
    }
    // Any key that types nothing, such as Left or End, ends the run of typing, so replacing the
    // last character afterwards is not reported as an overflow.
    if (!IsTypable(key)) field.filled = false;
    switch (key) {
      case keys::kBackspace:
        field.Backspace();
        break;
      case keys::kLeft:
        --field.position;
        break;
      case keys::kRight:
        ++field.position;
        break;
      case keys::kHome:
        field.position = 1;
        break;
      case keys::kEnd:
        field.MoveToEnd();
        break;
      case keys::kIns:
        field.ToggleInsert();
        break;
      case keys::kDel:
        field.RemoveAt(field.position);
        break;
      default:
        // Any other key ends the edit and the caller's exitCode stands.
        if (!IsTypable(key)) return Finish(field, text, overflowed);
        if (TakesCharacter(mode, key)) field.TypeCharacter(static_cast<char>(key));
    }
    // Typing on the last place keeps overwriting it.
    field.position = std::clamp(field.position, 1, fieldWidth);
  }
}

}  // namespace lw
