// The settings files of the working folder, one codec each: its name, how many
// of its lines the console reads, the lines written for it when it is missing,
// and how its lines become its values (Parse) and its values lines (Format).
// The start-up load, the save routines and the defaults all go through these,
// so a file's layout is said here and nowhere else.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "common/line_file.h"
#include "monitor/numbering.h"

namespace monitor {

inline constexpr int kOperators = 6;  // the lines of tab4.txt
// A SIM balance in kopecks and the SMS price, as tab5.txt starts.
inline constexpr const char* kDefaultBalance = "10000";
inline constexpr const char* kDefaultSmsPrice = "190";

// tab1.txt: for signal row r, line 2r-1 the address code and line 2r the description.
struct SignalTableFile {
  static constexpr const char* kName = "tab1.txt";
  static constexpr std::size_t kLines = 2 * kSignalRows;
  struct Row {
    std::string address;
    std::string description;
  };
  using Value = PerSignalRow<Row>;

  // 257 pairs, of which the reader takes the first 256: pair n (0..256) holds the
  // code "cc_ss" of channel n div 16 + 1 and signal n mod 16 + 1, then n.
  static std::vector<std::string> Defaults();
  static Value Parse(const common::LineFile& file);
  static std::vector<std::string> Format(const Value& rows);
};

// tab3.txt: line c the object name of channel c.
struct ObjectNamesFile {
  static constexpr const char* kName = "tab3.txt";
  static constexpr std::size_t kLines = kChannels;
  using Value = PerChannel<std::string>;

  // " ЦТП " followed by c.
  static std::vector<std::string> Defaults();
  static Value Parse(const common::LineFile& file);
  static std::vector<std::string> Format(const Value& names);
};

// tab4.txt: line k the name of operator k, in the order of the list.
struct OperatorListFile {
  static constexpr const char* kName = "tab4.txt";
  static constexpr std::size_t kLines = kOperators;
  using Value = Numbered<std::string, kOperators>;

  static std::vector<std::string> Defaults();
  static Value Parse(const common::LineFile& file);
  static std::vector<std::string> Format(const Value& names);
};

// tab5.txt: line c the SIM balance of channel c in kopecks, then the SMS price.
struct BalancesFile {
  static constexpr const char* kName = "tab5.txt";
  static constexpr std::size_t kLines = kChannels + 1;
  struct Value {
    PerChannel<std::string> balances;
    std::string price;  // an empty price line reads as the default price
  };

  static std::vector<std::string> Defaults();
  static Value Parse(const common::LineFile& file);
  static std::vector<std::string> Format(const Value& value);
};

// telefon.txt: for channel k, line 2k-1 a flag ("1" when written, ignored when
// read) and line 2k the channel's phone.
struct ChannelPhonesFile {
  static constexpr const char* kName = "telefon.txt";
  static constexpr std::size_t kLines = 2 * kChannels;
  using Value = PerChannel<std::string>;

  // Every line empty.
  static std::vector<std::string> Defaults();
  static Value Parse(const common::LineFile& file);
  static std::vector<std::string> Format(const Value& phones);
};

// telefona.txt: support phone 2 on line 1, support phone 1 on line 2. Phone 2
// comes first: the two are easily swapped.
struct SupportPhonesFile {
  static constexpr const char* kName = "telefona.txt";
  static constexpr std::size_t kLines = 2;
  struct Value {
    std::string phone1;
    std::string phone2;
  };

  // One empty line.
  static std::vector<std::string> Defaults();
  // A line is taken only with exactly ten characters; any other comes back empty,
  // which no line taken can be.
  static Value Parse(const common::LineFile& file);
  // Both phones as they are, whatever their length.
  static std::vector<std::string> Format(const Value& phones);
};

// paut.txt: the pause between RS485 requests in seconds, as text. No default:
// a missing file leaves the pause as it is.
struct PollPauseFile {
  static constexpr const char* kName = "paut.txt";
  static constexpr std::size_t kLines = 1;
  using Value = std::string;

  static Value Parse(const common::LineFile& file);
  static std::vector<std::string> Format(const Value& pause);
};

// help.txt: the help text, every line of it. The console never writes it once it exists.
struct HelpFile {
  static constexpr const char* kName = "help.txt";
  static constexpr std::size_t kLines = common::kAllLines;
  using Value = std::vector<std::string>;

  // " Файл помощи help.txt ".
  static std::vector<std::string> Defaults();
  static Value Parse(const common::LineFile& file);
  static std::vector<std::string> Format(const Value& lines);
};

inline constexpr const char* kSignalTableFile = SignalTableFile::kName;
inline constexpr const char* kObjectNamesFile = ObjectNamesFile::kName;
inline constexpr const char* kOperatorListFile = OperatorListFile::kName;
inline constexpr const char* kBalancesFile = BalancesFile::kName;
inline constexpr const char* kChannelPhonesFile = ChannelPhonesFile::kName;
inline constexpr const char* kSupportPhonesFile = SupportPhonesFile::kName;
inline constexpr const char* kPollPauseFile = PollPauseFile::kName;
inline constexpr const char* kHelpFile = HelpFile::kName;

}  // namespace monitor
