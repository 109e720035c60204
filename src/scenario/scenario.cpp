/*
 * Runs scenario files line by line against a fresh program each and counts the checks that pass or
 * fail. FileRun::run() reads and splits the whole file, builds the program in a temporary
 * directory, then hands each line to step(), which drives the model through model::user or the
 * property functions. A failed check is counted and the file goes on; a line that cannot be
 * carried out throws RunError and ends that file. The counts, the watchdog and the progress record
 * are shared by all files, and run() turns the outcome into the exit status.
 */
#include "scenario/scenario.h"

#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <mutex>
#include <sstream>
#include <stdexcept>
#include <thread>

#include "model/controls.h"
#include "model/numbers.h"
#include "model/properties.h"
#include "model/textfile.h"
#include "model/user.h"
#include "model/watchdog.h"

namespace scenario {

namespace fs = std::filesystem;

namespace {

// A line that cannot be carried out: the file stops with exit status 2.
struct RunError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// The limit covers one scenario line, not one handler: all characters of a "keys" line share it.
constexpr int kHandlerSeconds = 10;

// Where the run is, for the report of a handler that does not return.
struct Progress {
  // Guards the two strings below, which the main thread writes before each line and the watchdog's
  // thread reads when time runs out.
  std::mutex m;
  std::string where, summary;
};

// A word as written: its text inside the quotes before any escape is read.
struct Word {
  // The escapes stay unread because "expect file ... bytes" knows more of them than the other
  // commands and has to see the original text.
  std::string raw;
  bool quoted = false;
};

// Splits at blanks and tabs. A quote opens a quoted word only at the word's start, so a"b is one
// plain word that keeps its quote. After a closing quote the next word may follow without a blank.
std::vector<Word> splitRaw(const std::string& line) {
  std::vector<Word> words;
  std::size_t i = 0;
  while (i < line.size()) {
    if (line[i] == ' ' || line[i] == '\t') {
      ++i;
      continue;
    }
    Word w;
    if (line[i] == '"') {
      w.quoted = true;
      ++i;
      bool closed = false;
      while (i < line.size()) {
        char c = line[i++];
        if (c == '"') {
          closed = true;
          break;
        }
        w.raw += c;
        // The character after a backslash is taken along with it, so \" does not end the word:
        // "a\"b" gives the raw text a\"b.
        if (c == '\\' && i < line.size()) w.raw += line[i++];
      }
      if (!closed) throw std::runtime_error("a quoted word is not closed");
    } else {
      while (i < line.size() && line[i] != ' ' && line[i] != '\t') w.raw += line[i++];
    }
    words.push_back(std::move(w));
  }
  return words;
}

struct Counts {
  long passed = 0, failed = 0;
  std::string line() const {
    return std::to_string(passed) + " passed, " + std::to_string(failed) + " failed";
  }
};

// One run of one scenario file, with its own platform, program and directory. The arguments other
// than the file name are kept as references and have to outlive it.
class FileRun {
 public:
  FileRun(const std::string& file, const Options& opt, const AppFactory& makeApp,
          const GuiFactory& makeGui, Counts& counts, model::Watchdog& dog, Progress& progress,
          std::ostream& out)
      : file_(file),
        opt_(opt),
        makeApp_(makeApp),
        makeGui_(makeGui),
        counts_(counts),
        dog_(dog),
        progress_(progress),
        out_(out) {}

  // Returns false when the file could not be run.
  bool run() {
    std::ifstream in(file_);
    if (!in) {
      out_ << file_ << ": error: cannot read the file\n";
      return false;
    }
    std::vector<std::string> lines;
    for (std::string l; std::getline(in, l);) {
      // Files with CR LF ends are accepted; a CR left in place would become part of the last word.
      if (!l.empty() && l.back() == '\r') l.pop_back();
      lines.push_back(l);
    }
    // Syntax first, so a misspelt line fails before anything runs.
    std::vector<std::vector<std::string>> words(lines.size());
    for (std::size_t i = 0; i < lines.size(); ++i) {
      // A comment is not read at all: whatever it holds (a lone quote) cannot stop the file.
      if (isComment(lines[i])) {
        // An empty entry keeps quoted_ in step with the lines, so quoted_[i] belongs to line i.
        quoted_.emplace_back();
        continue;
      }
      try {
        words[i] = splitWords(lines[i]);
        quoted_.push_back(splitRaw(lines[i]));
      } catch (const std::exception& e) {
        out_ << where(i + 1) << ": error: " << e.what() << "\n";
        return false;
      }
    }
    if (!setUp()) return false;
    bool ok = true;
    for (std::size_t i = 0; i < lines.size() && ok; ++i) {
      const auto& w = words[i];
      if (w.empty() || w[0].rfind("#", 0) == 0) continue;
      line_ = i + 1;
      raw_ = &quoted_[i];
      {
        // Recorded before the watchdog is armed, so its report names this line and the counts
        // reached so far.
        std::lock_guard lock(progress_.m);
        progress_.summary = counts_.line();
        progress_.where = where(line_);
      }
      dog_.begin();
      try {
        // "start" is accepted only on the first line that is neither blank nor a comment, and
        // step() is told whether this is it.
        step(w, i == firstAction(words));
      } catch (const RunError& e) {
        out_ << where(line_) << ": error: " << e.what() << "\n";
        ok = false;
      } catch (const model::PropertyError& e) {
        out_ << where(line_) << ": error: " << e.what() << "\n";
        ok = false;
      }
      // Both errors are caught inside the armed stretch, so a line that fails also disarms the
      // watchdog.
      dog_.end();
      // The front-end catches up with the model between lines, outside the time limit.
      if (gui_) gui_->processEvents();
    }
    tearDown();
    return ok;
  }

 private:
  std::string where(std::size_t line) const { return file_ + ":" + std::to_string(line); }

  static bool isComment(const std::string& line) {
    const auto first = line.find_first_not_of(" \t");
    return first != std::string::npos && line[first] == '#';
  }

  static std::size_t firstAction(const std::vector<std::vector<std::string>>& words) {
    for (std::size_t i = 0; i < words.size(); ++i)
      if (!words[i].empty() && words[i][0].rfind("#", 0) != 0) return i;
    return words.size();
  }

  // Makes the run directory and builds the program in it. When it returns false, no program exists
  // and the current directory has not been changed.
  bool setUp() {
    oldDir_ = fs::current_path();
    std::error_code ec;
    auto base = fs::temp_directory_path(ec);
    if (ec) base = "/tmp";
    std::string pattern = (base / "drenmak-scenario-XXXXXX").string();
    // mkdtemp() replaces the XXXXXX in the string's own buffer. On failure runDir_ stays empty,
    // which the next test relies on.
    if (::mkdtemp(pattern.data())) runDir_ = pattern;
    if (runDir_.empty()) {
      out_ << file_ << ": error: cannot make a run directory\n";
      return false;
    }
    // Changed before the program is built, so relative file names it uses from the start fall in
    // the run directory.
    fs::current_path(runDir_);
    // Another section database stands in the run directory, where the program looks first.
    if (!opt_.db.empty()) fs::create_symlink(opt_.db, runDir_ / "htil.mdb", ec);
    // The front-end is built on the program, so the program comes first.
    app_ = makeApp_(platform_, opt_);
    if (opt_.gui) gui_ = makeGui_(*app_);
    return true;
  }

  // Undoes setUp() in reverse: the front-end goes before the program it refers to, and the
  // directory is left before it is removed. Returning to the old directory also lets the next
  // scenario file be found by a relative name.
  void tearDown() {
    gui_.reset();
    app_.reset();
    std::error_code ec;
    fs::current_path(oldDir_, ec);
    fs::remove_all(runDir_, ec);
  }

  // ---- references

  struct Target {
    // A null control means that the reference is to the dialog itself. The property is then empty
    // for a bare dialog name such as "Form5".
    model::Dialog* dialog = nullptr;
    model::Control* control = nullptr;
    std::string property;  // empty: the main property
    model::PropertyRef ref;
  };

  // "Form5", "Form5.Text17", "Form5.Label11(3)", "Form5.Text17.Text", "Form5.Caption".
  Target resolve(const std::string& text, bool wantControl) {
    // Dots separate the parts only outside parentheses: "Form5.Label11(3).Caption" gives Form5,
    // Label11(3) and Caption.
    std::vector<std::string> parts;
    std::size_t depth = 0, start = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
      if (text[i] == '(') ++depth;
      // The depth is unsigned, so a closing parenthesis without an opening one has to leave it at
      // 0 rather than wrap round.
      if (text[i] == ')' && depth) --depth;
      if (text[i] == '.' && depth == 0) {
        parts.push_back(text.substr(start, i - start));
        start = i + 1;
      }
    }
    parts.push_back(text.substr(start));
    Target t;
    t.dialog = app_->find(parts[0]);
    if (!t.dialog) throw RunError("unknown dialog " + parts[0]);
    if (parts.size() == 1) {
      if (wantControl) throw RunError(text + " names no control");
      return t;
    }
    if (parts.size() > 3) throw RunError("bad reference " + text);
    std::string name = parts[1];
    // -1 stands for a reference without an index.
    int index = -1;
    if (auto open = name.find('('); open != std::string::npos) {
      if (name.back() != ')') throw RunError("bad reference " + text);
      try {
        // In "Label11(3)" the parenthesis is at 7 and the size is 10, so one character from
        // position 8 is taken: "3".
        index = std::stoi(name.substr(open + 1, name.size() - open - 2));
      } catch (const std::exception&) {
        throw RunError("bad index in " + text);
      }
      name = name.substr(0, open);
    }
    t.control = t.dialog->find(name, index);
    if (!t.control) {
      // A property of the dialog itself (Form5.Caption)?
      if (parts.size() == 2 && index < 0 && !wantControl) {
        t.property = name;
        t.ref = model::parsePropertyRef(name);
        return t;
      }
      throw RunError("unknown control " + parts[0] + "." + parts[1]);
    }
    // A control named without a property gets its main one, so "expect Form5.Text17" and "print
    // Form5.Text17" have something to read.
    t.property = parts.size() == 3 ? parts[2] : model::mainProperty(*t.control);
    t.ref = model::parsePropertyRef(t.property);
    return t;
  }

  // The pointer is not null here: with wantControl set, resolve() throws when it finds no control.
  model::Control& control(const std::string& text) { return *resolve(text, true).control; }

  std::string get(Target& t) {
    std::string value;
    bool ok = app_->act([&] {
      value =
          t.control ? model::getProperty(*t.control, t.ref) : model::getProperty(*t.dialog, t.ref);
    });
    // A false result from act is an error only when the program has ended; otherwise the value is
    // returned as it stands.
    if (!ok && app_->ended()) throw RunError("the program has ended");
    return value;
  }

  // ---- steps

  static void need(const std::vector<std::string>& w, std::size_t n, const char* usage) {
    // The count includes the command word: "click Form.Control" is 2.
    if (w.size() != n) throw RunError(std::string("usage: ") + usage);
  }

  static int toInt(const std::string& s) {
    try {
      std::size_t used = 0;
      int v = std::stoi(s, &used);
      // stoi() stops at the first character that is no digit. "12x" gives 12 with 1 character left
      // over, and this test refuses it.
      if (used != s.size()) throw std::invalid_argument(s);
      return v;
    } catch (const std::exception&) {
      throw RunError("\"" + s + "\" is not a whole number");
    }
  }

  static double toDouble(const std::string& s) {
    auto v = model::strictNumber(s);
    if (!v) throw RunError("\"" + s + "\" is not a number");
    return *v;
  }

  // An action the user could not take stops the file, unlike an expectation that fails, which is
  // only counted.
  void refused(const model::user::Refusal& r) {
    if (r) throw RunError("cannot be done: " + *r);
  }

  // Carries out one line. The number of words is checked before anything is done, and each action
  // finds its target afresh by name.
  void step(const std::vector<std::string>& w, bool first) {
    const std::string& cmd = w[0];
    if (cmd == "start") {
      need(w, 1, "start");
      if (!first) throw RunError("start must be the first action");
      app_->act([&] { app_->start(); });
    } else if (cmd == "click") {
      need(w, 2, "click Form.Control");
      refused(model::user::click(control(w[1])));
    } else if (cmd == "type") {
      need(w, 3, "type Form.Control \"text\"");
      refused(model::user::type(control(w[1]), w[2]));
    } else if (cmd == "keys") {
      need(w, 3, "keys Form.Control \"text\"");
      refused(model::user::keys(control(w[1]), w[2]));
    } else if (cmd == "select") {
      need(w, 3, "select Form.Control N");
      refused(model::user::select(control(w[1]), toInt(w[2])));
    } else if (cmd == "cell") {
      need(w, 4, "cell Form.Grid ROW COL");
      refused(model::user::cell(control(w[1]), toInt(w[2]), toInt(w[3])));
    } else if (cmd == "focus") {
      need(w, 2, "focus Form.Control");
      refused(model::user::focus(control(w[1])));
    } else if (cmd == "scroll") {
      need(w, 3, "scroll Form.Control VALUE");
      refused(model::user::scroll(control(w[1]), toInt(w[2])));
    } else if (cmd == "mousemove") {
      need(w, 4, "mousemove Form.Picture X Y");
      refused(model::user::mouseMove(control(w[1]), toDouble(w[2]), toDouble(w[3])));
    } else if (cmd == "close") {
      need(w, 2, "close Form");
      Target t = resolve(w[1], false);
      if (t.control) throw RunError("close takes a dialog");
      refused(model::user::close(*t.dialog));
    } else if (cmd == "answer") {
      need(w, 3, "answer input|save \"text\"|cancel");
      // Only the bare word cancel means that the user cancels; in quotes it is an answer like any
      // other text.
      bool cancel = w[2] == "cancel" && !quotedCancel(w);
      if (w[1] == "input") {
        // Answers are added at the back of the queue, and an empty optional stands for cancel.
        platform_.inputAnswers.push_back(cancel ? std::nullopt : std::optional<std::string>(w[2]));
      } else if (w[1] == "save") {
        // A relative save path is placed in the run directory, where "expect file" looks for it as
        // well.
        platform_.saveAnswers.push_back(cancel ? std::nullopt
                                               : std::optional<std::string>(inRunDir(w[2])));
      } else {
        throw RunError("answer takes input or save");
      }
    } else if (cmd == "set") {
      need(w, 3, "set Form.Control[.Property] \"value\"");
      Target t = resolve(w[1], false);
      if (app_->ended()) throw RunError("the program has ended");
      // The error is carried out of the action as text and thrown again after act has returned, so
      // a bad property stops the line and is not dealt with as a handler's failure.
      std::string error;
      app_->act([&] {
        try {
          t.control ? model::setProperty(*t.control, t.ref, w[2])
                    : model::setProperty(*t.dialog, t.ref, w[2]);
        } catch (const model::PropertyError& e) {
          error = e.what();
        }
      });
      if (!error.empty()) throw RunError(error);
    } else if (cmd == "show" || cmd == "unload") {
      need(w, 2, "show|unload Form");
      Target t = resolve(w[1], false);
      if (t.control) throw RunError(cmd + " takes a dialog");
      if (app_->ended()) throw RunError("the program has ended");
      app_->act([&] { cmd == "show" ? t.dialog->show() : t.dialog->unload(); });
    } else if (cmd == "snapshot") {
      need(w, 3, "snapshot Form \"file.png\"");
      Target t = resolve(w[1], false);
      // Without a front-end the line does nothing, so the same scenario also runs headless. The
      // dialog's name is still checked.
      if (!gui_) return;
      std::string error;
      // The default is the directory the run was started from, because the run directory is
      // removed at the end.
      fs::path dir = opt_.shots.empty() ? oldDir_ : fs::path(opt_.shots);
      fs::create_directories(dir, ec_);
      if (!gui_->snapshot(*t.dialog, (dir / w[2]).string(), error)) throw RunError(error);
    } else if (cmd == "print") {
      need(w, 2, "print Form.Control[.Property]");
      Target t = resolve(w[1], false);
      out_ << where(line_) << ": " << get(t) << "\n";
    } else if (cmd == "expect") {
      expect(w);
    } else {
      throw RunError("unknown command " + cmd);
    }
  }

  // `answer input "cancel"` written in quotes is the text cancel.
  bool quotedCancel(const std::vector<std::string>&) const { return (*raw_)[2].quoted; }

  // Absolute paths are kept as they are; others are joined to the run directory.
  std::string inRunDir(const std::string& p) const {
    fs::path path(p);
    return (path.is_absolute() ? path : runDir_ / path).string();
  }

  // Passing checks are silent. A failing one prints its place and what was found, and the file
  // goes on.
  void check(bool ok, const std::string& what) {
    if (ok) {
      ++counts_.passed;
    } else {
      ++counts_.failed;
      out_ << where(line_) << ": " << what << "\n";
    }
  }

  static std::string quote(const std::string& s) { return "\"" + s + "\""; }

  void expect(const std::vector<std::string>& w) {
    if (w.size() < 2) throw RunError("usage: expect ...");
    const std::string& what = w[1];
    if (what == "message") {
      if (w.size() != 3 && !(w.size() == 5 && w[3] == "title"))
        throw RunError("usage: expect message \"text\" [title \"title\"]");
      auto& msgs = platform_.messages;
      // Messages are checked in the order they were shown. checkedMessages_ is the index of the
      // first one not yet looked at.
      if (checkedMessages_ >= msgs.size()) {
        check(false, "expected message " + quote(w[2]) + ", found no message");
        return;
      }
      // The message counts as looked at even when it differs, so the next "expect message" is
      // compared with the following one.
      const auto& m = msgs[checkedMessages_++];
      bool ok = m.text == w[2] && (w.size() == 3 || m.title == w[4]);
      std::string expected = "message " + quote(w[2]);
      std::string found = "message " + quote(m.text);
      if (w.size() == 5) {
        expected += " title " + quote(w[4]);
        found += " title " + quote(m.title);
      }
      check(ok, "expected " + expected + ", found " + found);
      return;
    }
    if (what == "nomessage") {
      need(w, 2, "expect nomessage");
      auto& msgs = platform_.messages;
      std::string found = checkedMessages_ < msgs.size()
                              ? "message " + quote(msgs[checkedMessages_].text)
                              : std::string();
      check(checkedMessages_ >= msgs.size(), "expected no message, found " + found);
      // Unexpected messages are passed over after being reported, so they do not fail later checks
      // again.
      checkedMessages_ = msgs.size();
      return;
    }
    if (what == "ended") {
      need(w, 2, "expect ended");
      check(app_->ended(), "expected the program to have ended, found it running");
      return;
    }
    if (what == "file") {
      expectFile(w);
      return;
    }
    Target t = resolve(what, false);
    if (!t.control && w.size() == 3 &&
        (w[2] == "visible" || w[2] == "hidden" || w[2] == "unloaded" || w[2] == "loaded")) {
      // Looking does not touch: these read the state as it is.
      using S = model::Dialog::State;
      S s = t.dialog->state();
      std::string found = s == S::Visible ? "visible" : s == S::Hidden ? "hidden" : "unloaded";
      // "loaded" holds for a dialog that is visible or hidden; the other words have to match the
      // state exactly.
      bool ok = w[2] == found || (w[2] == "loaded" && s != S::NotLoaded);
      check(ok, "expected " + what + " " + w[2] + ", found " + found);
      return;
    }
    if (t.property.empty()) throw RunError("expect " + what + " needs a field or a state");
    if (w.size() == 3) {
      // Compared as text, character by character: "1.0" does not match "1". The ~ form below
      // compares numbers.
      std::string v = get(t);
      check(v == w[2], "expected " + what + " " + quote(w[2]) + ", found " + quote(v));
      return;
    }
    if (w.size() == 5 && w[2] == "~") {
      double target = toDouble(w[3]), tol = toDouble(w[4]);
      std::string v = get(t);
      double x = 0;
      bool readable = true;
      try {
        x = model::val(v);
      } catch (const std::exception&) {
        readable = false;
      }
      // The tolerance includes its ends: for ~ 2.5 0.25, a field showing 2.75 passes. Text that
      // cannot be read as a number is a failed check and does not stop the file.
      check(readable && std::fabs(x - target) <= tol,
            "expected " + what + " ~ " + w[3] + " " + w[4] + ", found " + quote(v));
      return;
    }
    throw RunError("usage: expect Form.Control \"text\" | ~ NUMBER TOLERANCE");
  }

  void expectFile(const std::vector<std::string>& w) {
    if (w.size() < 4)
      throw RunError("usage: expect file \"name\" line N \"text\" | lines N | bytes \"...\"");
    std::string path = inRunDir(w[2]);
    // Opened in binary, so the bytes form sees the line ends as they are in the file.
    std::ifstream in(path, std::ios::binary);
    std::string bytes;
    bool exists = static_cast<bool>(in);
    if (exists) bytes.assign(std::istreambuf_iterator<char>(in), {});
    // Lines end with CR LF (or LF); the last line may lack its end.
    std::vector<std::string> lines;
    {
      std::size_t start = 0;
      // An end at the very end of the file starts no further line: "a\r\nb" and "a\r\nb\r\n" both
      // give 2 lines, and an empty file gives 0.
      while (start < bytes.size()) {
        auto nl = bytes.find('\n', start);
        std::string l =
            bytes.substr(start, nl == std::string::npos ? std::string::npos : nl - start);
        if (!l.empty() && l.back() == '\r') l.pop_back();
        // The scenario's text is UTF-8, so each line is converted before it is compared or shown.
        lines.push_back(model::fromCp1256(l));
        if (nl == std::string::npos) break;
        start = nl + 1;
      }
    }
    std::string missing = "expected file " + quote(w[2]) + ", found no such file";
    if (w[3] == "line") {
      need(w, 6, "expect file \"name\" line N \"text\"");
      int n = toInt(w[4]);
      // A missing file is a failed check, and the lines after it still run.
      if (!exists) return check(false, missing);
      std::string found = n >= 1 && n <= static_cast<int>(lines.size()) ? lines[n - 1] : "";
      // Lines count from 1. A number out of range fails even against an empty expected text,
      // because has is tested as well.
      bool has = n >= 1 && n <= static_cast<int>(lines.size());
      check(has && found == w[5], "expected file " + quote(w[2]) + " line " + w[4] + " " +
                                      quote(w[5]) + ", found " +
                                      (has ? quote(found) : std::string("no such line")));
    } else if (w[3] == "lines") {
      need(w, 5, "expect file \"name\" lines N");
      if (!exists) return check(false, missing);
      check(static_cast<int>(lines.size()) == toInt(w[4]), "expected file " + quote(w[2]) +
                                                               " lines " + w[4] + ", found " +
                                                               std::to_string(lines.size()));
    } else if (w[3] == "bytes") {
      need(w, 5, "expect file \"name\" bytes \"...\"");
      if (!exists) return check(false, missing);
      std::string want = unescape((*raw_)[4].raw);
      // Either the bytes as the scenario file holds them or their code page form may match, so
      // Persian text can be written in the scenario as UTF-8.
      check(bytes == want || bytes == model::toCp1256(want), "expected file " + quote(w[2]) +
                                                                 " bytes " + quote(w[4]) +
                                                                 ", found " + quote(escape(bytes)));
    } else {
      throw RunError("usage: expect file \"name\" line N \"text\" | lines N | bytes \"...\"");
    }
  }

  // Writes control characters, quotes and backslashes in the form unescape() reads, which keeps
  // the report on one line.
  static std::string escape(const std::string& s) {
    std::string o;
    for (char c : s) {
      if (c == '\r')
        o += "\\r";
      else if (c == '\n')
        o += "\\n";
      else if (c == '\t')
        o += "\\t";
      else if (c == '"')
        o += "\\\"";
      else if (c == '\\')
        o += "\\\\";
      else
        o += c;
    }
    return o;
  }

  std::string file_;
  const Options& opt_;
  const AppFactory& makeApp_;
  const GuiFactory& makeGui_;
  Counts& counts_;
  model::Watchdog& dog_;
  Progress& progress_;
  std::ostream& out_;
  // Declared before the program that is built on it, so it is destroyed after it.
  model::HeadlessPlatform platform_;
  std::unique_ptr<model::Application> app_;
  std::unique_ptr<model::FrontEnd> gui_;
  fs::path oldDir_, runDir_;
  std::size_t line_ = 0;
  std::size_t checkedMessages_ = 0;
  std::error_code ec_;
  std::vector<std::vector<Word>> quoted_;
  // Points at the current line's entry in quoted_. That list is filled completely before the first
  // step, so the pointer is not left dangling by growth.
  const std::vector<Word>* raw_ = nullptr;
};

}  // namespace

// Gives the same words in the same order as splitRaw(), so an index into one fits the other. Plain
// words are copied untouched; escapes are read only inside quotes.
std::vector<std::string> splitWords(const std::string& line) {
  std::vector<std::string> out;
  for (const Word& w : splitRaw(line)) {
    if (!w.quoted) {
      out.push_back(w.raw);
      continue;
    }
    std::string t;
    for (std::size_t i = 0; i < w.raw.size(); ++i) {
      char c = w.raw[i];
      if (c == '\\' && i + 1 < w.raw.size()) {
        char e = w.raw[++i];
        if (e == '"')
          t += '"';
        else if (e == '\\')
          t += '\\';
        else if (e == 't')
          t += '\t';
        else
          t += std::string("\\") + e;
        continue;
      }
      t += c;
    }
    out.push_back(t);
  }
  return out;
}

std::string unescape(const std::string& s) {
  std::string o;
  for (std::size_t i = 0; i < s.size(); ++i) {
    if (s[i] == '\\' && i + 1 < s.size()) {
      char e = s[++i];
      if (e == 'r')
        o += '\r';
      else if (e == 'n')
        o += '\n';
      else if (e == 't')
        o += '\t';
      else if (e == '"')
        o += '"';
      else if (e == '\\')
        o += '\\';
      else
        o += std::string("\\") + e;
    } else {
      o += s[i];
    }
  }
  return o;
}

// On failure the error text is set and out may be partly filled. Options and files may be mixed,
// and files keep their order.
bool parseArguments(int argc, char** argv, Options& out, std::string& error) {
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    if (a == "--db" || a == "--shots") {
      if (i + 1 >= argc) {
        error = a + " needs a value";
        return false;
      }
      (a == "--db" ? out.db : out.shots) = argv[++i];
    } else if (a == "--gui") {
      out.gui = true;
    } else if (a.rfind("--", 0) == 0) {
      error = "unknown option " + a;
      return false;
    } else {
      out.files.push_back(a);
    }
  }
  if (out.files.empty()) {
    error = "no scenario file given";
    return false;
  }
  return true;
}

int run(const Options& options, const AppFactory& makeApp, const GuiFactory& makeGui,
        std::ostream& out) {
  Counts counts;
  bool runError = false;
  {
    // Declared before the watchdog, whose destructor joins the thread that uses it.
    Progress progress;
    // Called on the watchdog's own thread while the main thread is stuck in a handler, so it
    // prints the last recorded counts rather than reading the live ones.
    model::Watchdog dog(kHandlerSeconds, [&progress] {
      std::lock_guard lock(progress.m);
      std::printf("%s: error: a handler did not return within %d seconds\n%s\n",
                  progress.where.c_str(), kHandlerSeconds, progress.summary.c_str());
      std::fflush(stdout);
      // Ends the process at once without running destructors, which would otherwise have to wait
      // for the stuck thread.
      std::_Exit(2);
    });
    for (const auto& f : options.files) {
      FileRun fr(f, options, makeApp, makeGui, counts, dog, progress, out);
      // A file that could not be run does not keep the following ones from running.
      if (!fr.run()) runError = true;
    }
  }
  out << counts.line() << "\n";
  out.flush();
  // 2 wins over 1: a file that could not be run to its end outweighs failed checks.
  return runError ? 2 : counts.failed ? 1 : 0;
}

int main(int argc, char** argv, const AppFactory& makeApp, const GuiFactory& makeGui) {
  std::string usage =
      "usage: drenmak-scenario [--db FILE] [--gui] [--shots DIR] FILE.scn...\n"
      "Runs each scenario file in a fresh headless run of Drenmak and checks what a user would "
      "see.\n";
  // Looked for before the other arguments are read, so help is shown even when they are wrong.
  for (int i = 1; i < argc; ++i)
    if (std::string(argv[i]) == "--help" || std::string(argv[i]) == "-h") {
      std::cout << usage;
      return 0;
    }
  Options opt;
  std::string error;
  if (!parseArguments(argc, argv, opt, error)) {
    std::cerr << "drenmak-scenario: " << error << "\n" << usage;
    return 2;
  }
  if (!opt.db.empty()) {
    std::error_code ec;
    if (!fs::exists(opt.db, ec)) {
      std::cerr << "drenmak-scenario: the database " << opt.db << " does not exist\n";
      return 2;
    }
    // Made absolute now, because each run changes the current directory and the link made in
    // setUp() would otherwise point into the run directory.
    opt.db = fs::absolute(opt.db).string();
  }
  if (!opt.shots.empty()) opt.shots = fs::absolute(opt.shots).string();
  if (opt.gui && !makeGui) {
    std::cerr << "drenmak-scenario: --gui is not available: this build has no Qt front-end\n";
    return 2;
  }
  return run(opt, makeApp, makeGui, std::cout);
}

}  // namespace scenario
