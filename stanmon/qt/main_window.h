// The console's window: every control of the form as a widget named after it.
// The form is the only copy of every value: operator edits go into it at once,
// and Render shows it after every event, rendering only the parts of the window
// whose members of the form differ from the copy last shown.
#pragma once

#include <cstdint>
#include <map>
#include <optional>

#include "common/qt/form_window.h"
#include "stanmon/console.h"
#include "stanmon/qt/window_parts.h"

class QTabWidget;

namespace stanmon {

class AboutPage;
class ConsoleToolBar;
class JournalPage;
class MnemonicPage;
class PlanPage;
class SettingsPage;

// The write count of each grid of the form when it was last shown.
using GridWrites = std::map<const common::TStringGrid*, std::uint64_t>;

class MainWindow : public shell::FormWindow {
  Q_OBJECT

 public:
  explicit MainWindow(Console& console, QWidget* parent = nullptr);
  // Shows the form; at once when nothing in it has changed since it was last shown.
  void Render() override;

 protected:
  // The operator has acted on a widget: the next render goes over every widget,
  // since a handler may have put back a value the widget no longer shows.
  void OnOperatorEvent() override;

 private:
  void RenderPart(WindowPart part);

  Console& console_;
  ConsoleToolBar* tool_bar_ = nullptr;
  QTabWidget* pages_ = nullptr;
  MnemonicPage* mnemonic_ = nullptr;
  SettingsPage* settings_ = nullptr;
  PlanPage* plan_ = nullptr;
  AboutPage* about_ = nullptr;
  JournalPage* journal_ = nullptr;
  std::optional<monitor::ConsoleForm> shown_;  // the form as last rendered
  GridWrites shown_grid_writes_;
};

}  // namespace stanmon
