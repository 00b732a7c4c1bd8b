// Which parts of the console's window show each member of its form. The window
// renders a part when a member that the part shows differs from the copy last
// shown; it finds them through this table alone. Every member of ConsoleForm is
// named here exactly once, and the build fails on one that is not: a member added
// to the form is shown on the render after its change once its parts are named.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <tuple>
#include <type_traits>
#include <utility>

#include "monitor/console_form.h"

namespace stanmon {

enum class WindowPart {
  kCaption,
  kMenuBar,
  kToolBar,
  kStatusBar,
  kPageTabs,  // the pages' captions and which page is shown
  kMnemonicPage,
  kSettingsPage,
  kPlanPage,
  kAboutPage,
  kJournalPage,
};
inline constexpr std::size_t kWindowParts = 10;

// A set of window parts.
class WindowParts {
 public:
  constexpr WindowParts() = default;
  constexpr WindowParts(std::initializer_list<WindowPart> parts) {
    for (WindowPart part : parts) bits_ |= Bit(part);
  }
  static constexpr WindowParts All() {
    WindowParts all;
    all.bits_ = (1u << kWindowParts) - 1;
    return all;
  }
  constexpr bool Has(WindowPart part) const { return (bits_ & Bit(part)) != 0; }
  constexpr WindowParts& operator|=(WindowParts other) {
    bits_ |= other.bits_;
    return *this;
  }
  friend constexpr bool operator==(WindowParts, WindowParts) = default;

 private:
  static constexpr std::uint32_t Bit(WindowPart part) { return 1u << static_cast<unsigned>(part); }
  std::uint32_t bits_ = 0;
};

// A member shown as a whole by the parts named; none: the window never shows it
// again once built.
template <typename Member>
struct ShownWhole {
  Member monitor::ConsoleForm::*member;
  WindowParts parts;
};

// An array of numbered controls that lie in different parts: control n of it is
// shown by parts_of(n).
template <typename Control, std::size_t N>
struct ShownByNumber {
  std::array<Control, N> monitor::ConsoleForm::*member;
  WindowParts (*parts_of)(std::size_t number);
};

namespace window_parts {

using enum WindowPart;
using monitor::ConsoleForm;

constexpr WindowParts PartsOfImage(std::size_t number) {
  if (number <= monitor::MarkerImage(monitor::kSignalsPerChannel)) return {kPlanPage};
  return {kToolBar};  // the lamps
}

constexpr WindowParts PartsOfButton(std::size_t number) {
  if (number == 17 || number == 18) return {kToolBar};  // cancel SMS, exit
  return {kMnemonicPage};                               // channel plans, the poll and alarm strip
}

constexpr WindowParts PartsOfGroupBox(std::size_t number) {
  if (number <= static_cast<std::size_t>(monitor::kChannels)) return {kMnemonicPage};
  if (number == 23) return {kAboutPage};
  if (number == 21 || number == 22) return {};  // the plan area and the control strip: no caption
  return {kSettingsPage};
}

constexpr WindowParts PartsOfCheckBox(std::size_t number) {
  if (number == monitor::kSirenSwitch) return {kSettingsPage};
  return {kMnemonicPage};  // the output boxes
}

// Every member of the form, in the order the form declares them, with the parts that show it.
inline constexpr std::tuple kShownBy{
    ShownWhole{&ConsoleForm::Caption, {kCaption}},
    // The window's size is fixed when it is built.
    ShownWhole{&ConsoleForm::Width, {}},
    ShownWhole{&ConsoleForm::Height, {}},
    ShownWhole{&ConsoleForm::ToolButton, {kToolBar}},
    ShownByNumber{&ConsoleForm::Image, PartsOfImage},
    ShownWhole{&ConsoleForm::DateTimePicker1, {kToolBar}},
    ShownWhole{&ConsoleForm::Edit20, {kToolBar}},
    // The spinner shows only its arrows; its position is data.
    ShownWhole{&ConsoleForm::UpDown1, {}},
    ShownWhole{&ConsoleForm::Gauge1, {kToolBar}},
    ShownWhole{&ConsoleForm::ComboBox2, {kToolBar}},
    ShownByNumber{&ConsoleForm::BitBtn, PartsOfButton},
    ShownWhole{&ConsoleForm::StatusBar1, {kStatusBar}},
    ShownWhole{&ConsoleForm::PageControl1, {kPageTabs}},
    ShownWhole{&ConsoleForm::ActivePageIndex, {kPageTabs}},
    ShownByNumber{&ConsoleForm::GroupBox, PartsOfGroupBox},
    ShownWhole{&ConsoleForm::Shape, {kMnemonicPage}},
    ShownByNumber{&ConsoleForm::CheckBox, PartsOfCheckBox},
    ShownWhole{&ConsoleForm::ComboBox1, {kMnemonicPage}},
    ShownWhole{&ConsoleForm::StringGrid1, {kSettingsPage}},
    ShownWhole{&ConsoleForm::Edit1, {kSettingsPage}},
    // The player shows only its buttons; the sound it plays is data.
    ShownWhole{&ConsoleForm::MediaPlayer1, {}},
    ShownWhole{&ConsoleForm::StringGrid3, {kSettingsPage}},
    ShownWhole{&ConsoleForm::Edit2, {kSettingsPage}},
    ShownWhole{&ConsoleForm::Edit19, {kSettingsPage}},
    ShownWhole{&ConsoleForm::StringGrid4, {kSettingsPage}},
    ShownWhole{&ConsoleForm::StringGrid2, {kPlanPage}},
    ShownWhole{&ConsoleForm::Label, {kAboutPage}},
    ShownWhole{&ConsoleForm::Memo2, {kAboutPage}},
    ShownWhole{&ConsoleForm::StringGrid7, {kJournalPage}},
    ShownWhole{&ConsoleForm::MainMenu1, {kMenuBar}},
    // The timers run the handlers; the dialog's filter is read when it opens.
    ShownWhole{&ConsoleForm::Timer1, {}},
    ShownWhole{&ConsoleForm::Timer2, {}},
    ShownWhole{&ConsoleForm::Timer3, {}},
    ShownWhole{&ConsoleForm::Timer4, {}},
    ShownWhole{&ConsoleForm::Timer5, {}},
    ShownWhole{&ConsoleForm::Timer6, {}},
    ShownWhole{&ConsoleForm::OpenDialog1Filter, {}},
};

// Stands for any member in an aggregate initialisation, to count the members.
struct AnyMember {
  template <typename T>
  operator T() const;  // never defined: only asked about
};

template <typename Aggregate, typename... Given>
constexpr std::size_t MemberCount() {
  if constexpr (requires { Aggregate{Given{}..., AnyMember{}}; }) {
    return MemberCount<Aggregate, Given..., AnyMember>();
  } else {
    return sizeof...(Given);
  }
}

template <typename A, typename B>
constexpr bool SameMember(const A& a, const B& b) {
  if constexpr (std::is_same_v<decltype(a.member), decltype(b.member)>) {
    return a.member == b.member;
  } else {
    return false;
  }
}

template <typename Table>
constexpr bool NamesEachOnce(const Table& table) {
  return std::apply(
      [](const auto&... entries) {
        std::size_t same = 0;
        const auto count = [&](const auto& entry) {
          ((same += SameMember(entry, entries) ? 1 : 0), ...);
        };
        (count(entries), ...);
        return same == sizeof...(entries);  // each entry matches itself alone
      },
      table);
}

static_assert(std::tuple_size_v<decltype(kShownBy)> == MemberCount<ConsoleForm>(),
              "every member of ConsoleForm needs its window parts in kShownBy");
static_assert(NamesEachOnce(kShownBy), "a member of ConsoleForm is named twice in kShownBy");

}  // namespace window_parts

// Calls f(entry) for every entry of the table.
template <typename F>
void ForEachShown(F&& f) {
  std::apply([&](const auto&... entries) { (f(entries), ...); }, window_parts::kShownBy);
}

}  // namespace stanmon
