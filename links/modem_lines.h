// The modem's reader: the bytes of the receive ticks become whole lines, and each
// line becomes one kind, once, in the context of the answer it belongs to. Every
// later step takes these kinds, never bytes.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace links {

enum class ModemLineKind {
  Blank,        // the empty line that frames every result
  Echo,         // the modem repeating what it was sent
  FinalResult,  // OK, ERROR, +CMS ERROR: n, +CME ERROR: n: the end of an answer
  Prompt,       // "> ": the modem waits for an SMS text
  Notice,       // +CMTI: a message has come into a SIM slot
  Call,         // RING
  StartUp,      // the start-up message: the modem has restarted
  Header,       // an answer's own line: a read's "+CMGR:", "+CSQ:", "+CPBR:", "+CMGS:", or
                // a plain line a command returns
  Unsolicited,  // a line the modem puts out by itself: network, signal, balance, caller
  Text,         // a line of the message a read brings
};

struct ModemLine {
  ModemLineKind kind = ModemLineKind::Blank;
  std::string text;  // Windows-1251 bytes, without the CR and LF around it
};

// What the answer in progress says about the next line.
struct LineContext {
  // A read's header has come: every line up to its final result is the message's
  // text, but for the lines the modem is known to put in on its own.
  bool in_message = false;
  // The line before was blank. A message's text ends with a blank line before
  // its final result, so a text line "OK" is no final result.
  bool after_blank = false;
  // An SMS text has gone: the modem may echo it before its answer.
  bool text_written = false;
};

ModemLineKind KindOfModemLine(std::string_view text, const LineContext& context);

// The SIM slots a notice line names ("+CMTI: "SM",12"), in order.
std::vector<std::string> NoticeSlots(std::string_view text);

// A command line, as the modem takes and echoes it: it begins with "AT", in
// either case. The modem ignores any other line.
bool IsCommandLine(std::string_view text);

// The final result "+CMS ERROR: 321": no message at that index.
bool IsEmptySlotError(std::string_view text);

// The line still arriving, between receive ticks.
struct LineSplitter {
  std::string partial;
};

// No answer line is this long; a longer run without a line feed is cut here.
inline constexpr std::size_t kModemLineMax = 1024;

struct TakenLines {
  std::vector<std::string> lines;  // each without its line end
  bool last_unfinished = false;    // the last one ended without a line feed
};

// The whole lines that this tick's bytes complete. The rest of a line waits for
// its end, but for the prompt (the modem waits after it) and a line the modem
// has left silent (`line_silent`): no more of it is coming.
TakenLines TakeModemLines(LineSplitter& splitter, std::string_view bytes, bool line_silent);

}  // namespace links
