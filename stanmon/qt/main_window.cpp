#include "stanmon/qt/main_window.h"

#include <QApplication>
#include <QTabWidget>
#include <array>
#include <cstddef>
#include <iterator>
#include <optional>

#include "common/qt/edit_commands.h"
#include "common/qt/render_util.h"
#include "stanmon/controls_without_handler.h"
#include "stanmon/qt/about_page.h"
#include "stanmon/qt/console_tool_bar.h"
#include "stanmon/qt/journal_page.h"
#include "stanmon/qt/mnemonic_page.h"
#include "stanmon/qt/plan_page.h"
#include "stanmon/qt/settings_page.h"

namespace stanmon {

namespace {

std::optional<shell::EditCommand> EditCommandOf(const std::string& entry) {
  if (entry == "Cut1") return shell::EditCommand::kCut;
  if (entry == "Copy1") return shell::EditCommand::kCopy;
  if (entry == "Paste1") return shell::EditCommand::kPaste;
  return std::nullopt;
}

}  // namespace

MainWindow::MainWindow(Console& console, QWidget* parent)
    : FormWindow(
          console, [&console] { return console.TerminateRequested(); }, parent),
      console_(console) {
  monitor::ConsoleForm& form = console_.form();
  const shell::WindowEvents events = Events(HasNoHandlerOnPurpose);
  setFixedSize(form.Width, form.Height);
  setContextMenuPolicy(Qt::PreventContextMenu);  // no tool-bar hiding menu

  // The edit entries act on the focused widget before their handlers run.
  const auto menu_click = [events](const std::string& entry) {
    if (const auto edit = EditCommandOf(entry))
      shell::ApplyEditCommand(*edit, QApplication::focusWidget());
    events.click(entry);
  };
  AddMenuBar(form.MainMenu1, menu_click);
  tool_bar_ = new ConsoleToolBar(form, events, this);
  addToolBar(tool_bar_);
  AddStatusBar(form.StatusBar1, shell::LastPanel::kStretches);

  pages_ = new QTabWidget(this);
  pages_->setObjectName("PageControl1");
  mnemonic_ = new MnemonicPage(form, events, pages_);
  settings_ = new SettingsPage(form, events, pages_);
  plan_ = new PlanPage(form, events, pages_);
  about_ = new AboutPage(form, events, pages_);
  journal_ = new JournalPage(form, events, pages_);
  QWidget* const pages[] = {mnemonic_, settings_, plan_, about_, journal_};
  for (size_t i = 0; i < std::size(pages); ++i) {
    QWidget* page = pages[i];
    page->setObjectName(QStringLiteral("TabSheet%1").arg(i + 1));
    pages_->addTab(page, shell::ToQ(form.PageControl1[i].Caption));
  }
  connect(pages_, &QTabWidget::currentChanged, this, [this](int index) {
    if (index == console_.form().ActivePageIndex) return;  // the window's own rendering
    console_.form().ActivePageIndex = index;
    OnOperatorEvent();
  });
  setCentralWidget(pages_);
  pages_->setFocus();  // not the date, which would open with its day selected
  Render();
}

void MainWindow::OnOperatorEvent() {
  shown_.reset();
  FormWindow::OnOperatorEvent();
}

namespace {

using monitor::ConsoleForm;
using monitor::TStringGrid;

// Brings a member of the shown copy up to date with the form; the parts to render
// when it differed. A member that no part shows is left alone.
template <typename Member>
WindowParts TakeChanges(const ConsoleForm& form, ConsoleForm& shown, GridWrites&,
                        const ShownWhole<Member>& entry) {
  if (entry.parts == WindowParts{}) return {};
  if (shown.*entry.member == form.*entry.member) return {};
  shown.*entry.member = form.*entry.member;
  return entry.parts;
}

// A grid holds most of the form: its cells are compared only when it has been
// written since it was last shown.
WindowParts TakeChanges(const ConsoleForm& form, ConsoleForm& shown, GridWrites& writes,
                        const ShownWhole<TStringGrid>& entry) {
  const TStringGrid& grid = form.*entry.member;
  std::uint64_t& seen = writes[&grid];
  const bool written = grid.Writes() != seen;
  seen = grid.Writes();
  if (!written && grid.SameLayout(shown.*entry.member)) return {};
  if (shown.*entry.member == grid) return {};
  shown.*entry.member = grid;
  return entry.parts;
}

template <typename Control, std::size_t N>
WindowParts TakeChanges(const ConsoleForm& form, ConsoleForm& shown, GridWrites&,
                        const ShownByNumber<Control, N>& entry) {
  const std::array<Control, N>& now = form.*entry.member;
  std::array<Control, N>& was = shown.*entry.member;
  WindowParts parts;
  for (std::size_t n = 0; n < N; ++n) {
    if (was[n] == now[n]) continue;
    was[n] = now[n];
    parts |= entry.parts_of(n);
  }
  return parts;
}

}  // namespace

// Most timer ticks change nothing on screen, and most of the rest one panel or
// lamp. Comparing the form with its last shown copy costs far less than asking
// every widget what it shows, so each part of the window is rendered only when
// a member of the form that it shows has changed (window_parts.h says which).
void MainWindow::Render() {
  const ConsoleForm& form = console_.form();
  const bool may_have_changed = console_.FormMayHaveChanged();
  if (shown_ && !may_have_changed) return;
  WindowParts changed;
  if (!shown_) {
    shown_ = form;
    changed = WindowParts::All();
  }
  // Every entry is looked at, whatever else has changed, so that each grid's count is taken.
  ForEachShown(
      [&](const auto& entry) { changed |= TakeChanges(form, *shown_, shown_grid_writes_, entry); });
  for (std::size_t part = 0; part < kWindowParts; ++part) {
    if (changed.Has(static_cast<WindowPart>(part))) RenderPart(static_cast<WindowPart>(part));
  }
}

void MainWindow::RenderPart(WindowPart part) {
  const ConsoleForm& form = console_.form();
  switch (part) {
    case WindowPart::kCaption:
      RenderCaption(form.Caption);
      return;
    case WindowPart::kMenuBar:
      RenderMenuBar();
      return;
    case WindowPart::kToolBar:
      tool_bar_->Render();
      return;
    case WindowPart::kStatusBar:
      RenderStatusBar();
      return;
    case WindowPart::kPageTabs:
      for (int i = 0; i < pages_->count(); ++i) {
        const QString caption = shell::ToQ(form.PageControl1[static_cast<size_t>(i)].Caption);
        if (pages_->tabText(i) != caption) pages_->setTabText(i, caption);
      }
      if (pages_->currentIndex() != form.ActivePageIndex)
        pages_->setCurrentIndex(form.ActivePageIndex);
      return;
    case WindowPart::kMnemonicPage:
      mnemonic_->Render();
      return;
    case WindowPart::kSettingsPage:
      settings_->Render();
      return;
    case WindowPart::kPlanPage:
      plan_->Render();
      return;
    case WindowPart::kAboutPage:
      about_->Render();
      return;
    case WindowPart::kJournalPage:
      journal_->Render();
      return;
  }
}

}  // namespace stanmon
