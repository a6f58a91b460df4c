// The key decoder on any stream a terminal might send: characters of any code, Escs and
// pauses (nothing more arriving in time), read the way the terminal console reads them.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "fuzz_support.h"
#include "platform/keys.h"
#include "platform/terminal_keys.h"

namespace {

using lw::fuzz::Require;

// One thing the terminal delivers: a character, or a pause.
struct Arrival {
  bool pause = false;
  char32_t character = 0;
};

// 0xFF is a pause, 0xFE and three bytes a character of any code, any other byte that
// character.
std::vector<Arrival> Arrivals(lw::fuzz::FuzzInput& input) {
  std::vector<Arrival> arrivals;
  while (!input.Empty()) {
    const std::uint8_t byte = input.Byte();
    if (byte == 0xFF) {
      arrivals.push_back({true, 0});
    } else if (byte == 0xFE) {
      const std::uint32_t code = input.Byte() | input.Byte() << 8 | input.Byte() << 16;
      arrivals.push_back({false, code});
    } else {
      arrivals.push_back({false, byte});
    }
  }
  return arrivals;
}

bool InKeySet(lw::Key key) {
  return lw::IsCharacter(key) || (key >= lw::keys::kUp && key <= lw::keys::kDel) ||
         (key >= lw::keys::kF1 && key <= lw::keys::kF10);
}

bool SameReading(const lw::EscapeReading& a, const lw::EscapeReading& b) {
  return a.complete == b.complete && a.key == b.key && a.used == b.used;
}

// The reading of what followed an Esc at `next`; moves `next` past the characters used.
std::optional<lw::Key> ReadAfterEscape(const std::vector<Arrival>& arrivals, std::size_t& next) {
  const std::size_t start = next;
  std::u32string after;
  lw::EscapeReading reading = lw::ReadEscape(after, false);
  bool ended = false;
  while (!reading.complete) {
    Require(reading.used == 0 && !reading.key, "an unfinished reading uses nothing");
    if (next == arrivals.size() || arrivals[next].pause) {
      if (next < arrivals.size()) ++next;
      ended = true;
      reading = lw::ReadEscape(after, true);
      Require(reading.complete, "a reading that nothing more follows is complete");
    } else {
      after.push_back(arrivals[next++].character);
      reading = lw::ReadEscape(after, false);
    }
  }
  Require(reading.used <= after.size(), "a reading uses only characters it was given");
  if (!ended) {
    // What comes later cannot change a reading made without waiting for it.
    std::u32string longer = after;
    for (std::size_t i = next; i < arrivals.size() && !arrivals[i].pause; ++i)
      longer.push_back(arrivals[i].character);
    Require(SameReading(lw::ReadEscape(longer, false), reading) &&
                SameReading(lw::ReadEscape(longer, true), reading),
            "a complete reading stands whatever follows");
  }
  next = start + reading.used;
  return reading.key;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  lw::fuzz::FuzzInput input(data, size);
  const std::vector<Arrival> arrivals = Arrivals(input);
  std::size_t next = 0;
  std::size_t keysRead = 0;
  while (next < arrivals.size()) {
    const Arrival arrival = arrivals[next++];
    if (arrival.pause) continue;
    std::optional<lw::Key> key;
    if (arrival.character == lw::keys::kEsc) {
      key = ReadAfterEscape(arrivals, next);
    } else {
      key = lw::KeyFromCharacter(arrival.character);
      Require(!key || lw::IsCharacter(*key), "a typed character is a character key");
      if (arrival.character >= 0x20 && arrival.character < 0x7F)
        Require(key == static_cast<lw::Key>(arrival.character), "printable ASCII is itself");
    }
    if (key) {
      Require(InKeySet(*key), "every key is a character or a named key");
      ++keysRead;
    }
  }
  Require(next == arrivals.size(), "the decoder consumes every character");
  Require(keysRead <= arrivals.size(), "no more keys than characters");
  return 0;
}
