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
  Chosen p;
  p.h = Text15.number();
  p.F = Text16.number();
  if (p.h == 0 || p.F == 0) {
    app().msgBox(kNoProfileText);
    unload();
    return;
  }
  // A typed negative area has no radius of gyration; refused before anything is written, and
  // the picker stays open so that the user can correct it.
  if (p.F < 0) {
    app().msgBox(kNegativeAreaText);
    return;
  }
  p.areaText = Text16.text();
  p.ixText = Text17.text();
  p.iyText = Text19.text();
  p.webText = Text14.text();
  p.flangeText = Text21.text();
  p.Ix = Text17.number();
  p.s = Text14.number();
  p.Iy = Text19.number();
  p.b = Text13.number();
  p.t = Text21.number();
  p.c = Text31.number();

  // Every visible calculator is served, in this order. Reading a calculator's visibility loads
  // it hidden when it is not loaded; the beam check is consulted only for the gusset
  // calculators that are visible.
  Program& a = app();
  if (a.form37().visible()) toForm37(p);
  if (a.form6().visible() && !a.form34().visible()) {
    toForm6(p);
    toForm11(p, Form11::Caller::CornerGusset);
  }
  if (a.form9().visible() && !a.form34().visible()) {
    toForm9(p);
    toForm11(p, Form11::Caller::ChevronGusset);
  }
  if (a.form8().visible()) toForm8(p);
  if (a.form3().visible()) toForm3(p);
  if (a.form21().visible()) toForm21(p);
  if (a.form22().visible()) toForm22(p);
  if (a.form2().visible()) toForm2(p);
  if (a.form34().visible()) toForm34(p);
  if (a.form15().visible()) toForm15(p);
  if (a.form43().visible()) toForm43(p);
  unload();
}

// The writes into each calculator. Numbers are written with setNumber unless a rounding is named
// (setRounded); "text" means the picker's text unchanged. hc, S and Z come from sectionModuli(p.h,
// p.Ix), D1 from braceWeldSize(p.t).

// The brace calculators take the channel alike, the area first, whose change recomputes the
// brace tension; only the field of the flange thickness differs.
void Form13::toBrace(const Chosen& p, model::TextBox& area, model::TextBox& depth,
                     model::TextBox& flange, model::TextBox& weld) {
  area.setText(p.areaText);
  depth.setNumber(sectionModuli(p.h, p.Ix).hc);
  flange.setText(p.flangeText);
  weld.setNumber(braceWeldSize(p.t));
}

void Form13::toForm37(const Chosen& p) {
  Form37& f = app().form37();
  toBrace(p, f.Text1, f.Text7, f.Text29, f.Text20);
}

void Form13::toForm6(const Chosen& p) {
  Form6& f = app().form6();
  toBrace(p, f.Text1, f.Text7, f.Text29, f.Text20);
}

void Form13::toForm9(const Chosen& p) {
  Form9& f = app().form9();
  toBrace(p, f.Text1, f.Text7, f.Text9, f.Text20);
}

// Compressive stress, for the gusset calculators: Text1 = areaText, Text2 = ixText,
// Text3 = iyText, Text8 = webText, Text9 = b / 10, Text15 = hc (runs the channel centroid
// lookup), then Text20 = channelGyrationRadius(p.F) when the area is tabulated (else untouched).
void Form13::toForm11(const Chosen& p, Form11::Caller caller) {
  Form11& f = app().form11();
  f.holdFor(caller);  // loads it hidden
  f.Text1.setText(p.areaText);
  f.Text2.setText(p.ixText);
  f.Text3.setText(p.iyText);
  f.Text8.setText(p.webText);
  f.Text9.setNumber(p.b / 10);
  f.Text15.setNumber(sectionModuli(p.h, p.Ix).hc);
  if (const auto ri = channelGyrationRadius(p.F)) f.Text20.setText(*ri);
}

// Floor vibration: the joist, area and inertia as the picker shows them, depth and flange width
// in cm. Its joist is an I-section: a channel picked for another calculator leaves it as it was.
void Form13::toForm8(const Chosen& p) {
  if (!Picture1.visible()) return;
  Form8& f = app().form8();
  f.Text10.setText(p.areaText);
  f.Text11.setText(p.ixText);
  f.Text12.setNumber(p.h / 10);
  f.Text40.setNumber(p.b / 10);
}

// Capacity-design moment: the beam in cm, and S or, in ultimate mode, Z. Then, whether visible
// or not, in this order: Form1 Text18 = hc (its change derives the flange width), Form10
// Text11 = hc, Form1 Text41 = "1".
void Form13::toForm3(const Chosen& p) {
  Form3& f = app().form3();
  const SectionModuli m = sectionModuli(p.h, p.Ix);
  f.Text12.setNumber(m.hc);
  f.Text12.setEnabled(false);
  f.Text13.setNumber(p.t / 10);
  f.Text14.setNumber(p.b / 10);
  f.Text16.setNumber(m.hc - 2 * (p.c / 10));
  f.Text17.setNumber(p.Ix);
  f.Text11.setNumber(p.s / 10);
  f.Text1.setRounded(f.Check1.value() == 1 ? m.Z : m.S, 2);
  Form1& beamConnection = app().form1();  // the writes load both hidden
  beamConnection.Text18.setNumber(m.hc);
  app().form10().Text11.setNumber(m.hc);
  beamConnection.Text41.setText("1");
}

// Flange force: the plastic modulus and the depth.
void Form13::toForm21(const Chosen& p) {
  Form21& f = app().form21();
  const SectionModuli m = sectionModuli(p.h, p.Ix);
  f.Text1.setRounded(m.Z, 2);
  f.Text3.setNumber(m.hc);
}

// Composite floor beam: its Check1 tells whether the beam or a channel connector was asked for.
// The beam's flange width less 2 cm is the longest channel it takes, the channel length itself
// only in channel mode.
void Form13::toForm22(const Chosen& p) {
  Form22& f = app().form22();
  if (f.Check1.checked()) {
    f.Text10.setText(p.areaText);
    f.Text16.setNumber(p.h / 10);
    f.Text6.setNumber(p.b / 10);
    f.Text22.setNumber(p.Ix);
    const double longest = model::roundHalfEven(p.b / 10 - 2, 0);
    if (!f.Check3.checked()) f.Text4.setNumber(longest);
    f.Text21.setNumber(longest);
  } else {
    f.Text1.setNumber(p.h / 10);
    f.Text3.setNumber(p.s / 10);
    f.Text2.setNumber(p.t / 10);
  }
}

// Shear capacity: the web area (depth times web thickness, mm2 to cm2) and the depth.
void Form13::toForm2(const Chosen& p) {
  Form2& f = app().form2();
  f.Text1.setRounded(p.h * p.s / 100, 1);
  f.Text4.setNumber(p.h / 10);
}

// Beam check: Text5 = t / 10, Text8 = hc, Text4 = c / 10, Text13 = Z rounded to 0 when the
// chevron gusset's Check2 (its ultimate mode) is checked, else S rounded to 0.
void Form13::toForm34(const Chosen& p) {
  Form34& f = app().form34();
  const SectionModuli m = sectionModuli(p.h, p.Ix);
  f.Text5.setNumber(p.t / 10);
  f.Text8.setNumber(m.hc);
  f.Text4.setNumber(p.c / 10);
  const bool chevronUltimate = app().form9().Check2.checked();
  f.Text13.setRounded(chevronUltimate ? m.Z : m.S, 0);
}

// Section check, its rolled-beam frame: Z, depth, Iy, ry and flange thickness, and S to one
// decimal. Everything is worked out before the first write, so a failing root writes nothing.
void Form13::toForm15(const Chosen& p) {
  Form15& f = app().form15();
  const SectionModuli m = sectionModuli(p.h, p.Ix);
  const double ry = gyrationRadius(p.Iy, p.F);
  f.Text38.setRounded(m.Z, 2);
  f.Text35.setNumber(m.hc);
  f.Text44.setRounded(p.Iy, 2);
  f.Text39.setRounded(ry, 2);
  f.Text36.setRounded(p.t / 10, 2);
  f.Text37.setRounded(m.S, 1);
}

// Link beam: the depth as it comes, the rest rounded to 2 decimals.
void Form13::toForm43(const Chosen& p) {
  Form43& f = app().form43();
  const SectionModuli m = sectionModuli(p.h, p.Ix);
  f.Text5.setRounded(m.Z, 2);
  f.Text1.setNumber(m.hc);
  f.Text4.setRounded(p.Ix, 2);
  f.Text3.setRounded(p.s / 10, 2);
  f.Text2.setRounded(p.t / 10, 2);
  f.Text21.setRounded(p.F, 2);
}

void requestProfile(Program& program, const std::string& table, ProfilePicture picture, int columns,
                    int lastColumn) {
  static constexpr const char* kDatabase = "htil.mdb";
  Form13& f = program.form13();
  f.clearPick();
  f.Picture1.setVisible(picture == ProfilePicture::ISection);
  f.Picture3.setVisible(picture == ProfilePicture::Channel);

  f.Grid.setWidth(4500);
  f.Grid.setCols(columns);
  for (int i = 0; i <= lastColumn; ++i) f.Grid.setColWidth(i, 550);

  f.Data1.setDatabaseName(kDatabase);
  f.Data1.setRecordSource(table);
  f.Data1.refresh();

  model::RecordSet& records = f.Data1.recordset();
  if (records.empty()) {
    f.show();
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

  f.show();
}

}  // namespace drenmak
