#include "links/modem_lines.h"

#include <array>
#include <cctype>

namespace links {
namespace {

constexpr std::string_view kNotice = "+CMTI: ";
constexpr std::size_t kSlotDigitsMax = 3;

// Lines the modem puts out by itself, also between the lines of an answer and
// inside a message's text: network registration and indicators, signal and mode
// reports, a balance answer, the caller after RING, the end of a call.
constexpr std::array<std::string_view, 14> kOwnLines = {
    "+CREG:", "+CGREG:", "+CEREG:", "+CIEV:",     "^RSSI:",  "^MODE:",  "^BOOT:",
    "+CUSD:", "+CLIP:",  "+CRING:", "NO CARRIER", "^SRVST:", "^SIMST:", "^HCSQ:",
};
// What some modems say once they are up, besides the start-up message.
constexpr std::array<std::string_view, 5> kReadyLines = {"RDY", "Call Ready", "SMS Ready",
                                                         "+CPIN:", "+CFUN:"};
// The answer lines of commands: a line that begins so belongs to an answer,
// whichever command's.
constexpr std::array<std::string_view, 7> kAnswerLines = {
    "+CMGR:", "+CSQ:", "+CPBR:", "+CMGS:", "+CMGL:", "+CPMS:", "+CMGF:"};

bool StartsWithAny(std::string_view text, const auto& starts) {
  for (const std::string_view start : starts) {
    if (text.starts_with(start)) return true;
  }
  return false;
}

bool IsFinalResult(std::string_view text) {
  return text == "OK" || text == "ERROR" || text.starts_with("+CMS ERROR:") ||
         text.starts_with("+CME ERROR:");
}

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

// The slot of a notice that begins at `at`, or nothing: "+CMTI: ", a two-letter
// storage name in quotes, a comma and the slot's digits.
std::string_view NoticeSlotAt(std::string_view text, std::size_t at) {
  const std::string_view rest = text.substr(at + kNotice.size());
  if (rest.size() < 6 || rest[0] != '"' || rest[3] != '"' || rest[4] != ',' || !IsDigit(rest[5]))
    return {};
  std::size_t digits = 1;
  while (digits < kSlotDigitsMax && 5 + digits < rest.size() && IsDigit(rest[5 + digits])) ++digits;
  return rest.substr(5, digits);
}

bool HasNotice(std::string_view text) {
  return !NoticeSlots(text).empty();
}

// A line the modem puts out by itself, outside a message: its own lines, what it
// says once up, and any "+..." or "^..." line that answers none of the commands.
bool IsUnsolicited(std::string_view text) {
  if (StartsWithAny(text, kOwnLines) || StartsWithAny(text, kReadyLines)) return true;
  return (text.starts_with('+') || text.starts_with('^')) && !StartsWithAny(text, kAnswerLines);
}

// Inside a message only the modem's own lines are not text: a message may say anything.
ModemLineKind KindInMessage(std::string_view text, bool after_blank) {
  if (text.empty()) return ModemLineKind::Blank;
  if (after_blank && IsFinalResult(text)) return ModemLineKind::FinalResult;
  if (text == "^SYSSTART") return ModemLineKind::StartUp;
  if (text.starts_with(kNotice) && HasNotice(text)) return ModemLineKind::Notice;
  if (text == "RING") return ModemLineKind::Call;
  if (StartsWithAny(text, kOwnLines)) return ModemLineKind::Unsolicited;
  return ModemLineKind::Text;
}

}  // namespace

ModemLineKind KindOfModemLine(std::string_view text, const LineContext& context) {
  if (context.in_message) return KindInMessage(text, context.after_blank);
  if (text.empty()) return ModemLineKind::Blank;
  if (IsFinalResult(text)) return ModemLineKind::FinalResult;
  // The start-up message may come right behind the echo of what the modem took
  // while it restarted.
  if (text.ends_with("SYSSTART")) return ModemLineKind::StartUp;
  if (HasNotice(text)) return ModemLineKind::Notice;
  if (text == "RING") return ModemLineKind::Call;
  if (context.text_written) {
    if (text.starts_with("+CMGS:")) return ModemLineKind::Header;
    if (IsUnsolicited(text)) return ModemLineKind::Unsolicited;
    return ModemLineKind::Echo;
  }
  if (text.starts_with('>')) return ModemLineKind::Prompt;
  if (IsCommandLine(text)) return ModemLineKind::Echo;
  if (IsUnsolicited(text)) return ModemLineKind::Unsolicited;
  return ModemLineKind::Header;
}

std::vector<std::string> NoticeSlots(std::string_view text) {
  std::vector<std::string> slots;
  for (std::size_t at = text.find(kNotice); at != std::string_view::npos;
       at = text.find(kNotice, at + 1)) {
    const std::string_view slot = NoticeSlotAt(text, at);
    if (!slot.empty()) slots.emplace_back(slot);
  }
  return slots;
}

bool IsCommandLine(std::string_view text) {
  return text.size() >= 2 && std::toupper(static_cast<unsigned char>(text[0])) == 'A' &&
         std::toupper(static_cast<unsigned char>(text[1])) == 'T';
}

bool IsEmptySlotError(std::string_view text) {
  return text == "+CMS ERROR: 321";
}

TakenLines TakeModemLines(LineSplitter& splitter, std::string_view bytes, bool line_silent) {
  TakenLines taken;
  std::string& line = splitter.partial;
  const auto finish = [&](bool unfinished) {
    std::string_view text = line;
    while (!text.empty() && (text.back() == '\r' || text.back() == '\n')) text.remove_suffix(1);
    // Control bytes in front are the echo of an ESC or a Ctrl-Z, or a CR left over.
    while (!text.empty() && static_cast<unsigned char>(text.front()) < ' ') text.remove_prefix(1);
    taken.lines.emplace_back(text);
    taken.last_unfinished = unfinished;
    line.clear();
  };
  for (const char b : bytes) {
    line += b;
    if (b == '\n') {
      finish(false);
    } else if (line.size() >= kModemLineMax) {
      finish(true);
    }
  }
  // The prompt stands alone: the modem waits for the text after it.
  const bool prompt = line == "> " || line == ">";
  if (!line.empty() && (prompt || line_silent)) finish(true);
  return taken;
}

}  // namespace links
