#include "monitor/settings_files.h"

#include <string>

#include "common/numbers.h"
#include "monitor/phone_number.h"

namespace monitor {
std::vector<std::string> SignalTableFile::Defaults() {
  std::vector<std::string> lines;
  for (int n = 0; n <= kSignalRows; ++n) {
    lines.push_back(common::TwoDigits(n / kSignalsPerChannel + 1) + "_" +
                    common::TwoDigits(n % kSignalsPerChannel + 1));
    lines.push_back(std::to_string(n));
  }
  return lines;
}

SignalTableFile::Value SignalTableFile::Parse(const common::LineFile& file) {
  Value rows;
  for (int r = 1; r <= kSignalRows; ++r) rows[r] = {file.Line(2 * r - 2), file.Line(2 * r - 1)};
  return rows;
}

std::vector<std::string> SignalTableFile::Format(const Value& rows) {
  std::vector<std::string> lines;
  for (int r = 1; r <= kSignalRows; ++r) {
    lines.push_back(rows[r].address);
    lines.push_back(rows[r].description);
  }
  return lines;
}

std::vector<std::string> ObjectNamesFile::Defaults() {
  std::vector<std::string> lines;
  for (int c = 1; c <= kChannels; ++c) lines.push_back(" ЦТП " + std::to_string(c));
  return lines;
}

ObjectNamesFile::Value ObjectNamesFile::Parse(const common::LineFile& file) {
  Value names;
  for (int c = 1; c <= kChannels; ++c) names[c] = file.Line(c - 1);
  return names;
}

std::vector<std::string> ObjectNamesFile::Format(const Value& names) {
  std::vector<std::string> lines;
  for (int c = 1; c <= kChannels; ++c) lines.push_back(names[c]);
  return lines;
}

std::vector<std::string> OperatorListFile::Defaults() {
  return {"Иванов", "Петров", "Сидоров", "Кузнецов", "Смирнов", "Васильев"};
}

OperatorListFile::Value OperatorListFile::Parse(const common::LineFile& file) {
  Value names;
  for (int k = 1; k <= kOperators; ++k) names[k] = file.Line(k - 1);
  return names;
}

std::vector<std::string> OperatorListFile::Format(const Value& names) {
  std::vector<std::string> lines;
  for (int k = 1; k <= kOperators; ++k) lines.push_back(names[k]);
  return lines;
}

std::vector<std::string> BalancesFile::Defaults() {
  std::vector<std::string> lines(kChannels, kDefaultBalance);
  lines.push_back(kDefaultSmsPrice);
  return lines;
}

BalancesFile::Value BalancesFile::Parse(const common::LineFile& file) {
  Value value;
  for (int c = 1; c <= kChannels; ++c) value.balances[c] = file.Line(c - 1);
  value.price = file.Line(kChannels);
  if (value.price.empty()) value.price = kDefaultSmsPrice;
  return value;
}

std::vector<std::string> BalancesFile::Format(const Value& value) {
  std::vector<std::string> lines;
  for (int c = 1; c <= kChannels; ++c) lines.push_back(value.balances[c]);
  lines.push_back(value.price);
  return lines;
}

std::vector<std::string> ChannelPhonesFile::Defaults() {
  return std::vector<std::string>(kLines);
}

ChannelPhonesFile::Value ChannelPhonesFile::Parse(const common::LineFile& file) {
  Value phones;
  for (int k = 1; k <= kChannels; ++k) phones[k] = file.Line(2 * k - 1);
  return phones;
}

std::vector<std::string> ChannelPhonesFile::Format(const Value& phones) {
  std::vector<std::string> lines;
  for (int k = 1; k <= kChannels; ++k) {
    lines.push_back("1");
    lines.push_back(phones[k]);
  }
  return lines;
}

std::vector<std::string> SupportPhonesFile::Defaults() {
  return {""};
}

SupportPhonesFile::Value SupportPhonesFile::Parse(const common::LineFile& file) {
  const auto taken = [&](std::size_t i) { return PhoneSet(file.Line(i)) ? file.Line(i) : ""; };
  return {.phone1 = taken(1), .phone2 = taken(0)};
}

std::vector<std::string> SupportPhonesFile::Format(const Value& phones) {
  return {phones.phone2, phones.phone1};
}

PollPauseFile::Value PollPauseFile::Parse(const common::LineFile& file) {
  return file.Line(0);
}

std::vector<std::string> PollPauseFile::Format(const Value& pause) {
  return {pause};
}

std::vector<std::string> HelpFile::Defaults() {
  return {" Файл помощи help.txt "};
}

HelpFile::Value HelpFile::Parse(const common::LineFile& file) {
  return file.lines;
}

std::vector<std::string> HelpFile::Format(const Value& lines) {
  return lines;
}

}  // namespace monitor
