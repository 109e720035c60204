#include "shared/profile_picker.h"

#include <string>
#include <vector>

#include "beam_connections/beam_connection.h"
#include "beam_connections/continuity_plate.h"
#include "bracing/brace_connection.h"
#include "bracing/corner_brace.h"
#include "bracing/link_beam.h"
#include "bracing/v_brace.h"
#include "floors/composite_beam.h"
#include "floors/floor_vibration.h"
#include "members/beam_check.h"
#include "members/compressive_stress.h"
#include "members/section_check.h"
#include "model/drawing.h"
#include "model/errors.h"
#include "model/numbers.h"
#include "shared/capacity_moment.h"
#include "shared/flange_force.h"
#include "shared/hand_back.h"
#include "shared/profile_values.h"
#include "shared/shear_capacity.h"

namespace drenmak {

namespace {

using model::Drawing;
using model::DrawOp;

void fill(Drawing& d, double x1, double y1, double x2, double y2) {
  d.ops.push_back({.type = DrawOp::Type::FilledBox,
                   .x1 = x1,
                   .y1 = y1,
                   .x2 = x2,
                   .y2 = y2,
                   .color = model::kLightGrey});
}
void line(Drawing& d, double x1, double y1, double x2, double y2, model::Color c = model::kBlack) {
  d.ops.push_back({.type = DrawOp::Type::Line, .x1 = x1, .y1 = y1, .x2 = x2, .y2 = y2, .color = c});
}
void outline(Drawing& d, const std::vector<std::pair<double, double>>& corners) {
  for (std::size_t i = 0; i < corners.size(); ++i) {
    const auto& [xa, ya] = corners[i];
    const auto& [xb, yb] = corners[(i + 1) % corners.size()];
    line(d, xa, ya, xb, yb);
  }
}
void text(Drawing& d, double x, double y, const std::string& s) {
  d.ops.push_back({.type = DrawOp::Type::Text, .x1 = x, .y1 = y, .text = s});
}
// A dimension line with end ticks.
void dimension(Drawing& d, double x1, double y1, double x2, double y2) {
  line(d, x1, y1, x2, y2, model::kDarkGrey);
  const bool vertical = x1 == x2;
  for (auto [x, y] : {std::pair{x1, y1}, std::pair{x2, y2}}) {
    if (vertical)
      line(d, x - 2, y, x + 2, y, model::kDarkGrey);
    else
      line(d, x, y - 2, x, y + 2, model::kDarkGrey);
  }
}

// Both pictures share one scale (4:3, as the picture boxes), y downwards.
constexpr model::Scale kScale{0, 0, 120, 90};

Drawing iSection() {
  Drawing d{.scale = kScale};
  // Flanges 50 wide and 8 thick, web 6 thick, depth 70.
  fill(d, 20, 10, 70, 18);
  fill(d, 42, 18, 48, 72);
  fill(d, 20, 72, 70, 80);
  outline(d, {{20, 10},
              {70, 10},
              {70, 18},
              {48, 18},
              {48, 72},
              {70, 72},
              {70, 80},
              {20, 80},
              {20, 72},
              {42, 72},
              {42, 18},
              {20, 18}});
  dimension(d, 20, 4, 70, 4);
  text(d, 43, -3, "b");
  dimension(d, 80, 10, 80, 80);
  text(d, 84, 40, "h");
  text(d, 51, 40, "s");
  text(d, 74, 10, "t");
  return d;
}

Drawing channel() {
  Drawing d{.scale = kScale};
  // Flanges 35 wide and 8 thick, web 6 thick on the left, depth 70.
  fill(d, 30, 10, 65, 18);
  fill(d, 30, 18, 36, 72);
  fill(d, 30, 72, 65, 80);
  outline(d, {{30, 10}, {65, 10}, {65, 18}, {36, 18}, {36, 72}, {65, 72}, {65, 80}, {30, 80}});
  dimension(d, 30, 4, 65, 4);
  text(d, 46, -3, "b");
  dimension(d, 80, 10, 80, 80);
  text(d, 84, 40, "h");
  text(d, 39, 40, "s");
  text(d, 69, 10, "t");
  return d;
}

void registerPictures() {
  auto& library = model::PictureLibrary::instance();
  if (!library.find(Form13::kISectionPicture)) library.add(Form13::kISectionPicture, iSection());
  if (!library.find(Form13::kChannelPicture)) library.add(Form13::kChannelPicture, channel());
}

}  // namespace

Form13::Form13(Program& program)
    : Form(program, "Form13", {.caption = "STAHL PROFILE", .width = 5400, .height = 5400}) {
  sharedByCallers();
  registerPictures();
  onLoad = [this] { clearPick(); };
  Grid.onClick = [this] { copyRow(); };
  Command2.onClick = [this] { handBack(); };
  Command1.onClick = [this] { unload(); };
}

void Form13::clearPick() {
  for (model::TextBox* t : {&Text13, &Text14, &Text15, &Text16, &Text17}) t->setText("");
}

void Form13::copyRow() {
  auto copy = [this](int column, model::TextBox& field) {
    Grid.setCol(column);
    field.setText(Grid.text());
  };
  copy(1, Text15);   // h
  copy(8, Text16);   // F
  copy(9, Text17);   // Ix
  copy(3, Text14);   // s
  copy(10, Text19);  // Iy
  copy(2, Text13);   // b
  copy(4, Text21);   // t
  copy(6, Text31);   // c
}

void Form13::handBack() {
  const double h = Text15.number(), F = Text16.number();
  if (h == 0 || F == 0) {
    app().msgBox(kNoProfileText);
    unload();
    return;
  }
  // A typed negative area has no radius of gyration; refused before anything is written, and
  // the picker stays open so that the user can correct it.
  if (F < 0) {
    app().msgBox(kNegativeAreaText);
    return;
  }

  // Only the calculator whose "Stahl" opened the picker is served: another one on the screen
  // (a beam check beside the brace) did not ask for this profile.
  Program& a = app();
  const std::vector<model::Application::Opening> by = a.askers(*this);
  const model::Dialog* caller = by.empty() ? nullptr : by.front().dialog;
  if (caller == &a.form37()) toForm37();
  if (caller == &a.form6()) {
    toForm6();
    toForm11(Form11::Caller::CornerGusset);
  }
  if (caller == &a.form9()) {
    toForm9();
    toForm11(Form11::Caller::ChevronGusset);
  }
  if (caller == &a.form8()) toForm8();
  if (caller == &a.form3()) toForm3();
  if (caller == &a.form21()) toForm21();
  if (caller == &a.form22()) toForm22();
  if (caller == &a.form2()) toForm2();
  if (caller == &a.form34()) toForm34();
  if (caller == &a.form15()) toForm15();
  if (caller == &a.form43()) toForm43();
  unload();
}

// The profile goes back to each calculator as a hand-back of this opening of the picker: a
// value whose field here is empty arrives empty, never as 0.
void Form13::backInto(model::Dialog& calculator, std::vector<Handed> values) {
  handBackTo(app(), *this, calculator, std::move(values));
}

Form13::Handed Form13::rounded(model::TextBox& target, std::function<double()> value,
                               int decimals) {
  return {&target, [value = std::move(value), decimals] {
            return model::str(model::roundHalfEven(value(), decimals));
          }};
}

// The depth alone: a channel typed without Ix still has one.
double Form13::hc() { return profileDepth(Text15.number()); }
double Form13::S() { return sectionModuli(Text15.number(), Text17.number()).S; }
double Form13::Z() { return sectionModuli(Text15.number(), Text17.number()).Z; }

// The writes into each calculator. Numbers are written plainly unless a rounding is named;
// "text" means the picker's text unchanged. hc comes from profileDepth(h), S and Z from
// sectionModuli(h, Ix), D1 from braceWeldSize(t).

// The brace calculators take the channel alike, the area first, whose change recomputes the
// brace tension; only the field of the flange thickness differs.
std::vector<Form13::Handed> Form13::brace(model::TextBox& area, model::TextBox& depth,
                                          model::TextBox& flange, model::TextBox& weld) {
  return {copied(area, Text16), handedNumber(depth, [this] { return hc(); }),
          copied(flange, Text21),
          handedNumber(weld, [this] { return braceWeldSize(Text21.number()); })};
}

void Form13::toForm37() {
  Form37& f = app().form37();
  backInto(f, brace(f.Text1, f.Text7, f.Text29, f.Text20));
}

void Form13::toForm6() {
  Form6& f = app().form6();
  backInto(f, brace(f.Text1, f.Text7, f.Text29, f.Text20));
}

void Form13::toForm9() {
  Form9& f = app().form9();
  backInto(f, brace(f.Text1, f.Text7, f.Text9, f.Text20));
}

// Compressive stress, for the gusset calculators: Text1 = F text, Text2 = Ix text, Text3 = Iy
// text, Text8 = s text, Text9 = b / 10, Text15 = hc (runs the channel centroid lookup), then
// Text20 = the channel's own radius from its Iy and F.
void Form13::toForm11(Form11::Caller caller) {
  Form11& f = app().form11();
  std::vector<Handed> values{
      copied(f.Text1, Text16),
      copied(f.Text2, Text17),
      copied(f.Text3, Text19),
      copied(f.Text8, Text14),
      handedNumber(f.Text9, [this] { return Text13.number() / 10; }),
      handedNumber(f.Text15, [this] { return hc(); }),
      {&f.Text20, [this] { return channelGyrationRadius(Text19.number(), Text16.number()); }}};
  // Kept for the calculator's own "P - Cal" (or "Cal Fcre"); written now only into a dialog no
  // other caller holds, loaded hidden when it is not loaded.
  std::vector<std::pair<model::TextBox*, std::string>> texts;
  for (const Handed& v : values)
    texts.emplace_back(static_cast<model::TextBox*>(v.target), app().worked(*this, v));
  f.keepChannel(caller, std::move(texts));
  if (f.holdFor(caller)) backInto(f, std::move(values));
}

// Floor vibration: the joist, area and inertia as the picker shows them, depth and flange width
// in cm. Its joist is an I-section: a channel picked for another calculator leaves it as it was.
void Form13::toForm8() {
  if (!Picture1.visible()) return;
  Form8& f = app().form8();
  backInto(f, {copied(f.Text10, Text16), copied(f.Text11, Text17),
               handedNumber(f.Text12, [this] { return Text15.number() / 10; }),
               handedNumber(f.Text40, [this] { return Text13.number() / 10; })});
}

// Capacity-design moment: the beam in cm, and S or, in ultimate mode, Z. Then, whether visible
// or not, in this order: Form1 Text18 = hc (its change derives the flange width), Form10
// Text11 = hc, Form1 Text41 = "1".
void Form13::toForm3() {
  Program& p = app();
  Form3& f = p.form3();
  f.Text12.setEnabled(false);
  const bool ultimate = f.Check1.value() == 1;
  backInto(f, {handedNumber(f.Text12, [this] { return hc(); }),
               handedNumber(f.Text13, [this] { return Text21.number() / 10; }),
               handedNumber(f.Text14, [this] { return Text13.number() / 10; }),
               handedNumber(f.Text16, [this] { return hc() - 2 * (Text31.number() / 10); }),
               handedNumber(f.Text17, [this] { return Text17.number(); }),
               handedNumber(f.Text11, [this] { return Text14.number() / 10; }),
               rounded(
                   f.Text1, [this, ultimate] { return ultimate ? Z() : S(); }, 2)});
  Form1& beamConnection = p.form1();  // loads both hidden
  Form10& plate = p.form10();
  // The beam connection whose moment dialog asked, and the continuity plate it holds; nothing
  // for a moment dialog another calculator opened. The depth's change writes half of it into the
  // flange width, which the profile's own then replaces.
  handBackTo(p, *this, beamConnection,
             {handedNumber(beamConnection.Text18, [this] { return hc(); }),
              handedNumber(beamConnection.Text26, [this] { return Text13.number() / 10; })});
  handBackTo(p, *this, plate, {handedNumber(plate.Text11, [this] { return hc(); })});
  handBackTo(p, *this, beamConnection, {fixed(beamConnection.Text41, "1")});
}

// Flange force: the plastic modulus and the depth.
void Form13::toForm21() {
  Form21& f = app().form21();
  backInto(f, {rounded(
                   f.Text1, [this] { return Z(); }, 2),
               handedNumber(f.Text3, [this] { return hc(); })});
}

// Composite floor beam: its Check1 tells whether the beam or a channel connector was asked for.
// The beam's flange width less 2 cm is the longest channel it takes, the channel length itself
// only in channel mode.
void Form13::toForm22() {
  Form22& f = app().form22();
  if (!f.Check1.checked()) {
    backInto(f, {handedNumber(f.Text1, [this] { return Text15.number() / 10; }),
                 handedNumber(f.Text3, [this] { return Text14.number() / 10; }),
                 handedNumber(f.Text2, [this] { return Text21.number() / 10; })});
    return;
  }
  const auto longest = [this] { return Text13.number() / 10 - 2; };
  std::vector<Handed> values{copied(f.Text10, Text16),
                             handedNumber(f.Text16, [this] { return Text15.number() / 10; }),
                             handedNumber(f.Text6, [this] { return Text13.number() / 10; }),
                             handedNumber(f.Text22, [this] { return Text17.number(); })};
  if (!f.Check3.checked()) values.push_back(rounded(f.Text4, longest, 0));
  values.push_back(rounded(f.Text21, longest, 0));
  backInto(f, std::move(values));
}

// Shear capacity: the web area (depth times web thickness, mm2 to cm2) and the depth.
void Form13::toForm2() {
  Form2& f = app().form2();
  backInto(f, {rounded(
                   f.Text1, [this] { return Text15.number() * Text14.number() / 100; }, 1),
               handedNumber(f.Text4, [this] { return Text15.number() / 10; })});
}

// Beam check: Text5 = t / 10, Text8 = hc, Text4 = c / 10, Text13 = Z rounded to 0 when the
// chevron gusset's Check2 (its ultimate mode) is checked, else S rounded to 0.
void Form13::toForm34() {
  Form34& f = app().form34();
  const bool chevronUltimate = app().form9().Check2.checked();
  backInto(f, {handedNumber(f.Text5, [this] { return Text21.number() / 10; }),
               handedNumber(f.Text8, [this] { return hc(); }),
               handedNumber(f.Text4, [this] { return Text31.number() / 10; }),
               rounded(
                   f.Text13, [this, chevronUltimate] { return chevronUltimate ? Z() : S(); }, 0)});
}

// Section check, its rolled-beam frame: Z, depth, Iy, ry and flange thickness, and S to one
// decimal. The radius is worked out before the first write, so a failing root writes nothing.
void Form13::toForm15() {
  Form15& f = app().form15();
  gyrationRadius(Text19.number(), Text16.number());
  backInto(f,
           {rounded(
                f.Text38, [this] { return Z(); }, 2),
            handedNumber(f.Text35, [this] { return hc(); }),
            rounded(
                f.Text44, [this] { return Text19.number(); }, 2),
            rounded(
                f.Text39, [this] { return gyrationRadius(Text19.number(), Text16.number()); }, 2),
            rounded(
                f.Text36, [this] { return Text21.number() / 10; }, 2),
            rounded(
                f.Text37, [this] { return S(); }, 1)});
}

// Link beam: the depth as it comes, the rest rounded to 2 decimals.
void Form13::toForm43() {
  Form43& f = app().form43();
  backInto(f, {rounded(
                   f.Text5, [this] { return Z(); }, 2),
               handedNumber(f.Text1, [this] { return hc(); }),
               rounded(
                   f.Text4, [this] { return Text17.number(); }, 2),
               rounded(
                   f.Text3, [this] { return Text14.number() / 10; }, 2),
               rounded(
                   f.Text2, [this] { return Text21.number() / 10; }, 2),
               rounded(
                   f.Text21, [this] { return Text16.number(); }, 2)});
}

void requestProfile(Program& program, const std::string& table, ProfilePicture picture, int columns,
                    int lastColumn) {
  static constexpr const char* kDatabase = "htil.mdb";
  Form13& f = program.form13();
  // The picker belongs to the calculator whose button asked for it and closes with it.
  model::Dialog* caller = program.active();
  const bool fromCaller = caller && caller != &f;
  // Open for another calculator: that request is over, and its hand-overs with it.
  if (fromCaller && f.isLoaded() && !program.asked(*caller, f)) f.unload();
  // A new request starts without the pick of the last one.
  if (fromCaller) {
    std::vector<model::Application::Handed> cleared;
    for (model::TextBox* t : {&f.Text13, &f.Text14, &f.Text15, &f.Text16, &f.Text17})
      cleared.push_back({t, [] { return std::string(); }});
    program.handOver(*caller, f, std::move(cleared), model::Application::AtClose::Close);
  } else {
    f.clearPick();
  }
  f.Picture1.setVisible(picture == ProfilePicture::ISection);
  f.Picture3.setVisible(picture == ProfilePicture::Channel);

  f.Grid.setWidth(4500);
  f.Grid.setCols(columns);
  for (int i = 0; i <= lastColumn; ++i) f.Grid.setColWidth(i, 550);

  f.Data1.setDatabaseName(kDatabase);
  f.Data1.setRecordSource(table);
  f.Data1.refresh();

  // Shown as the caller's act, so that the caller is the one that asked for it.
  const auto showFor = [&] {
    if (fromCaller)
      program.run(*caller, [&] { f.show(); });
    else
      f.show();
  };
  model::RecordSet& records = f.Data1.recordset();
  if (records.empty()) {
    showFor();
    return;
  }
  if (records.fieldCount() <= lastColumn)
    throw model::HandlerStop("The table \"" + table + "\" of the section database \"" + kDatabase +
                             "\" has " + std::to_string(records.fieldCount()) +
                             " columns; the profile picker needs " +
                             std::to_string(lastColumn + 1) + ".");
  std::vector<std::vector<std::string>> rows;
  for (records.moveFirst(); !records.eof(); records.moveNext()) {
    auto& row = rows.emplace_back();
    for (int i = 0; i <= lastColumn; ++i) {
      model::FieldValue v = records.field(i);
      if (v.isNull)
        throw model::HandlerStop("The table \"" + table + "\" of the section database \"" +
                                 kDatabase + "\" has an empty field (record " +
                                 std::to_string(rows.size()) + ", column " + std::to_string(i) +
                                 ").");
      row.push_back(v.isText ? v.text : model::str(v.number));
    }
  }

  // Row count as the grid grows: one more than the rows written, the last set to the records.
  f.Grid.setRows(1);
  int n = 0;
  for (const auto& row : rows) {
    f.Grid.setRow(n);
    for (int i = 0; i <= lastColumn; ++i) {
      f.Grid.setCol(i);
      f.Grid.setText(row[static_cast<std::size_t>(i)]);
    }
    ++n;
    f.Grid.setRows(n + 1);
  }
  f.Grid.setRows(n);

  showFor();
}

}  // namespace drenmak
