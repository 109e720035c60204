#pragma once
// What the bolt-check dispatcher copies from the connection calculators into the bolt check the
// user chose. Plain functions over field texts, so that the order of the sources and every value
// can be checked without the dialogs: the dialog tests the sources' visibility, reads their
// fields and applies the writes, and this file decides what is written.

#include <functional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace drenmak::bolt_dispatch {

enum class Target { SlipCritical, Bearing };

// The calculators the dispatcher serves. Each has its own place in the order of each path.
enum class Source {
  BfpWizard,        // Form32
  ShearTab,         // Form49 bolted shear tab
  WufwWizard,       // Form27
  SpliceBolts,      // Form44 web-splice bolt group
  ForcesSheet,      // Form31 beam connection forces sheet
  CornerGusset,     // Form6
  ChevronGusset,    // Form9
  BraceConnection,  // Form37
  ColumnSplice,     // Form35
};

// The order in which the sources that asked are served (a web bolt dialog and the wizard that
// opened it); a later source overwrites what an earlier one wrote.
const std::vector<Source>& order(Target target);

// The fields of a source that its block reads, as texts, under the source's own field names;
// a block reads only its own. modeTicked is the mode box that decides the 1.5 factor: the
// corner gusset's own Check2, and for the forces sheet the chevron gusset's Check2.
struct SourceFields {
  std::string Text4, Text5, Text6, Text8, Text10, Text11, Text12, Text17, Text26, Text29, Text30,
      Text31, Text38, Text54, Text55, Text56, Text57, Text61, Combo1;
  bool modeTicked = false;
  // The member of that name; null for a name the struct has no member of.
  std::string* named(std::string_view name);
};

// One write into the bolt check, applied in order; text writes carry the text. (The WUF-W
// wizard's "Cover Plate" waits for the flange bolts the check hands back.)
enum class Op {
  Show,             // the check shown again
  Shear,            // Text6 "Vu="
  Tension,          // Text10 "Tu="
  Planes,           // ns: Text5 of the slip-critical check, Text19 of the bearing check
  LockPlanes,       // that ns field disabled
  Diameter,         // the text of Combo1
  Resistance,       // bearing Text5, the bolt resistance factor
  ClearDistance,    // bearing Text16 "lc="
  PlateThickness,   // bearing Text13
  HideEstimate,     // Command2 hidden
  DisableEstimate,  // Command2 disabled
  EnableEstimate,   // Command2 enabled
  LockTension,      // slip-critical Text10 disabled
  ShearCaption,     // slip-critical Label10(0) recaptioned kShearCaption
  ClassA,           // slip-critical Option6 chosen
  LayoutCount,      // the bolts of the layout the check judges (a web bolt group, a shear tab)
};

struct Write {
  Op op;
  std::string text;
  // The source's fields (SourceFields names) the text is worked from, the case's code among
  // them: the check's field follows those alone, and an empty one empties it. Not part of what
  // is written.
  std::vector<std::string> from = {};
  bool operator==(const Write& o) const { return op == o.op && text == o.text; }
};
using Writes = std::vector<Write>;

inline constexpr const char* kShearCaption = "برش نهايي";

// The writes of one visible source's block; empty when the block writes nothing (a hand-over
// code that selects none of its cases). Throws model::NonFinite for inputs without a finite
// product.
Writes block(Target target, Source source, const SourceFields& fields);

// The whole dispatch after the check is shown: every source is tested (`asked`: it asked for the
// dispatcher, directly or through a dialog it opened) in the order of the path, each test
// independent of the others (the bearing path's BFP block also tests the shear tab); a source that
// asked is read and its writes applied before the next source is tested.
void dispatch(Target target, const std::function<bool(Source)>& asked,
              const std::function<SourceFields(Source)>& read,
              const std::function<void(const Writes&)>& apply);

std::ostream& operator<<(std::ostream& os, const Write& w);

}  // namespace drenmak::bolt_dispatch
