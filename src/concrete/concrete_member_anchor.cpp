// The bonded anchor frame of the concrete member calculator: its option and box handlers, the
// check of its "Cal", the recheck that follows every change of the edge distance or the
// spacing, and its hand-overs with the adhesive product data and the anchor group dialogs.

#include <algorithm>
#include <optional>
#include <string>

#include "concrete/adhesive_product.h"
#include "concrete/anchor_group.h"
#include "concrete/concrete_member.h"
#include "model/application.h"
#include "model/numbers.h"

namespace drenmak {

namespace {

// Bond stresses by location, kgf/cm2: inside the structure or outside it.
const char* crackedDefault(bool inside) { return inside ? "21" : "14"; }
const char* uncrackedDefault(bool inside) { return inside ? "70" : "45"; }

}  // namespace

void Form16::wireAnchorFrame() {
  Check11.onClick = [this] {
    if (Check11.checked()) writeEdge(model::str(2 * Text45.number()));
  };
  Check4.onClick = [this] { seismicBox(); };
  Check5.onClick = [this] { sustainedBox(); };
  Check6.onClick = [this] { anchorEdgeDistance(); };
  Check7.onClick = [this] { uncrackedBox(); };
  Check8.onClick = [this] { clearAnchorResults(); };
  for (model::OptionButton* o : {&Option3, &Option4}) o->onClick = [this] { locationChosen(); };
  for (model::OptionButton* o : {&Option5, &Option6, &Option7})
    o->onClick = [this, o] {
      // The product's hand-back chooses from its own dialog: only a pick made here is the
      // design's own.
      if (app().active() == this) ownReliability_ = o;
      clearAnchorResults();
    };
  Text23.onChange = [this] { clearAnchorResults(); };
  Text24.onChange = [this] { uncrackedStressChanged(); };
  Text45.onChange = [this] {
    Text25.setText("");
    clearAnchorResults();
  };
  Text26.onChange = [this] { edgeChanged(); };
  Text49.onChange = [this] { spacingChanged(); };
  for (model::TextBox* t : {&Text51, &Text52, &Text53}) t->onChange = [this] { groupChanged(); };
}

BondedAnchorInputs Form16::anchorInputs() {
  const bool product = Check9.checked();
  return {.fy = Text1.number(),
          .fc = Text2.number(),
          .db = Text13.number(),
          .tauCr = Text23.number(),
          .tauUncr = Text24.number(),
          .hef = Text45.number(),
          .kcr = Text46.number(),
          .kuncr = Text47.number(),
          .kc = product ? Text48.number() : 1,
          .sustained = Check5.checked(),
          .seismicShare = Check8.checked(),
          .splitting = Check6.checked(),
          .uncracked = Check7.checked(),
          .reliability = Option5.value()   ? AnchorReliability::High
                         : Option6.value() ? AnchorReliability::Medium
                                           : AnchorReliability::Low};
}

// All of them, with "Group": a strength left standing would belong to inputs no longer on screen.
void Form16::clearAnchorResults() { model::Dialog::emptyResults(calculations()[kAnchorCheck]); }

void Form16::ownReliabilityAtLoad() {
  for (model::OptionButton* o : {&Option5, &Option6, &Option7})
    if (o->value()) ownReliability_ = o;
}

// ---- boxes and options

void Form16::seismicBox() {
  if (Check4.checked()) {
    Check5.setEnabled(false);
    Check5.setValue(0);
    Check8.setValue(0);
    Check8.setEnabled(true);
    const double kcr = Text56.number(), kuncr = Text57.number();
    Text46.setText(kcr != 0 ? model::str(kcr) : "0.8");
    Text47.setText(kuncr != 0 ? model::str(kuncr) : "0.4");
  } else {
    Check5.setEnabled(true);
    Check5.setValue(0);
    Check8.setEnabled(false);
    Check8.setValue(0);
    Text46.setText("1");
    Text47.setText("1");
  }
  clearAnchorResults();
}

// Under sustained tension the product's own factors stay while its data are in use.
void Form16::sustainedBox() {
  if (Check5.checked()) {
    Check4.setEnabled(false);
    Check4.setValue(0);
    if (!Check9.checked()) {
      Text46.setText("0.4");
      Text47.setText("0.4");
    }
  } else {
    Check4.setEnabled(true);
    Text46.setText("1");
    Text47.setText("1");
    Check4.setValue(0);
  }
  clearAnchorResults();
}

void Form16::uncrackedBox() {
  if (Check7.checked())
    Text23.setText(model::str(uncrackedBondStress));
  else if (Check9.checked())
    Text23.setText(Text55.text());
  else
    Text23.setText(crackedDefault(Option3.value()));
}

void Form16::locationChosen() {
  if (Check9.checked()) return;
  bondStressDefaults();
  clearAnchorResults();
}

void Form16::bondStressDefaults() {
  const bool inside = Option3.value();
  Text23.setText(Check7.checked() ? uncrackedDefault(inside) : crackedDefault(inside));
  Text24.setText(uncrackedDefault(inside));
}

void Form16::uncrackedStressChanged() {
  clearAnchorResults();
  uncrackedBondStress = Text24.number();
  if (Check7.checked()) Text23.setText(model::str(uncrackedBondStress));
}

// Splitting reinforcement: at least six bar diameters from the edge, and cNa.
void Form16::anchorEdgeDistance() {
  const double hef = Text45.number();
  Text25.setText(model::str(3 * hef));
  if (!Check6.checked()) {
    Text26.setBackColor(model::kWindowBackground);
    Text26.setLocked(false);
    anchorRecheck(Recheck::Edge);
    return;
  }
  const BondedAnchorInputs in = anchorInputs();
  if (in.fy == 0 || in.db == 0 || in.tauCr == 0 || in.tauUncr == 0) {
    Check6.setValue(0);
    return;
  }
  if (Text26.number() == 0) {
    if (Check11.checked()) {
      writeEdge(model::str(2 * hef));
    } else {
      const double cmin = model::roundHalfEven(6 * in.db / 10, 0);
      writeEdge(
          model::str(model::roundHalfEven(std::max(cmin, criticalDistanceWithoutKuncr(in)), 0)));
    }
  }
  anchorRecheck(Recheck::Edge);
}

// ---- the check

void Form16::writeOwn(model::TextBox& t, OwnOrTyped& state, const std::string& text) {
  struct Restore {
    bool& flag;
    bool was;
    ~Restore() { flag = was; }
  } restore{state.writing, state.writing};
  state.writing = true;
  state.typed = false;
  t.setText(text);
}

void Form16::writeEdge(const std::string& text) { writeOwn(Text26, edge_, text); }

void Form16::writeSpacing(double A) {
  writeOwn(Text49, spacing_, model::str(model::roundHalfEven(A / 10, 0)));
}

// A zero kuncr, or a zero kc with the product data, leaves no critical distance: an input
// error like a missing one rather than a division by zero further on.
void Form16::anchorCheck() {
  const BondedAnchorInputs in = anchorInputs();
  const double A = anchorInputMissing(in) ? 0 : twiceCriticalDistance(in);
  if (A == 0) {
    app().msgBox(kInputErrorText);
    return;
  }
  for (model::TextBox* t : {&Text51, &Text52, &Text53}) t->setText("");
  Command4.setEnabled(true);
  const double hef = in.hef;
  Text25.setText(model::str(3 * hef));
  writeSpacing(A);
  Text58.setRounded(A / 20, 2);
  // The edge distance the user typed is the anchor's real one: it stays.
  const bool farFromEdge = Check11.checked();
  const bool typed = edge_.typed && Text26.number() != 0 && !farFromEdge;
  const std::string farEdge = model::str(2 * hef);
  if (!typed) writeEdge(farFromEdge ? farEdge : model::str(model::roundHalfEven(A / 20, 0)));
  if (Check6.checked() && !typed) {
    const double cmin = model::roundHalfEven(6 * in.db / 10, 0);
    writeEdge(farFromEdge ? farEdge
                          : model::str(model::roundHalfEven(
                                std::max(cmin, criticalDistanceWithoutKuncr(in)), 0)));
  }
  const AnchorStrengths r = anchorStrengths(in, A, {.ca = Text26.number()});
  Text27.setRounded(r.bond / 10000, 2);
  Text54.setRounded(r.breakout / 10000, 2);
  Text28.setRounded(10 * hef / in.db, 0);
  if (Check6.checked()) colourEmbedmentRatio();
  Text50.setRounded(r.stressRatio, 2);
  if (!typed)
    writeEdge(farFromEdge
                  ? farEdge
                  : model::str(model::roundHalfEven(std::max(A / 20, criticalDistance(in)), 0)));
}

void Form16::colourEmbedmentRatio() {
  const double ratio = Text28.number();
  Text28.setBackColor(ratio >= 4 && ratio <= 20 ? model::kGrey : model::kRed);
}

// ---- the recheck

void Form16::edgeChanged() {
  if (!edge_.writing) edge_.typed = true;
  anchorRecheck(Recheck::Edge);
}

// The group dialog hands its ratios and N back one by one: once all three are there, the group
// shows at once, as the spacing recheck shows it. Emptied, the single anchor's results stand
// until the next recheck or "Cal".
void Form16::groupChanged() {
  if (Text51.number() != 0 && Text52.number() != 0 && Text53.number() != 0)
    anchorRecheck(Recheck::Spacing);
}

// Only the user's own typing places neighbouring anchors: the group dialog writes the spacing
// back as it found it.
void Form16::spacingChanged() {
  if (!spacing_.writing && app().active() == this && focused() == &Text49) spacing_.typed = true;
  if (Text49.number() <= 35) Text49.setBackColor(model::kWindowBackground);
  anchorRecheck(Recheck::Spacing);
}

// The edge distance and the spacing as they stand, the group's ratios where the group dialog
// handed some, and the steel of the N bars as the upper limit. Results come only from "Cal":
// with none standing ("Group" goes with them) there is nothing to follow, and while they stand
// every input they were worked out from is as "Cal" found it.
void Form16::anchorRecheck(Recheck which) {
  if (!Command4.enabled()) return;
  const BondedAnchorInputs in = anchorInputs();
  const double A = anchorInputMissing(in) ? 0 : twiceCriticalDistance(in);
  if (A == 0) return;
  Text25.setText(model::str(3 * in.hef));
  const AnchorLayout at{.ca = Text26.number(),
                        .spacing = spacing_.typed ? std::optional(Text49.number()) : std::nullopt,
                        .bondRatio = Text51.number(),
                        .breakoutRatio = Text52.number(),
                        .anchors = Text53.number(),
                        .steelLimit = true};
  const AnchorStrengths r = anchorStrengths(in, A, at);
  Text27.setRounded(r.bond / 10000, 2);
  Text54.setRounded(r.breakout / 10000, 2);
  Text28.setRounded(10 * in.hef / in.db, 0);
  Text50.setRounded(r.stressRatio, 2);
  if (which == Recheck::Edge && Text49.number() == 0) writeSpacing(A);
  colourEmbedmentRatio();
}

// ---- hand-overs

// "Group": the single anchor's distances go to the group dialog, which follows them while it
// stays open and closes with this dialog. cNa reads 0 (its hidden field's own text) until "Cal"
// works it out: then there is none to hand.
void Form16::anchorGroup() {
  Form59& g = app().form59();
  g.show();
  app().handOver(
      *this, g,
      {{&g.Text5,
        [this] {
          const double cNa = Text58.number();
          return cNa != 0 ? model::str(model::roundHalfEven(cNa, 2)) : std::string();
        }},
       handedNumber(g.Text8, [this] { return model::roundHalfEven(Text49.number(), 2); }),
       handedNumber(g.Text6, [this] { return model::roundHalfEven(Text25.number() / 2, 2); }),
       handedNumber(g.Text3, [this] { return model::roundHalfEven(Text26.number(), 2); })},
      model::Application::AtClose::Close);
}

// The product data box: the product dialog, which follows the bar while it stays open and
// closes with this dialog, fills the frame's bond stresses and factors; clearing the box brings
// back the frame's own defaults and the reliability chosen here, which the product fixed.
void Form16::adhesiveProductBox() {
  clearAnchorResults();
  if (Check9.checked()) {
    Form50& product = app().form50();
    product.show();
    app().handOver(*this, product,
                   {handedNumber(product.Text1, [this] { return Text13.number(); })},
                   model::Application::AtClose::Close);
    Frame4.setEnabled(false);
    Text48.setEnabled(true);
    return;
  }
  Text56.setText("");
  Text57.setText("");
  Frame4.setEnabled(true);
  Frame5.setEnabled(true);
  if (!ownReliability_->value()) ownReliability_->setValue(true);
  Text48.setEnabled(false);
  const bool seismic = Check4.checked();
  Text46.setText(seismic ? "0.8" : "1");
  Text47.setText(seismic ? "0.4" : "1");
  bondStressDefaults();
}

}  // namespace drenmak
