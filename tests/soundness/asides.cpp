/*
 * Holds a fixed table of controls that are set aside for a given dialog and command, each entry
 * with its reason in words. The entries are grouped by kind of reason: controls that recalculate
 * at once, controls read for something other than the results, emptied results read by design,
 * values that a control writes by its own rule, and inputs on roads the samples do not take. The
 * code hands the table out and checks nothing in it.
 */
#include "samples.h"

namespace soundness {

// A dialog and command may have several entries, one for each reason: Form24 with Command1 has
// three, setting aside Option4 and Check1, then Text8, then Text19. Whoever looks up a pair must
// therefore gather all its entries and not stop at the first. The command need not be a button, as
// Check2 of Form22 shows.
const std::vector<Aside>& asides() {
  // Built once, on the first call, and constant from then on. The names are plain strings, so a
  // misspelled one still compiles; keep the case as it stands, such as "command3" for Form46.
  static const std::vector<Aside> all{
      // Read, not inputs: a change of them runs the calculation again at once.
      {"Form15",
       "Command1",
       {"Option1", "Option2", "Check1", "Check2", "Text14", "Text5", "Text6"},
       "the rule set, the ductility, Ry, t and tw size the I shape again as they change"},
      {"Form15",
       "Command2",
       {"Option3", "Option8", "Check3", "Check4", "Text9", "Text10", "Text11", "Text15", "Text31",
        "Text46", "Text47", "Text48"},
       "the box sizes itself again as any of these changes"},
      {"Form16", "Command1", {"Check10"}, "ticking the box runs the calculation"},
      {"Form67",
       "Command1",
       {"Option1", "Option2"},
       "the method chooses which rating the press works out; each rating keeps its own inputs"},
      {"Form16",
       "Command2",
       {"Check6", "Check11", "Text26", "Text49"},
       "the splitting box, the edge distance and the spacing recalculate the anchor at once"},
      {"Form17",
       "Command1",
       {"Option4", "Check3"},
       "the hole and the cut edge move only d2, which follows them at once"},
      {"Form24",
       "Command1",
       {"Option4", "Check1"},
       "the hole and the cut edge move only the edge distance, which follows them at once"},
      {"Form24", "Command1", {"Text8"}, "a typed count is checked at once"},
      // Read for something other than the results.
      {"Form16",
       "Command3",
       {"Text1", "Text13"},
       "the bar and Fy give only the axial stress message, shown before the results"},
      {"Form46", "command3", {"VScroll1"}, "the scroll position only places the drawing"},
      {"Form1",
       "Command5",
       {"Check9"},
       "the 1401 box shows the note by which the plate lengths are marked"},
      // Buttons that read emptied results by design.
      {"Form69",
       "Command1",
       {"Command2"},
       "the factors may be typed for \"OK\", which takes an empty one as 1"},
      // Values a receiver's own control writes by its own rule, equal to the handed value only
      // by chance.
      {"Form24",
       "Command1",
       {"Text19"},
       "the check takes at most two shear planes and writes the 2 it took"},
      {"Form22",
       "Check2",
       {"Text1", "Text8", "Text15"},
       "the deck box puts the rib height, the slab and the spacing of the mode it chooses"},
      // Inputs on roads the samples do not take.
      {"Form10",
       "Command1",
       {"Text21", "Text25", "Text26"},
       "read for the rotational stiffness, which is worked out for the beam connection calculator"},
      {"Form7", "Command1", {"Text33"}, "read when a settlement is worked out"},
      {"Form34", "Command1", {"Text19"}, "read on the chevron road only"},
      {"Form67",
       "Command1",
       {"Text1", "Text2", "Text6"},
       "read when the coating is rated; the sample's press rates the filled column and gives the "
       "coating's rating back as it stood"},
      {"Form46",
       "command3",
       {"Text5", "Text12", "Text23", "Text28", "Text29", "Text30", "Text53"},
       "read for the arrangements with profiles or a box, the sample is an IPE with a plate"},
  };
  // The reference stays valid until the program's static objects are destroyed, so callers need
  // not copy the table.
  return all;
}

}  // namespace soundness
