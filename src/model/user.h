#pragma once
// What a user does to a dialog, as the front-end, the scenario driver and the monkey deliver it.
// Each action first makes the dialog the active window, then runs the handlers the same action
// runs in the original, inside the runtime's bounds (Application::act). An action the user
// could not take (a hidden window, a disabled field) is refused with the reason.

#include <optional>
#include <string>

namespace model {

class Application;
class Control;
class Dialog;

namespace user {

// nullopt: done (whatever the handlers did); otherwise why the user could not do it.
using Refusal = std::optional<std::string>;

Refusal click(Control& c);
Refusal type(Control& c, const std::string& text);  // focus, then the whole text at once
// Focus, then one character at a time, each its own action as a key press is.
Refusal keys(Control& c, const std::string& text);
Refusal select(Control& c, int index);
Refusal cell(Control& grid, int row, int col);
Refusal focus(Control& c);
Refusal scroll(Control& c, int value);
Refusal mouseMove(Control& picture, double x, double y);
Refusal close(Dialog& d);

// A key pressed in a dialog, acting where its focus is: Tab and Shift+Tab move along the focus
// order (an option group is one stop), the arrow keys move and choose within an option group,
// Enter presses a focused command button. A key with nothing to act on does nothing.
enum class Key { Tab, BackTab, Up, Down, Left, Right, Enter };
Refusal key(Dialog& d, Key k);

}  // namespace user
}  // namespace model
