/*
 * Plays random user actions against each dialog of an application and stops a dialog's turn at its
 * first finding: an escaped exception, a handler's internal error, a stray write, or a shown text
 * that reads as infinity or not-a-number. runMonkey lists the dialog names from a throwaway
 * application, then gives each chosen name a DialogTurn, which builds its own application, picks
 * an action, performs it under the watchdog and scans the loaded dialogs afterwards. The text in
 * g_where is shared state: it is set before each watched stretch, so that a crash or a timeout can
 * say where the run stood. Random choices come from the seed and the dialog's name, which is what
 * makes a replay of one dialog possible.
 */
#include "monkey/monkey.h"

#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstring>
#include <deque>
#include <filesystem>
#include <mutex>
#include <optional>
#include <ostream>
#include <random>
#include <thread>
#include <vector>

#include "model/controls.h"
#include "model/dialog.h"
#include "model/numbers.h"
#include "model/user.h"
#include "model/watchdog.h"

#if defined(__SANITIZE_ADDRESS__) && __has_include(<sanitizer/common_interface_defs.h>)
#include <sanitizer/common_interface_defs.h>
// Set only when AddressSanitizer is on and its header can be found. It makes the sanitizer's death
// callback take the place of the handlers for SIGSEGV, SIGBUS, SIGFPE and SIGILL.
#define DRENMAK_MONKEY_SANITIZED 1
#endif

namespace monkey {

namespace fs = std::filesystem;
using model::Control;
using model::Dialog;
using model::Kind;

namespace {

// ---- where the run is: read by the watchdog and by the crash reports

// A plain buffer, so that a signal handler can write it out as it stands.
char g_where[1024] = "before the first action";

// Keeps at most 1023 bytes and always ends them with a zero byte, which writeWhere's strlen and
// the watchdog's %s rely on. A longer text loses its tail.
void setWhere(const std::string& text) {
  std::size_t n = std::min(text.size(), sizeof g_where - 1);
  std::memcpy(g_where, text.data(), n);
  g_where[n] = '\0';
}

// Runs inside signal handlers, so it uses only write and strlen on memory that already exists.
// Building a std::string or using stdio here could deadlock or crash again if the signal came in
// the middle of an allocation.
void writeWhere(const char* prefix) {
  auto put = [](const char* s) {
    // A failed write is ignored, as a dying process has nowhere else to report it.
    if (::write(2, s, std::strlen(s)) < 0) return;
  };
  put(prefix);
  put(g_where);
  put("\n");
}

// After the report the default action is put back and the signal raised again, so the process
// still ends by that signal and its parent sees the true cause.
extern "C" void onFatalSignal(int sig) {
  writeWhere("monkey: the run crashed at: ");
  ::signal(sig, SIG_DFL);
  ::raise(sig);
}

#ifdef DRENMAK_MONKEY_SANITIZED
extern "C" void onSanitizerDeath() { writeWhere("monkey: the sanitizer stopped the run at: "); }
#endif

// A crash names the action it happened in. Under the sanitizers their own report comes first and
// their death callback adds the action; otherwise a handler of the fatal signals does.
void installCrashReports() {
  // Handlers belong to the process, so later calls of runMonkey in the same process leave them as
  // they are.
  static bool done = false;
  if (done) return;
  done = true;
#ifdef DRENMAK_MONKEY_SANITIZED
  __sanitizer_set_death_callback(onSanitizerDeath);
#else
  for (int sig : {SIGSEGV, SIGBUS, SIGFPE, SIGILL}) ::signal(sig, onFatalSignal);
#endif
  ::signal(SIGABRT, onFatalSignal);  // std::terminate, failed assertions
}

// ---- text

bool isWordByte(unsigned char c) { return std::isalnum(c) || c == '.' || c == '#' || c == '_'; }

// The cast to unsigned char matters: std::tolower is undefined for negative values, which bytes
// from 0x80 up have where char is signed.
std::string lower(std::string_view s) {
  std::string out(s);
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

// A text as a scenario line writes it; long texts are cut, as the log is for people.
std::string asWord(const std::string& text) {
  // Counted in bytes of the source text, before escaping, so a multi-byte character can be cut in
  // half. A text of 70 bytes shows its first 60 and then "(cut; 70 bytes)".
  constexpr std::size_t kShown = 60;
  std::string out = "\"";
  std::size_t i = 0;
  for (; i < text.size() && i < kShown; ++i) {
    switch (char c = text[i]) {
      case '"':
        out += "\\\"";
        break;
      case '\\':
        out += "\\\\";
        break;
      case '\t':
        out += "\\t";
        break;
      case '\n':
        out += "\\n";
        break;
      case '\r':
        out += "\\r";
        break;
      default:
        out += c;
    }
  }
  out += '"';
  if (i < text.size()) out += " (cut; " + std::to_string(text.size()) + " bytes)";
  return out;
}

// The name by which log lines and findings point at a control, such as "FormA.Text1".
std::string ref(Control& c) { return c.dialog().name() + "." + c.displayName(); }

// ---- random input

class Random {
 public:
  Random(unsigned seed, std::string_view name) {
    // FNV-1a, so that a dialog's stream depends on its name and not on its place in the list.
    std::uint32_t h = 2166136261u;
    // The unsigned arithmetic wraps on purpose. Changing this mixing, or the number of draws made
    // anywhere in a turn, changes what an old seed replays.
    for (unsigned char c : name) h = (h ^ c) * 16777619u;
    engine_.seed(seed * 2654435761u ^ h);
  }
  // 0 <= result < n, n > 0.
  int below(int n) { return static_cast<int>(engine_() % static_cast<std::uint32_t>(n)); }
  // True once in inN calls on average, and it uses up one draw whatever the outcome; chance(1) is
  // always true.
  bool chance(int inN) { return below(inN) == 0; }
  int between(int lo, int hi) {  // inclusive
    // Needs lo <= hi. The width is worked out in 64 bits, where a negative lo wraps round to the
    // right result: between(-400, 400) takes the draw modulo 801 and adds -400.
    return lo + static_cast<int>(engine_() % (static_cast<std::uint64_t>(hi) - lo + 1));
  }
  template <class T>
  const T& of(const std::vector<T>& v) {
    // The list must not be empty, since below(0) would divide by zero.
    return v[below(static_cast<int>(v.size()))];
  }

 private:
  std::mt19937 engine_;
};

// Edge cases for number parsing: limits of 16-bit and 32-bit integers, values around and beyond
// the range of a double, unfinished exponents and prefixes, digits of other scripts, and bytes
// that are not valid UTF-8.
const std::vector<std::string>& fixedTexts() {
  static const std::vector<std::string> texts = {
      "",
      "0",
      "-0",
      "1",
      "-1",
      "2",
      "12.5",
      "-250",
      "0.0001",
      "1E-300",
      "4.9E-324",
      "1e308",
      "-1e308",
      "1.7976931348623157E308",
      "99999999999999999999",
      "1e400",
      "-1e400",
      "1D400",
      "&HFFFF",
      "&H7FFF",
      "&HFFFFFFFF",
      "&H",
      "&O777",
      "&O",
      "2147483648",
      "-2147483649",
      "32768",
      "-32769",
      "1E15",
      ".",
      "-",
      "+",
      "e",
      "1e",
      "1e+",
      "--5",
      "5-",
      "1,5",
      " 12 ",
      "\t7\n",
      "1 2 3",
      "۱۲۳",
      "۱۲.۵",
      "-۴",
      "۰",
      "١٢٣",
      "٣٫٥",
      "abc",
      "12abc",
      "%$#@!",
      "'",
      "\"",
      "\\",
      "NULL",
      "0x1A",
      "تیر",
      "\xff\xfe",
  };
  return texts;
}

// Only the ASCII digits change; sign, point and exponent stay as they are, so "-12.5" becomes
// "-۱۲.۵".
std::string persianDigits(const std::string& s) {
  static const char* digits[] = {"۰", "۱", "۲", "۳", "۴", "۵", "۶", "۷", "۸", "۹"};
  std::string out;
  for (char c : s) out += (c >= '0' && c <= '9') ? digits[c - '0'] : std::string(1, c);
  return out;
}

// The result may have leading zeros or end in a bare point, like "007.", as zero digits may follow
// it. Exponents run to 400 either way, past the roughly 308 a double can hold, so overflow and
// underflow both come up.
std::string randomNumber(Random& r) {
  std::string s = r.chance(3) ? "-" : "";
  int digits = r.between(1, 12);
  for (int i = 0; i < digits; ++i) s += static_cast<char>('0' + r.below(10));
  if (r.chance(2)) {
    s += '.';
    for (int i = r.between(0, 6); i > 0; --i) s += static_cast<char>('0' + r.below(10));
  }
  if (r.chance(3)) s += "E" + std::to_string(r.between(-400, 400));
  return s;
}

// The length counts pieces, not bytes. Some pieces are control characters or lone halves of UTF-8
// sequences, so the result need not be valid text.
std::string garbage(Random& r) {
  static const std::vector<std::string> pieces = {
      "a",  "z",  "Q",  "x",  "é", "ب", "پ", "چ",  "ژ", "ی", "😀",    "\t",   " ",    "\n",
      "\r", "\"", "'",  ",",  ";", ":", "(", ")",  "[", "]", "{",    "}",    "<",    ">",
      "%",  "&",  "&H", "&O", "#", "*", "/", "\\", "^", "~", "|",    "=",    "?",    "!",
      ".",  "-",  "+",  "e",  "E", "d", "D", "0",  "7", "9", "\x01", "\x7f", "\xc3", "\x80",
  };
  for (;;) {
    std::string s;
    for (int i = r.between(1, 30); i > 0; --i) s += r.of(pieces);
    if (!showsNonFinite(s)) return s;  // the monkey never types what it looks for
  }
}

std::string longText(Random& r) {
  // Even the shortest of these goes beyond a double: 1000 nines are too large, and "0." with 1000
  // zeros before the 1 is too small to differ from zero.
  int n = r.between(1000, 20000);
  switch (r.below(4)) {
    case 0:
      return std::string(n, '9');
    case 1:
      return "1" + std::string(n, '0') + ".5";
    case 2:
      return "0." + std::string(n, '0') + "1";
    default: {
      std::string s;
      while (static_cast<int>(s.size()) < n) s += garbage(r);
      // May run past n by part of one garbage string, since whole strings are appended.
      return s;
    }
  }
}

// A value a user of a design dialog would type: a length, a force, a ratio.
std::string plausibleNumber(Random& r) {
  std::string s = std::to_string(r.between(0, 5000));
  if (r.chance(2)) s += "." + std::to_string(r.between(0, 99));
  return r.chance(10) ? "-" + s : s;
}

// What the monkey types into a field. Plausible values often enough that calculations run past
// their input checks.
std::string randomText(Random& r, bool shortOnly) {
  // Out of 20 draws, 6 give plausible numbers, 4 fixed texts, 3 random numbers, 2 numbers in
  // Persian digits, 3 garbage and 2 long texts. With shortOnly the long share goes to garbage too,
  // making it 5.
  int k = r.below(20);
  if (k < 6) return plausibleNumber(r);
  if (k < 10) return r.of(fixedTexts());
  if (k < 13) return randomNumber(r);
  if (k < 15) return persianDigits(r.chance(2) ? plausibleNumber(r) : randomNumber(r));
  if (k < 18 || shortOnly) return garbage(r);
  return longText(r);
}

// ---- one dialog's turn

struct Tally {
  // Refused steps are counted in steps as well. Messages are added only when a run ends, in
  // finish().
  long steps = 0, refused = 0, runs = 0, messages = 0;
};

// The application is built on the platform and must go first. Members are destroyed in reverse
// order, so app has to stay declared after platform.
struct Run {
  std::unique_ptr<model::HeadlessPlatform> platform;
  std::unique_ptr<model::Application> app;
};

// One dialog's share of the run. It keeps references to the factory, options, watchdog and log,
// which must outlive it, and replaces its application whenever that one has ended.
class DialogTurn {
 public:
  DialogTurn(const AppFactory& makeApp, std::size_t index, const std::string& name,
             const Options& opt, const fs::path& dir, model::Watchdog& dog, std::ostream& log)
      : makeApp_(makeApp),
        index_(index),
        name_(name),
        opt_(opt),
        dir_(dir),
        dog_(dog),
        log_(log),
        rnd_(opt.seed, name) {}

  // False when something was found.
  bool play() {
    for (int step = 1; step <= opt_.stepsPerDialog; ++step) {
      // Set before start() and the action, because where() puts the step number into every report.
      step_ = step;
      if (!run_.app || run_.app->ended()) {
        if (!start()) return false;
      }
      // Done before the action is chosen, so that any handler it sets off finds answers waiting
      // for its input and save prompts.
      topUpAnswers();
      std::string what;
      try {
        what = pickAndDo();
      } catch (const std::exception& e) {
        // Choosing reads fields of shown dialogs, which must never fail.
        escaped_ = std::string("reading a field to choose an action failed: ") + e.what();
        what = "choosing an action";
      }
      ++tally_.steps;
      if (!findings(what)) {
        finish();
        return false;
      }
    }
    finish();
    return true;
  }

  const Tally& tally() const { return tally_; }

 private:
  std::string where(const std::string& what) const {
    return "seed " + std::to_string(opt_.seed) + ", dialog " + name_ + ", step " +
           std::to_string(step_) + ": " + what;
  }

  void note(const std::string& line) {
    recent_.push_back(line);
    // Twelve lines, not twelve actions: answers, refusals and messages take lines of their own.
    if (recent_.size() > 12) recent_.pop_front();
    if (opt_.verbose) log_ << "  " << name_ << " " << step_ << ": " << line << "\n";
  }

  // Always returns false, so that callers can report and stop in one statement.
  bool found(const std::string& what, const std::string& finding) {
    log_ << "FINDING: " << where(what) << "\n  " << finding << "\n  the last actions:\n";
    for (const auto& l : recent_) log_ << "    " << l << "\n";
    // The random stream starts from the seed and this dialog's name alone, so the same draws come
    // back without playing the dialogs before it. The current step number is enough as the step
    // count.
    log_ << "  replay: --seed " << opt_.seed << " --steps " << step_ << " --dialog " << name_
         << "\n";
    log_.flush();
    return false;
  }

  // A fresh run of the application; the next step shows the dialog.
  bool start() {
    finish();
    setWhere(where("making a fresh run"));
    dog_.begin();
    run_.platform = std::make_unique<model::HeadlessPlatform>();
    run_.app = makeApp_(*run_.platform);
    dog_.end();
    ++tally_.runs;
    auto& dialogs = run_.app->dialogs();
    // index_ was taken from another application object, so it holds only if the factory makes the
    // same dialogs in the same order each time. The name is compared to catch a change.
    if (index_ >= dialogs.size() || dialogs[index_]->name() != name_)
      return found("making a fresh run", "a fresh run does not have the same dialogs");
    target_ = dialogs[index_];
    run_.app->startupDirectory = run_.platform->currentDirectory();
    // These baselines belong to one application. As they start at zero, an error counted while the
    // application was being made is reported after the first action.
    errors_ = 0;
    strays_ = 0;
    note("# fresh run");
    return true;
  }

  void finish() {
    // Does nothing without an application, so start() can call it before the first run and play()
    // can call it on every way out.
    if (!run_.app) return;
    // Read before the reset, as the messages are lost with the platform.
    tally_.messages += static_cast<long>(run_.platform->messages.size());
    setWhere(where("ending the run"));
    dog_.begin();
    run_.app.reset();
    run_.platform.reset();
    dog_.end();
  }

  void topUpAnswers() {
    auto& p = *run_.platform;
    // Leftovers are dropped, so each step begins with exactly three answers of each kind. An empty
    // optional stands for cancel: one in four for input, one in three for saving.
    p.inputAnswers.clear();
    p.saveAnswers.clear();
    for (int i = 0; i < 3; ++i) {
      p.inputAnswers.push_back(rnd_.chance(4) ? std::nullopt
                                              : std::optional(randomText(rnd_, true)));
      p.saveAnswers.push_back(
          rnd_.chance(3)
              ? std::nullopt
              : std::optional((dir_ / ("out" + std::to_string(rnd_.below(5)) + ".txt")).string()));
    }
  }

  // Runs one user action and returns it as a scenario line.
  std::string pickAndDo() {
    model::Application& app = *run_.app;
    std::vector<Dialog*> others;  // shown by the target's handlers, as a user would meet them
    for (Dialog* d : app.dialogs())
      if (d != target_ && d->isShown()) others.push_back(d);
    // Must be called only when others is not empty, since below(0) would divide by zero.
    auto another = [&] { return others[rnd_.below(static_cast<int>(others.size()))]; };
    Dialog* on = target_;
    if (Dialog* m = app.modal(); m && m != target_) {
      // Here the target is left alone even if it is shown; the turn goes on in the modal dialog,
      // which may in time be closed by the one-in-forty choice below.
      on = m;  // the target cannot be reached until the modal dialog goes
    } else if (!target_->isShown()) {
      // A menu that hid itself: go on in what it opened for a while.
      if (others.empty() || rnd_.chance(4))
        return act("show " + name_, [&] {
          app.act([&] { target_->show(); });
          return model::user::Refusal{};
        });
      on = another();
    } else if (!others.empty() && rnd_.chance(5)) {
      on = another();
    }
    if (rnd_.chance(40)) return act("close " + on->name(), [&] { return model::user::close(*on); });

    std::vector<Control*> pool;
    // Drawn once per step, so either all the controls of the dialog are candidates or only the
    // reachable ones. The unreachable ones exercise the refusals in model::user.
    bool anyControl = rnd_.chance(20);  // now and then one the user cannot reach
    for (Control* c : on->controls()) {
      if (c->kind() == Kind::Line || c->kind() == Kind::Shape || c->kind() == Kind::Data) continue;
      if (anyControl || c->reachable()) pool.push_back(c);
    }
    // With nothing to act on, closing keeps the turn from being stuck in this dialog.
    if (pool.empty()) return act("close " + on->name(), [&] { return model::user::close(*on); });
    return actOn(*pool[rnd_.below(static_cast<int>(pool.size()))]);
  }

  std::string actOn(Control& c) {
    namespace user = model::user;
    const std::string r = ref(c);
    auto focusIt = [&] { return act("focus " + r, [&] { return user::focus(c); }); };
    switch (c.kind()) {
      case Kind::TextBox:
      case Kind::ComboBox: {
        // For a text box, 3 draws of 20 focus, 10 send keys and 7 type. For a combo box, 7 of
        // those 10 key draws select from the list instead.
        int k = rnd_.below(20);
        if (k < 3) return focusIt();
        if (c.kind() == Kind::ComboBox && k < 10) return selectIn(c);
        // Key input gets only short texts, so the ones of thousands of bytes go in through
        // user::type.
        bool byKeys = k < 13;
        std::string text = randomText(rnd_, byKeys);
        if (byKeys)
          return act("keys " + r + " " + asWord(text), [&] { return user::keys(c, text); });
        return act("type " + r + " " + asWord(text), [&] { return user::type(c, text); });
      }
      case Kind::ListBox:
        return rnd_.chance(6) ? focusIt() : selectIn(c);
      case Kind::CheckBox:
      case Kind::OptionButton:
      case Kind::CommandButton:
        if (rnd_.chance(8)) return focusIt();
        return act("click " + r, [&] { return user::click(c); });
      case Kind::PictureBox:
        if (rnd_.chance(2)) return act("click " + r, [&] { return user::click(c); });
        return mouseOver(c);
      case Kind::Grid: {
        if (rnd_.chance(8)) return focusIt();
        auto& g = static_cast<model::Grid&>(c);
        // The upper bound is included, so the row can be one past the last: a grid of 3 rows gives
        // 0 to 3. The same holds for the column.
        int row = rnd_.between(0, std::max(0, g.rows()));
        int col = rnd_.between(0, std::max(0, g.cols()));
        return act("cell " + r + " " + std::to_string(row) + " " + std::to_string(col),
                   [&] { return user::cell(c, row, col); });
      }
      case Kind::HScrollBar:
      case Kind::VScrollBar:
      case Kind::Slider: {
        if (rnd_.chance(8)) return focusIt();
        int lo, hi;
        if (c.kind() == Kind::Slider) {
          lo = static_cast<model::Slider&>(c).min(), hi = static_cast<model::Slider&>(c).max();
        } else {
          lo = static_cast<model::ScrollBar&>(c).min();
          hi = static_cast<model::ScrollBar&>(c).max();
        }
        // A bar may have its maximum below its minimum, and between() needs its bounds in order.
        if (lo > hi) std::swap(lo, hi);
        // One draw in ten lies just outside the range: for 0 to 10 that is -1 or 11.
        int v = rnd_.chance(10) ? (rnd_.chance(2) ? lo - 1 : hi + 1) : rnd_.between(lo, hi);
        return act("scroll " + r + " " + std::to_string(v), [&] { return user::scroll(c, v); });
      }
      default:
        return act("click " + r, [&] { return user::click(c); });
    }
  }

  std::string selectIn(Control& c) {
    // The cast is unchecked, so only combo boxes and list boxes may be passed in.
    int n = static_cast<model::ListControl&>(c).listCount();
    // A list of 5 gets -1 or 5 once in ten draws and otherwise 0 to 4. An empty list gets 0 or -1,
    // neither of which names an entry.
    int i = rnd_.chance(10) ? (rnd_.chance(2) ? -1 : n) : (n > 0 ? rnd_.below(n) : 0);
    return act("select " + ref(c) + " " + std::to_string(i),
               [&] { return model::user::select(c, i); });
  }

  std::string mouseOver(Control& c) {
    auto coordinate = [&](int extent) -> double {
      // Mixes zero, negative fractions down to about -14285.7, a huge value, and, in three draws
      // of six, small positive fractions.
      switch (rnd_.below(6)) {
        case 0:
          return 0;
        case 1:
          return -rnd_.between(1, 100000) / 7.0;
        case 2:
          return 1e12;
        default:
          return rnd_.between(0, std::max(1, extent)) / 3.0;
      }
    };
    // Two declarations draw x before y in a fixed order. As arguments of one call the order would
    // be up to the compiler, and a seed could replay differently.
    double x = coordinate(c.width()), y = coordinate(c.height());
    return act("mousemove " + ref(c) + " " + model::str(x) + " " + model::str(y),
               [&] { return model::user::mouseMove(c, x, y); });
  }

  // The one way an action is carried out: it names the action for crash reports, times it, holds
  // back any exception for findings(), and notes what happened. It returns the scenario line it
  // was given.
  template <class F>
  std::string act(const std::string& what, F action) {
    const auto& p = *run_.platform;
    std::size_t inputs = p.inputPrompts.size(), saves = p.saveRequests.size();
    std::size_t messages = p.messages.size();
    // Copied beforehand, because the action takes answers from the platform's own queues. The
    // growth of the prompt lists then tells how many of the copies were used; prompts beyond the
    // copied answers are not noted.
    auto inputAnswers = p.inputAnswers;
    auto saveAnswers = p.saveAnswers;
    setWhere(where(what));
    escaped_.clear();
    dog_.begin();
    model::user::Refusal refusal;
    try {
      refusal = action();
    } catch (const std::exception& e) {
      escaped_ = std::string("an exception escaped the user action: ") + e.what();
    } catch (...) {
      escaped_ = "an exception that is not a std::exception escaped the user action";
    }
    // Reached after an exception too, since both handlers above swallow it, so the watchdog is
    // never left running between actions.
    dog_.end();
    // The answers the action took, as the scenario lines that give them.
    for (std::size_t i = 0; i < p.inputPrompts.size() - inputs && i < inputAnswers.size(); ++i)
      note("answer input " + (inputAnswers[i] ? asWord(*inputAnswers[i]) : "cancel"));
    for (std::size_t i = 0; i < p.saveRequests.size() - saves && i < saveAnswers.size(); ++i)
      note("answer save " +
           (saveAnswers[i] ? asWord(fs::path(*saveAnswers[i]).filename().string()) : "cancel"));
    // Comes after the answers, so that in the log they stand before the action that needs them.
    note(what);
    if (refusal) {
      ++tally_.refused;
      note("# refused: " + *refusal);
    }
    for (std::size_t i = messages; i < p.messages.size(); ++i)
      note("# message " + asWord(p.messages[i].text));
    return what;
  }

  // False when the action left something the user must never see.
  bool findings(const std::string& what) {
    // Checked first, as an exception may also have raised the counters below, and it names the
    // cause more directly.
    if (!escaped_.empty()) return found(what, escaped_);
    model::Application& app = *run_.app;
    if (app.internalErrors() != errors_) {
      errors_ = app.internalErrors();
      std::string text = "(no message)";
      // Searched from the newest message back, so the text reported belongs to the latest fault
      // and not to an earlier message.
      for (auto it = run_.platform->messages.rbegin(); it != run_.platform->messages.rend(); ++it)
        if (it->text.rfind("Unexpected error: ", 0) == 0) {
          text = it->text;
          break;
        }
      return found(what, "a handler failed with a fault of the program: " + text);
    }
    if (app.strayWrites() != strays_) {
      strays_ = app.strayWrites();
      return found(
          what, "a handler wrote into another dialog outside a hand-over: " + app.lastStrayWrite());
    }
    if (app.ended()) return true;  // nothing can be read any more
    // Reading is a watched stretch of its own, so a hang or crash in it is told apart from one in
    // the action itself.
    setWhere(where("reading the fields after: " + what));
    dog_.begin();
    std::string bad;
    try {
      bad = scan(app);
    } catch (const std::exception& e) {
      bad = std::string("reading the fields failed: ") + e.what();
    }
    dog_.end();
    return bad.empty() ? true : found(what, bad);
  }

  // Every text a user sees in the loaded dialogs; reading them loads nothing and runs nothing.
  static std::string scan(model::Application& app) {
    std::string bad;
    auto check = [&](const std::string& where, const std::string& text) {
      // Only the first hit is kept; later calls of check leave it alone.
      if (bad.empty() && showsNonFinite(text)) bad = where + " shows " + asWord(text);
    };
    for (Dialog* d : app.dialogs()) {
      // Dialogs that are not loaded are passed over, so the scan covers hidden ones as long as
      // they are loaded.
      if (!d->isLoaded()) continue;
      check(d->name() + ".Caption", d->caption());
      for (Control* c : d->controls()) {
        const std::string r = ref(*c);
        switch (c->kind()) {
          case Kind::TextBox:
            check(r, static_cast<model::TextBox*>(c)->text());
            break;
          case Kind::Label:
            check(r, static_cast<model::Label*>(c)->caption());
            break;
          case Kind::CheckBox:
            check(r, static_cast<model::CheckBox*>(c)->caption());
            break;
          case Kind::OptionButton:
            check(r, static_cast<model::OptionButton*>(c)->caption());
            break;
          case Kind::CommandButton:
            check(r, static_cast<model::CommandButton*>(c)->caption());
            break;
          case Kind::Frame:
            check(r, static_cast<model::Frame*>(c)->caption());
            break;
          case Kind::ComboBox:
          case Kind::ListBox: {
            auto* l = static_cast<model::ListControl*>(c);
            check(r, l->text());
            for (int i = 0, n = l->listCount(); i < n; ++i)
              check(r + ".List(" + std::to_string(i) + ")", l->list(i));
            break;
          }
          case Kind::Grid: {
            auto* g = static_cast<model::Grid*>(c);
            for (int i = 0, rows = g->rows(); i < rows; ++i)
              for (int j = 0, cols = g->cols(); j < cols; ++j)
                check(r + ".TextMatrix(" + std::to_string(i) + "," + std::to_string(j) + ")",
                      g->textMatrix(i, j));
            break;
          }
          default:
            break;
        }
        if (!bad.empty()) return bad;
      }
    }
    return bad;
  }

  const AppFactory& makeApp_;
  std::size_t index_;
  std::string name_;
  const Options& opt_;
  fs::path dir_;
  model::Watchdog& dog_;
  std::ostream& log_;
  Random rnd_;
  Run run_;
  Dialog* target_ = nullptr;
  int errors_ = 0;
  int strays_ = 0;
  int step_ = 0;
  std::string escaped_;
  std::deque<std::string> recent_;
  Tally tally_;
};

// A directory of its own for the files the dialogs write, removed afterwards.
class TempDir {
 public:
  TempDir() {
    std::error_code ec;
    fs::path base = fs::temp_directory_path(ec);
    if (ec) base = "/tmp";
    for (int k = 0; k < 1000 && path_.empty(); ++k) {
      fs::path p =
          base / ("drenmak-monkey-" + std::to_string(::getpid()) + "-" + std::to_string(k));
      // create_directory gives false for a directory that already exists, so only one made here is
      // accepted, and the destructor never removes another's. The process id keeps runs side by
      // side apart.
      if (fs::create_directory(p, ec)) path_ = p;
    }
    if (path_.empty()) return;
    old_ = fs::current_path(ec);
    // Files that handlers write under relative names land here and go with the directory.
    fs::current_path(path_, ec);
  }
  ~TempDir() {
    std::error_code ec;
    // Goes back first, so that the process is not left standing in a directory that is being
    // removed.
    if (!old_.empty()) fs::current_path(old_, ec);
    if (!path_.empty()) fs::remove_all(path_, ec);
  }
  const fs::path& path() const { return path_; }

 private:
  fs::path path_, old_;
};

}  // namespace

// Splits the text into runs of word bytes and tests each run whole. "-inf" is found, since the
// minus is no word byte, while "info" is not.
bool showsNonFinite(std::string_view text) {
  for (std::size_t i = 0; i < text.size();) {
    if (!isWordByte(static_cast<unsigned char>(text[i]))) {
      ++i;
      continue;
    }
    std::size_t j = i;
    while (j < text.size() && isWordByte(static_cast<unsigned char>(text[j]))) ++j;
    std::string word = lower(text.substr(i, j - i));
    if (word == "inf" || word == "infinity" || word == "nan") return true;
    // 1.#INF, -1.#IND, 1.#QNAN, 1.#SNAN
    if (auto hash = word.find(".#"); hash != std::string::npos) {
      // Only the start of the tail counts, so digits may follow: "1.#INF00" gives the tail "inf00"
      // and matches, and "-1.#IND" gives "ind".
      std::string tail = word.substr(hash + 2);
      if (tail.rfind("inf", 0) == 0 || tail.rfind("ind", 0) == 0 || tail.rfind("qnan", 0) == 0 ||
          tail.rfind("snan", 0) == 0)
        return true;
    }
    i = j;
  }
  return false;
}

int runMonkey(const AppFactory& makeApp, const Options& options, std::ostream& log) {
  installCrashReports();
  TempDir dir;
  if (dir.path().empty()) {
    log << "monkey: cannot make a directory for the run\n";
    return 1;
  }
  // Ends the process when one action runs longer than a handler may.
  model::Watchdog dog(options.handlerSeconds, [seconds = options.handlerSeconds] {
    std::fprintf(stderr, "monkey: FINDING: a handler did not return within %d seconds at: %s\n",
                 seconds, g_where);
    // _exit flushes no stdio buffers, so both streams are flushed by hand to keep what was written
    // so far.
    std::fflush(stderr);
    std::fflush(stdout);
    ::_exit(1);
  });

  // The dialogs, from a run that is only looked at.
  std::vector<std::string> names;
  {
    model::HeadlessPlatform platform;
    auto app = makeApp(platform);
    // Only the names are kept, as the dialogs die with this application. Each turn finds its own
    // again by index and name.
    for (Dialog* d : app->dialogs()) names.push_back(d->name());
  }

  Tally total;
  int played = 0, findings = 0;
  for (std::size_t i = 0; i < names.size(); ++i) {
    // Skipping leaves i as the index in the full list, which start() needs to find the dialog.
    if (!options.only.empty() && names[i] != options.only) continue;
    DialogTurn turn(makeApp, i, names[i], options, dir.path(), dog, log);
    bool ok = turn.play();
    const Tally& t = turn.tally();
    ++played;
    // Counts one at most for each dialog, since play() stops at its first finding.
    findings += ok ? 0 : 1;
    total.steps += t.steps, total.refused += t.refused, total.runs += t.runs;
    total.messages += t.messages;
    log << "  " << names[i] << ": " << t.steps << " steps (" << t.refused << " refused), "
        << t.messages << (t.messages == 1 ? " message" : " messages") << " shown, " << t.runs
        << (t.runs == 1 ? " run" : " runs") << (ok ? "" : ", FINDING") << "\n";
  }
  setWhere("after the last action");
  // A misspelt name would otherwise pass as a run with no findings; it gets the result 2, while
  // findings give 1.
  if (!options.only.empty() && played == 0) {
    log << "monkey: no dialog is named " << options.only << "\n";
    return 2;
  }
  log << "monkey: seed " << options.seed << ", " << played << " dialogs, " << total.steps
      << " steps (" << total.refused << " refused), " << total.messages
      << (total.messages == 1 ? " message" : " messages") << " shown, " << total.runs
      << (total.runs == 1 ? " run, " : " runs, ") << findings
      << (findings == 1 ? " finding" : " findings") << "\n";
  log.flush();
  return findings == 0 ? 0 : 1;
}

// Shorthand that plays all the dialogs the default options allow, changing only the seed and the
// step count.
int runMonkey(const AppFactory& makeApp, unsigned seed, int stepsPerDialog, std::ostream& log) {
  return runMonkey(makeApp, Options{.seed = seed, .stepsPerDialog = stepsPerDialog}, log);
}

}  // namespace monkey
