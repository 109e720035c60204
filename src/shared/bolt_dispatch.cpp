/*
 * Turns the raw texts of a connection calculator into an ordered list of writes for one of two
 * bolt checks, without touching a form itself. dispatch() walks the sources in the target's order,
 * asks which of them called, reads each one and passes its writes on through callbacks. block()
 * does the working out for a single source and depends on its arguments alone, so the chooser can
 * call it again later to refresh one value. For that reason a write also names the fields it was
 * worked from, and those lists must agree with the formulas beside them.
 */
#include "shared/bolt_dispatch.h"

#include <cmath>

#include "model/numbers.h"

namespace drenmak::bolt_dispatch {

namespace {

using model::str;
using model::val;

// A calculator in allowable mode hands service-level forces; the bolt checks are ultimate only.
double ultimate(double force, bool modeTicked) { return modeTicked ? force : force * 1.5; }

// Both forms of plain() send a number out through str(), so forces from different sources reach
// the check written alike; this one passes the number through finite() first.
std::string plain(double x) { return str(model::finite(x)); }
std::string plain(const std::string& text) { return str(val(text)); }

// The code the corner gusset's bolt buttons leave in Text61. It is empty until one of them is
// pressed (for instance when the forces sheet opened the dispatcher), and then no case applies.
int cornerCode(const std::string& text) {
  // The whole text must be a number, and only exactly 1, 2 or 3 counts. A value such as 1.5 falls
  // through to 0, the same as an empty text.
  const auto code = model::strictNumber(text);
  if (!code) return 0;
  if (*code == 1) return 1;
  if (*code == 2) return 2;
  if (*code == 3) return 3;
  return 0;
}

// Pc, or Pt when it is the larger.
std::string largerBraceForce(const SourceFields& f) {
  // The comparison is signed and Pc stands on a tie. With Pc = 30 and Pt = 45 the result is 45.
  const double Pc = val(f.Text17), Pt = val(f.Text31);
  return plain(Pt > Pc ? Pt : Pc);
}

// tuv is per shear plane; the checks divide by the planes (the splice plates) themselves, so
// each bolt goes with its force on all of them.
std::string spliceShear(const SourceFields& f) {
  // With Text12 = 4.5 on Text8 = 2 planes, a bolt carries 9; for Text5 = 2 by Text6 = 3 bolts the
  // shear is 3 * 9 * 2 = 54, rounded to two decimals.
  const double perBolt = val(f.Text12) * val(f.Text8);
  return plain(model::roundHalfEven(val(f.Text6) * perBolt * val(f.Text5), 2));
}

// The bolts on one side of the splice, n1 x n2.
std::string spliceCount(const SourceFields& f) { return plain(val(f.Text5) * val(f.Text6)); }

// What the values are worked from, the case's code among them.
const std::vector<std::string> kSpliceShearFrom{"Text5", "Text6", "Text8", "Text12"};
const std::vector<std::string> kSpliceCountFrom{"Text5", "Text6"};
// Both forces are listed because either may become the larger. Text61 is listed because a refresh
// fills only the named fields: without it the code would read as 0 and the case would give no
// writes.
const std::vector<std::string> kBraceForcesFrom{"Text61", "Text17", "Text31"};

// Must pick the same fields as the shear and tension references in both corner gusset cases: code
// 2 takes Text55 and Text54, code 3 takes Text56 and Text57. The caller has already dealt with
// codes 0 and 1.
std::vector<std::string> cornerFrom(int code, bool shear) {
  if (code == 2) return {"Text61", shear ? "Text55" : "Text54"};
  return {"Text61", shear ? "Text56" : "Text57"};
}

// Repeats the test of the column splice's shear write, so that the list names the field the value
// was really taken from.
std::vector<std::string> spliceFrom(const SourceFields& f) {
  return {"Text38", val(f.Text38) == 1 ? "Text30" : "Text31"};
}

// A write with a third part can be worked out again from those fields; one without is a constant
// or a state. Writes of the same kind from a later source replace the value of an earlier one.
Writes slipCritical(Source source, const SourceFields& f) {
  switch (source) {
    case Source::BfpWizard:
      return {{Op::Show, ""},
              {Op::Shear, plain(f.Text8), {"Text8"}},
              {Op::HideEstimate, ""},
              {Op::LockTension, ""},
              {Op::ShearCaption, kShearCaption}};
    case Source::ShearTab:
      // Text4 serves twice, as the multiplier of the shear and as the layout count. With Text4 = 4
      // and Text12 = 60 the check gets a shear of 240 and a count of 4.
      return {{Op::Shear, plain(val(f.Text4) * val(f.Text12)), {"Text4", "Text12"}},
              {Op::Planes, "1"},
              {Op::LockPlanes, ""},
              {Op::Diameter, f.Combo1, {"Combo1"}},
              {Op::HideEstimate, ""},
              {Op::LockTension, ""},
              {Op::ShearCaption, kShearCaption},
              {Op::LayoutCount, plain(f.Text4), {"Text4"}}};
    case Source::WufwWizard:
      return {{Op::Show, ""},        {Op::Shear, plain(f.Text8), {"Text8"}},
              {Op::Planes, "2"},     {Op::HideEstimate, ""},
              {Op::LockTension, ""}, {Op::ShearCaption, kShearCaption}};
    case Source::SpliceBolts:
      return {{Op::Shear, spliceShear(f), kSpliceShearFrom},
              {Op::Planes, plain(f.Text8), {"Text8"}},
              {Op::LockPlanes, ""},
              {Op::Diameter, f.Combo1, {"Combo1"}},
              {Op::HideEstimate, ""},
              {Op::LockTension, ""},
              {Op::ShearCaption, kShearCaption},
              {Op::ClassA, ""},
              {Op::LayoutCount, spliceCount(f), kSpliceCountFrom}};
    case Source::ForcesSheet:
      // The sign is dropped before the factor: -12 becomes 18 with the mode box clear and 12 with
      // it ticked.
      return {{Op::Shear, plain(ultimate(std::fabs(val(f.Text10)), f.modeTicked)), {"Text10"}},
              {Op::Tension, plain(ultimate(std::fabs(val(f.Text11)), f.modeTicked)), {"Text11"}},
              {Op::DisableEstimate, ""},
              {Op::ShearCaption, kShearCaption}};
    case Source::CornerGusset: {
      const int code = cornerCode(f.Text61);
      // The brace force goes over as read, with two planes and no tension; the 1.5 factor applies
      // only to the interface forces of codes 2 and 3.
      if (code == 1)
        return {{Op::Shear, largerBraceForce(f), kBraceForcesFrom},
                {Op::Planes, "2"},
                {Op::DisableEstimate, ""},
                {Op::ShearCaption, kShearCaption}};
      // An empty list makes dispatch() skip this source altogether, so the check receives nothing
      // from it.
      if (code == 0) return {};
      // Signed, unlike the bearing path.
      const std::string& shear = code == 2 ? f.Text55 : f.Text56;
      const std::string& tension = code == 2 ? f.Text54 : f.Text57;
      return {{Op::Shear, plain(ultimate(val(shear), f.modeTicked)), cornerFrom(code, true)},
              {Op::Tension, plain(ultimate(val(tension), f.modeTicked)), cornerFrom(code, false)},
              {Op::DisableEstimate, ""},
              {Op::ShearCaption, kShearCaption}};
    }
    case Source::ChevronGusset:
      // Only code 1 is a bolt case here; any other number gives no writes.
      if (val(f.Text29) != 1) return {};
      return {{Op::Shear, plain(f.Text26), {"Text29", "Text26"}},
              {Op::Planes, "2"},
              {Op::DisableEstimate, ""},
              {Op::ShearCaption, kShearCaption}};
    case Source::BraceConnection:
      return {{Op::Shear, plain(f.Text31), {"Text31"}},
              {Op::Planes, "2"},
              {Op::ShearCaption, kShearCaption},
              {Op::DisableEstimate, ""}};
    case Source::ColumnSplice:
      return {{Op::Shear, plain(val(f.Text38) == 1 ? f.Text30 : f.Text31), spliceFrom(f)},
              {Op::HideEstimate, ""},
              {Op::LockTension, ""},
              {Op::ShearCaption, kShearCaption}};
  }
  return {};
}

// Same sources and mostly the same shear formulas as slipCritical(), but with fields of the
// bearing check, such as resistance, clear distance and plate thickness, and without the shear
// caption or tension lock. A change to a shared formula usually has to be made in both functions.
Writes bearing(Source source, const SourceFields& f) {
  switch (source) {
    case Source::ShearTab:
      // The clear distance is worked from the bolt size: a Combo1 of 20 gives 0.2 * 20 = 4. The
      // plate thickness is passed on as typed, not through plain().
      return {{Op::Shear, plain(val(f.Text4) * val(f.Text12)), {"Text4", "Text12"}},
              {Op::Planes, "1"},
              {Op::LockPlanes, ""},
              {Op::Diameter, f.Combo1, {"Combo1"}},
              {Op::Resistance, "0.9"},
              {Op::HideEstimate, ""},
              {Op::ClearDistance, plain(0.2 * val(f.Combo1)), {"Combo1"}},
              {Op::PlateThickness, f.Text8, {"Text8"}},
              {Op::LayoutCount, plain(f.Text4), {"Text4"}}};
    case Source::WufwWizard:
      return {{Op::Shear, plain(f.Text8), {"Text8"}},
              {Op::Planes, "2"},
              {Op::HideEstimate, ""},
              {Op::Resistance, "0.9"}};
    case Source::SpliceBolts:
      return {{Op::Shear, spliceShear(f), kSpliceShearFrom},
              {Op::Planes, plain(f.Text8), {"Text8"}},
              {Op::LockPlanes, ""},
              {Op::Diameter, f.Combo1, {"Combo1"}},
              {Op::HideEstimate, ""},
              {Op::ClearDistance, plain(0.2 * val(f.Combo1)), {"Combo1"}},
              {Op::LayoutCount, spliceCount(f), kSpliceCountFrom}};
    case Source::ForcesSheet:
      return {{Op::Shear, plain(ultimate(std::fabs(val(f.Text10)), f.modeTicked)), {"Text10"}},
              {Op::Tension, plain(ultimate(std::fabs(val(f.Text11)), f.modeTicked)), {"Text11"}},
              {Op::DisableEstimate, ""}};
    case Source::CornerGusset: {
      const int code = cornerCode(f.Text61);
      if (code == 1)
        return {{Op::Shear, largerBraceForce(f), kBraceForcesFrom},
                {Op::Planes, "2"},
                {Op::DisableEstimate, ""}};
      if (code == 0) return {};
      // Magnitudes, and no factor on this path.
      const std::string& shear = code == 2 ? f.Text55 : f.Text56;
      const std::string& tension = code == 2 ? f.Text54 : f.Text57;
      // A shear of -40 arrives as 40 whether or not the mode box is ticked.
      return {{Op::Shear, plain(std::fabs(val(shear))), cornerFrom(code, true)},
              {Op::Tension, plain(std::fabs(val(tension))), cornerFrom(code, false)},
              {Op::DisableEstimate, ""}};
    }
    case Source::ChevronGusset:
      if (val(f.Text29) != 1) return {};
      return {{Op::Shear, plain(f.Text26), {"Text29", "Text26"}},
              {Op::Planes, "2"},
              {Op::DisableEstimate, ""}};
    case Source::BraceConnection:
      return {
          {Op::Shear, plain(f.Text31), {"Text31"}}, {Op::Planes, "2"}, {Op::DisableEstimate, ""}};
    case Source::BfpWizard:
      // The button stays hidden; only its enabled state is restored.
      return {{Op::Show, ""},
              {Op::Shear, plain(f.Text8), {"Text8"}},
              {Op::HideEstimate, ""},
              {Op::Resistance, "0.9"},
              {Op::EnableEstimate, ""}};
    case Source::ColumnSplice:
      return {{Op::Shear, plain(val(f.Text38) == 1 ? f.Text30 : f.Text31), spliceFrom(f)},
              {Op::DisableEstimate, ""}};
  }
  return {};
}

}  // namespace

// Lets a caller fill a member by the field name found in a write's list. The pointer leads into
// this object and is null for an unknown name. The chooser writes through it untested, so every
// name used in such a list needs a row in the table.
std::string* SourceFields::named(std::string_view name) {
  struct Member {
    std::string_view name;
    std::string SourceFields::*member;
  };
  static constexpr Member members[] = {
      {"Text4", &SourceFields::Text4},   {"Text5", &SourceFields::Text5},
      {"Text6", &SourceFields::Text6},   {"Text8", &SourceFields::Text8},
      {"Text10", &SourceFields::Text10}, {"Text11", &SourceFields::Text11},
      {"Text12", &SourceFields::Text12}, {"Text17", &SourceFields::Text17},
      {"Text26", &SourceFields::Text26}, {"Text29", &SourceFields::Text29},
      {"Text30", &SourceFields::Text30}, {"Text31", &SourceFields::Text31},
      {"Text38", &SourceFields::Text38}, {"Text54", &SourceFields::Text54},
      {"Text55", &SourceFields::Text55}, {"Text56", &SourceFields::Text56},
      {"Text57", &SourceFields::Text57}, {"Text61", &SourceFields::Text61},
      {"Combo1", &SourceFields::Combo1}};
  for (const Member& m : members)
    if (m.name == name) return &(this->*m.member);
  return nullptr;
}

// The order decides who wins when several sources asked, since a later source's value replaces an
// earlier one's. The BFP wizard comes first for the slip-critical check but next to last for the
// bearing check; the column splice is last in both. The lists are static, so the returned
// reference stays valid.
const std::vector<Source>& order(Target target) {
  static const std::vector<Source> slip{
      Source::BfpWizard,     Source::ShearTab,        Source::WufwWizard,
      Source::SpliceBolts,   Source::ForcesSheet,     Source::CornerGusset,
      Source::ChevronGusset, Source::BraceConnection, Source::ColumnSplice};
  static const std::vector<Source> bearing{
      Source::ShearTab,        Source::WufwWizard,   Source::SpliceBolts,
      Source::ForcesSheet,     Source::CornerGusset, Source::ChevronGusset,
      Source::BraceConnection, Source::BfpWizard,    Source::ColumnSplice};
  return target == Target::SlipCritical ? slip : bearing;
}

// Used both for the first hand-over and for each later refresh of a single value, so it must keep
// giving the same writes for the same fields.
Writes block(Target target, Source source, const SourceFields& fields) {
  return target == Target::SlipCritical ? slipCritical(source, fields) : bearing(source, fields);
}

// For each source, read() comes right before apply(). The chooser relies on this: it remembers the
// source last read and credits the writes to it.
void dispatch(Target target, const std::function<bool(Source)>& asked,
              const std::function<SourceFields(Source)>& read,
              const std::function<void(const Writes&)>& apply) {
  for (Source source : order(target)) {
    bool serve = asked(source);
    // Toward the bearing check the BFP wizard's flange force is left out when its shear tab
    // asked: the tab's bolts, served first, stand. Both are tested.
    if (target == Target::Bearing && source == Source::BfpWizard) {
      // If both asked, only the tab's writes go out; if the wizard alone asked, its flange force
      // is served as usual.
      const bool tabAsked = asked(Source::ShearTab);
      serve = serve && !tabAsked;
    }
    if (!serve) continue;
    const Writes writes = block(target, source, read(source));
    if (!writes.empty()) apply(writes);
  }
}

std::ostream& operator<<(std::ostream& os, const Write& w) {
  // Indexed by the numeric value of Op, so the names must stand in the enum's order, and a new Op
  // needs its name at the matching place.
  static const char* const names[] = {
      "Show",           "Shear",        "Tension",         "Planes",
      "LockPlanes",     "Diameter",     "Resistance",      "ClearDistance",
      "PlateThickness", "HideEstimate", "DisableEstimate", "EnableEstimate",
      "LockTension",    "ShearCaption", "ClassA",          "LayoutCount"};
  // Prints a write as Planes("2"); the source fields are left out.
  return os << names[static_cast<int>(w.op)] << "(\"" << w.text << "\")";
}

}  // namespace drenmak::bolt_dispatch
