/*
 * Carries out user actions on the model, or returns the reason why a user could not do them. The
 * actions on a control check its kind first, which makes the later casts valid, and then go
 * through perform(), which tests reach() and runs the work inside Application::act. Those on a
 * whole dialog call act themselves. A refusal is found before the action's own work starts, while
 * what the handlers do afterwards does not change the result.
 */
#include "model/user.h"

#include "model/application.h"
#include "model/controls.h"
#include "model/dialog.h"

namespace model::user {

namespace {

// What a user can do to the dialog as a whole.
Refusal reachDialog(Dialog& d) {
  // The order decides which reason is given: an ended program comes before a dialog that is not
  // shown, and that before another dialog being modal. The modal dialog itself stays reachable.
  Application& app = d.application();
  if (app.ended()) return "the program has ended";
  if (!d.isShown()) return d.name() + " is not shown";
  if (Dialog* m = app.modal(); m && m != &d) return m->name() + " is shown modally";
  return std::nullopt;
}

Refusal reach(Control& c) {
  if (auto r = reachDialog(c.dialog())) return r;
  if (!c.reachable()) return c.displayName() + " is hidden or disabled";
  return std::nullopt;
}

// Runs the action after activating the dialog, inside the runtime's bounds.
Refusal perform(Control& c, const std::function<void()>& action) {
  // Tested outside act, so a refused action neither activates the dialog nor runs a handler.
  if (auto r = reach(c)) return r;
  Application& app = c.dialog().application();
  // Activation and the action share one act call, so the handlers of both count as one user
  // action.
  app.act([&] {
    app.activate(c.dialog());
    action();
  });
  return std::nullopt;
}

// Splits UTF-8 text into characters.
std::vector<std::string> characters(const std::string& s) {
  std::vector<std::string> out;
  for (std::size_t i = 0; i < s.size();) {
    // The lead byte gives the length. A stray continuation byte counts as one character, and
    // substr() shortens a sequence cut off at the end of the text.
    std::size_t n = 1;
    unsigned char b = static_cast<unsigned char>(s[i]);
    if (b >= 0xF0)
      n = 4;
    else if (b >= 0xE0)
      n = 3;
    else if (b >= 0xC0)
      n = 2;
    out.push_back(s.substr(i, n));
    i += n;
  }
  return out;
}

// True only for a text box or combo box, which setTyped() and typedText() rely on: they cast
// whatever is not a text box to ComboBox.
bool editableText(Control& c) {
  if (c.kind() == Kind::TextBox) return !static_cast<TextBox&>(c).locked();
  return c.kind() == Kind::ComboBox && static_cast<ComboBox&>(c).editable();
}

void setTyped(Control& c, const std::string& t) {
  if (c.kind() == Kind::TextBox)
    static_cast<TextBox&>(c).setText(t);
  else
    static_cast<ComboBox&>(c).setText(t);
}

std::string typedText(Control& c) {
  return c.kind() == Kind::TextBox ? static_cast<TextBox&>(c).text()
                                   : static_cast<ComboBox&>(c).text();
}

}  // namespace

Refusal click(Control& c) {
  switch (c.kind()) {
    case Kind::CommandButton:
      return perform(c, [&] {
        // The focus moves before the press, so handlers tied to the focus change run ahead of the
        // button's own.
        c.setFocus();
        static_cast<CommandButton&>(c).press();
      });
    case Kind::CheckBox:
      return perform(c, [&] {
        auto& b = static_cast<CheckBox&>(c);
        c.setFocus();
        // Any value other than 0 counts as checked and goes to 0; only 0 goes to 1.
        b.setValue(b.value() ? 0 : 1);
      });
    case Kind::OptionButton:
      return perform(c, [&] {
        c.setFocus();  // choosing it runs its click handler when it was not chosen
        static_cast<OptionButton&>(c).setValue(true);
      });
    case Kind::Label:
    case Kind::Image:
    case Kind::PictureBox:
    case Kind::Frame:
      return perform(c, [&] {
        // These kinds do not take the focus here. Without a click handler the click still succeeds
        // and does nothing.
        if (c.onClick) c.application().run(c.dialog(), c.onClick);
      });
    default:
      return c.displayName() + " cannot be clicked";
  }
}

Refusal type(Control& c, const std::string& text) {
  if (!editableText(c)) return c.displayName() + " takes no typing";
  return perform(c, [&] {
    c.setFocus();
    setTyped(c, text);
  });
}

// The user clicks into the field, then every key is an action of its own, as the front-end
// delivers key presses: what a handler reports once per action shows once per key.
Refusal keys(Control& c, const std::string& text) {
  if (!editableText(c)) return c.displayName() + " takes no typing";
  // Focusing is an action of its own, so it takes place even when the text is empty.
  if (auto r = perform(c, [&] { c.setFocus(); })) return r;
  for (const auto& ch : characters(text)) {
    // A key's handlers may take the field away (hidden, locked, the dialog closed).
    if (auto r = reach(c)) return r;
    if (!editableText(c)) return c.displayName() + " takes no typing";
    perform(c, [&] {
      c.setFocus();
      // The text is read again for every key, so a change made by the previous key's handler is
      // kept. Keys "ab" on a field holding "x" set "xa" and then "xab".
      setTyped(c, typedText(c) + ch);
    });
  }
  return std::nullopt;
}

Refusal select(Control& c, int index) {
  if (c.kind() != Kind::ComboBox && c.kind() != Kind::ListBox)
    return c.displayName() + " is not a list";
  auto& l = static_cast<ListControl&>(c);
  // Reach is tested before the index, so a hidden list is reported as hidden whatever the index.
  // perform() tests it again.
  if (auto r = reach(c)) return r;
  // Entries count from 0: a list of 3 takes 0 to 2, and an empty list takes none. -1 cannot be
  // used to clear the choice.
  if (index < 0 || index >= l.listCount())
    return c.displayName() + " has no entry " + std::to_string(index);
  return perform(c, [&] {
    c.setFocus();
    l.setListIndex(index);
  });
}

Refusal cell(Control& c, int row, int col) {
  if (c.kind() != Kind::Grid) return c.displayName() + " is not a grid";
  auto& g = static_cast<Grid&>(c);
  if (auto r = reach(c)) return r;
  // Fixed rows and columns are part of the grid's count, so they can be clicked too.
  if (row < 0 || row >= g.rows() || col < 0 || col >= g.cols())
    return c.displayName() + " has no cell " + std::to_string(row) + " " + std::to_string(col);
  return perform(c, [&] {
    c.setFocus();
    // A click on a row's name in the fixed left column chooses that row, as the row it
    // highlights; the fixed top row makes no cell current.
    if (row >= g.fixedRows()) {
      g.setRow(row);
      // With one fixed row and one fixed column, cell (3,2) sets both row and column, (3,0) sets
      // only the row, and (0,2) sets neither. The click handler runs in all three cases.
      if (col >= g.fixedCols()) g.setCol(col);
    }
    if (c.onClick) c.application().run(c.dialog(), c.onClick);
  });
}

Refusal focus(Control& c) {
  if (!c.focusable()) return c.displayName() + " cannot take the focus";
  return perform(c, [&] { c.setFocus(); });
}

Refusal scroll(Control& c, int value) {
  if (c.kind() != Kind::HScrollBar && c.kind() != Kind::VScrollBar && c.kind() != Kind::Slider)
    return c.displayName() + " is not a scroll bar or slider";
  if (auto r = reach(c)) return r;
  auto& range = static_cast<RangeControl&>(c);
  // A range may run backwards: with min 100 and max 0, the values 0 to 100 are accepted, both ends
  // included.
  if (value < std::min(range.min(), range.max()) || value > std::max(range.min(), range.max()))
    return std::to_string(value) + " is outside the range of " + c.displayName();
  return perform(c, [&] {
    c.setFocus();
    if (c.onScroll) c.application().run(c.dialog(), c.onScroll);
    range.setValue(value);
  });
}

Refusal mouseMove(Control& c, double x, double y) {
  if (c.kind() != Kind::PictureBox) return c.displayName() + " is not a picture box";
  return perform(c, [&] {
    if (c.onMouseMove) c.application().run(c.dialog(), [&] { c.onMouseMove(x, y); });
  });
}

Refusal close(Dialog& d) {
  Application& app = d.application();
  if (app.ended()) return "the program has ended";
  if (!d.isShown()) return d.name() + " is not shown";
  app.act([&] {
    app.activate(d);
    d.unload();
  });
  return std::nullopt;
}

Refusal key(Dialog& d, Key k) {
  // Only the dialog is tested here. A key that finds nothing to act on still returns nullopt, so
  // it is not a refusal.
  if (auto r = reachDialog(d)) return r;
  Application& app = d.application();
  app.act([&] {
    app.activate(d);
    Control* f = d.focused();
    switch (k) {
      case Key::Tab:
      case Key::BackTab:
        // When the next stop is the control that already has the focus, nothing is done, so its
        // focus handlers do not run again.
        if (Control* next = d.nextStop(k == Key::BackTab); next && next != f) next->setFocus();
        break;
      case Key::Up:
      case Key::Down:
      case Key::Left:
      case Key::Right:
        if (!f || f->kind() != Kind::OptionButton) break;
        if (Control* next = d.nextInGroup(*f, k == Key::Up || k == Key::Left))
          next->setFocus();  // taking the focus chooses it
        break;
      case Key::Enter:
        // The button may have been hidden or disabled since it got the focus, so it is tested
        // again before the press.
        if (f && f->kind() == Kind::CommandButton && f->reachable())
          static_cast<CommandButton*>(f)->press();
        break;
    }
  });
  return std::nullopt;
}

}  // namespace model::user
