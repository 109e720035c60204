#include "sections/section_builder.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <initializer_list>
#include <optional>
#include <system_error>
#include <vector>

#include "model/errors.h"
#include "model/textfile.h"
#include "sections/export_target.h"
#include "sections/profile_family_picker.h"
#include "sections/section_drawing.h"
#include "sections/section_properties.h"
#include "sections/section_records.h"
#include "sections/section_type_menu.h"

namespace drenmak {

Form46::Form46(Program& program)
    : Form(program, "Form46", {.caption = "STAHL PROFILE", .width = 13815, .height = 7680}) {
  onLoad = [this] {
    Frame10.setEnabled(false);
    Frame8.setEnabled(false);
    rowCentroids_.clear();
    channel_.reset();
  };
  // The box fields are left as picked: emptying them on every activation lost the user's pick
  // and could switch on user-data mode behind the user's back.
  onActivate = [this] {
    Check2.setEnabled(false);
    Frame10.setEnabled(false);
    Frame8.setEnabled(false);
  };
  onUnload = [this] {
    Check3.setVisible(false);
    hide();
    app().form47().show();
    Picture9.clear();
    Picture20.clear();
  };

  GRID.onClick = [this] { chooseRow(); };
  for (model::TextBox* box : {&Text13, &Text14, &Text15})
    box->onChange = [this] { Check7.setValue(1); };
  Check7.onClick = [this] { setUserData(); };
  Check1.onClick = [this] { switchProfile(); };
  Check2.onClick = [this] { joinProfiles(); };
  // A box has a plate on each side: "One Plate for Profil" is cleared as well as locked, so that
  // neither the drawing nor the properties take one box plate about the I's own axis.
  Check4.onClick = [this] {
    if (Check4.value() == 1) Check3.setValue(0);
    Check3.setEnabled(Check4.value() == 0);
  };
  // Joined profiles stand at the spacing of the widths on view, whichever row brought them.
  for (model::TextBox* box : {&Text7, &Text25})
    box->onChange = [this] {
      if (Check2.value() == 1) touchingSpacing();
    };
  Check5.onClick = [this] { Check8.setEnabled(true); };
  Check6.onClick = [this] { pickTarget(); };
  command1.onClick = [this] { exitBuilder(); };
  Command15.onClick = [this] { zoom(); };
  VScroll1.onChange = [this] { Picture9.setTop(-VScroll1.value()); };
  HScroll1.onChange = [this] { Picture9.setLeft(-HScroll1.value()); };
  command2.onClick = [this] { check(); };
  command3.onClick = [this] { calculate(); };
  command4.onClick = [this] { save_out(); };
  onUnload = [this, closing = onUnload] {
    saveName_.clear();
    closing();
  };

  // A passing check holds for the values it saw: any later edit needs a new check.
  auto needsCheck = [this](model::Control& c, model::Handler model::Control::*event) {
    c.*event = [this, before = c.*event] {
      command3.setEnabled(false);
      if (before) before();
    };
  };
  const std::vector<model::TextBox*> data{
      &Text1,  &Text2,  &Text3,  &Text4,  &Text5,  &Text6,  &Text7,  &Text8,  &Text9,  &Text10,
      &Text11, &Text12, &Text13, &Text14, &Text15, &Text16, &Text17, &Text18, &Text23, &Text24,
      &Text25, &Text26, &Text27, &Text28, &Text29, &Text30, &Text37, &Text38, &Text39, &Text40,
      &Text41, &Text42, &Text43, &Text48, &Text51, &Text52, &Text53};
  for (model::TextBox* box : data) needsCheck(*box, &model::Control::onChange);
  for (model::CheckBox* box : {&Check2, &Check3, &Check4, &Check7})
    needsCheck(*box, &model::Control::onClick);

  // The properties and the drawing belong to the section data; the export's names and target
  // do not. Save refuses a section whose properties were emptied.
  std::vector<model::Control*> inputs(data.begin(), data.end());
  inputs.insert(inputs.end(), {&Check2, &Check3, &Check4, &Check7});
  calculation({.button = &command3,
               .results = {&Text19, &Text22, &Text20, &Text21, &Text33, &Text31, &Text32, &Text36,
                           &Text34, &Text35, &Text45, &Text46, &Text49, &Text50, &Text55, &Text56,
                           &Picture9, &Picture20},
               .states = {&Picture9},
               .inputs = std::move(inputs)});
}

namespace {

int sectionCode(Form46& f) { return static_cast<int>(model::val(f.app().form45().Text1.text())); }

// A negative dimension is no more a value than a missing one.
bool allPresent(std::initializer_list<model::TextBox*> boxes) {
  for (model::TextBox* b : boxes)
    if (b->number() <= 0) return false;
  return true;
}

// A scroll range is 16 bits wide; a canvas beyond it scrolls as far as the bar reaches.
int scrollRange(double twips) { return model::roundWhole(std::clamp(twips, -32768.0, 32767.0)); }

}  // namespace

void Form46::check() {
  sections::GeometryInput in;
  in.code = sectionCode(*this);
  if (in.code == 7)
    in.present = allPresent({&Text13, &Text14, &Text15, &Text16, &Text17});
  else if (Check1.visible())
    in.present =
        allPresent({&Text5, &Text6, &Text7, &Text8, &Text9, &Text10, &Text11, &Text12, &Text23,
                    &Text24, &Text25, &Text26, &Text27, &Text28, &Text29, &Text30});
  else
    in.present = allPresent({&Text5, &Text6, &Text7, &Text8, &Text9, &Text10, &Text11, &Text12});
  in.h = Text6.number(), in.b = Text7.number(), in.s = Text8.number(), in.t = Text9.number();
  in.hw = Text12.number();
  in.hH = Text24.number(), in.bH = Text25.number(), in.sH = Text26.number();
  in.tph = Text1.number(), in.bph = Text2.number();
  in.tpv = Text3.number(), in.bpv = Text4.number();
  in.c = Text18.number();
  in.boxPlate = Check4.value() == 1;
  in.join = Check2.value() == 1;
  // Plates and the spacing may be left out, never negative.
  for (model::TextBox* b : {&Text1, &Text2, &Text3, &Text4, &Text18})
    if (b->number() < 0) in.present = false;
  const sections::GeometryVerdict v = sections::checkGeometry(in);
  if (!v.message.empty()) app().msgBox(v.message, v.title);
  command3.setEnabled(v.pass);
}

void Form46::calculate() {
  Frame13.setVisible(true);
  const int code = sectionCode(*this);
  Picture9.clear();
  // Every run shows its own drawing: a canvas the zoom had hidden (left hidden for the box
  // once) would leave the old zoomed copy on view beside the new numbers.
  if (!Picture9.visible()) {
    Picture20.clear();
    Picture9.setVisible(true);
  }
  sizeCanvas();
  drawSection(code);
  computeProperties();
}

void Form46::drawSection(int code) {
  const double w = Picture9.width() / sections::kTwipsPerCm;
  const double h = Picture9.height() / sections::kTwipsPerCm;
  Picture9.setScale(0, 0, w, h);
  const sections::DrawOptions o{.code = code,
                                .boxPlate = Check4.value() == 1,
                                .onePlate = Check3.value() == 1,
                                .cx = w / 2,
                                .cy = h / 2};
  sections::SectionSketch in;
  in.h = Text6.number(), in.b = Text7.number(), in.s = Text8.number(), in.t = Text9.number();
  in.r = Text10.number();
  in.h2 = Text24.number(), in.b2 = Text25.number(), in.s2 = Text26.number();
  in.t2 = Text27.number();
  in.th = Text1.number(), in.bh = Text2.number(), in.tv = Text3.number(), in.bv = Text4.number();
  in.aB = Text13.number(), in.bB = Text14.number(), in.sB = Text15.number();
  in.c = Text18.number();
  sections::drawSection(Picture9, o, in);
}

void Form46::sizeCanvas() {
  const float width = (static_cast<float>(Text10.number()) / 10 + 4) * 566;
  const float height = (static_cast<float>(Text11.number()) / 10 + 4) * 566;
  Picture9.setWidth(model::roundWhole(width));
  Picture9.setHeight(model::roundWhole(height));
  VScroll1.setMax(scrollRange(double(Picture9.height()) - Picture20.height()));
  VScroll1.setValue(model::roundWhole(VScroll1.max() / 2.0));
  const int spare = Picture20.width() - Picture9.width();
  if (spare < 0) {
    HScroll1.setEnabled(true);
    HScroll1.setMax(scrollRange(-double(spare)));
    HScroll1.setValue(model::roundWhole(HScroll1.max() / 2.0));
    Picture9.setLeft(-HScroll1.value());
  } else {
    HScroll1.setEnabled(false);
    Picture9.setLeft(model::roundWhole(spare / 2.0));
  }
}

void Form46::computeProperties() {
  model::TextBox* results[] = {&Text19, &Text22, &Text20, &Text21, &Text33, &Text31,
                               &Text32, &Text36, &Text34, &Text35, &Text45, &Text46,
                               &Text49, &Text50, &Text55, &Text56};
  const std::optional<double> code = model::strictNumber(app().form45().Text1.text());
  if (!code || *code < 1 || *code > 9 || *code != std::floor(*code)) {
    // No arrangement: nothing was computed, so no field shows a number.
    for (model::TextBox* r : results) r->setText("");
    command3.setEnabled(false);
    return;
  }
  sections::SectionInput in;
  in.code = static_cast<int>(*code);
  in.th = Text1.number(), in.bh = Text2.number(), in.tv = Text3.number(), in.bv = Text4.number();
  in.h = Text6.number(), in.b = Text7.number(), in.s = Text8.number(), in.t = Text9.number();
  in.F = Text37.number(), in.Ixp = Text38.number(), in.Iyp = Text39.number();
  if (channel_ && channel_->first == in.F) in.e = channel_->second;
  in.Sx = Text51.number();
  in.h2 = Text24.number(), in.b2 = Text25.number(), in.s2 = Text26.number();
  in.t2 = Text27.number(), in.F2 = Text40.number(), in.Ix2 = Text41.number();
  in.Iy2 = Text42.number(), in.Sx2 = Text48.number(), in.Sy2 = Text52.number();
  in.aB = Text13.number(), in.bB = Text14.number(), in.sB = Text15.number();
  in.FB = Text16.number(), in.IxB = Text17.number(), in.IyB = Text43.number();
  in.c = Text18.number();
  in.userData = Check7.value() == 1;
  in.onePlate = Check3.value() == 1;
  in.boxPlate = Check4.value() == 1;
  in.join = Check2.value() == 1;
  const sections::SectionProperties p = sections::sectionProperties(in);
  const double values[] = {p.A,   p.Ix, p.Iy, p.Sx, p.Sy, p.rx, p.ry, p.Asx,
                           p.Asy, p.J,  p.D,  p.B,  p.Zx, p.Zy, p.Zy, p.Zy};
  for (int i = 0; i < 16; ++i) results[i]->setNumber(model::roundHalfEven(values[i], 2));
  command3.setEnabled(false);
}

void Form46::chooseRow() {
  Check2.setEnabled(true);
  const int last = GRID.cols() - 1;
  auto cell = [this](int c) {
    GRID.setCol(c);
    return GRID.text();
  };
  if (app().form45().Text1.text() == "7") {
    model::TextBox* box[] = {&Text13, &Text14, &Text15, &Text16, &Text17, &Text43};
    for (int c = 0; c <= 5 && c <= last; ++c) box[c]->setText(cell(c));
  } else if (Check1.value() == 0) {
    model::TextBox* vertical[] = {&Text5,  &Text6,  &Text7,  &Text8,  &Text9,  &Text10, &Text11,
                                  &Text12, &Text37, &Text38, &Text39, &Text51, &Text53};
    for (int c = 0; c <= 12 && c <= last; ++c) vertical[c]->setText(cell(c));
    const auto row = static_cast<std::size_t>(std::max(GRID.row(), 0));
    channel_.reset();
    if (row < rowCentroids_.size() && rowCentroids_[row])
      channel_.emplace(Text37.number(), *rowCentroids_[row]);
  } else {
    model::TextBox* horizontal[] = {&Text23, &Text24, &Text25, &Text26, &Text27, &Text28,
                                    &Text29, &Text30, &Text40, &Text41, &Text42};
    for (int c = 0; c <= 10 && c <= last; ++c) horizontal[c]->setText(cell(c));
    // Both halves of the lying profile count; a cell that holds no number is left blank for
    // the check to report rather than stopping here.
    model::TextBox* doubled[] = {&Text48, &Text52};
    for (int c = 11; c <= 12 && c <= last; ++c) {
      auto x = model::strictNumber(cell(c));
      doubled[c - 11]->setText(x ? model::str(2 * *x) : "");
    }
  }
  Check7.setValue(0);
}

void Form46::setUserData() {
  const bool on = Check7.value() == 1;
  const model::Color back = on ? model::kYellow : model::kWindowBackground;
  for (model::TextBox* t : {&Text13, &Text14, &Text15, &Text6, &Text7, &Text8, &Text9})
    t->setBackColor(back);
  for (model::TextBox* t : {&Text16, &Text17, &Text43}) t->setEnabled(!on);
  Frame8.setEnabled(on);
  Frame10.setEnabled(on);
  for (model::TextBox* t :
       {&Text5, &Text10, &Text11, &Text12, &Text37, &Text38, &Text39, &Text51, &Text53})
    t->setEnabled(!on);
}

void Form46::switchProfile() {
  const int code = static_cast<int>(model::val(app().form45().Text1.text()));
  const bool lying = Check1.value() == 1;
  Frame10.setVisible(lying);
  Frame8.setVisible(!lying);
  if (code == 4 || code == 5) return;
  Form45& picker = app().form45();
  picker.Command2.setEnabled(lying);   // INP
  picker.Command1.setEnabled(lying);   // IPE
  picker.Command3.setEnabled(lying);   // IPB
  picker.Command4.setEnabled(!lying);  // UNP
  picker.Command5.setEnabled(false);   // BOX
  picker.Command7.setEnabled(false);   // I+U
  picker.showModal();
}

void Form46::joinProfiles() {
  if (Check2.value() == 0) {
    Text18.setEnabled(true);
    return;
  }
  touchingSpacing();
  Text18.setEnabled(false);
}

void Form46::touchingSpacing() {
  const int code = static_cast<int>(model::val(app().form45().Text1.text()));
  const double b = Text7.number();
  switch (code) {
    case 2:
      Text18.setText(Text7.text());
      break;
    case 3:
    case 9:
      Text18.setNumber(2 * b);
      break;
    case 6:
      Text18.setNumber(Text25.number() + 2 * b);
      break;
    case 8:
      Text18.setText("0");
      break;
    default:
      break;
  }
}

void Form46::pickTarget() {
  Label95.setVisible(false);
  Text54.setVisible(false);
  // A ticked box runs its own click as it is cleared.
  Form48& picker = app().form48();
  std::vector<model::Application::Handed> cleared;
  for (model::CheckBox* box : {&picker.Check1, &picker.Check2, &picker.Check3, &picker.Check4})
    cleared.push_back(fixed(*box, "0"));
  app().handOver(*this, picker, std::move(cleared), model::Application::AtClose::Keep);
  if (Check6.value() == 1)
    picker.show();
  else
    Label61.setVisible(false);
}

namespace {

constexpr const char* kChooseVersion = "Please choose a CSI 2000 version !";
constexpr const char* kCalculateFirst = "Please calculate the section before saving it !";

// The program whose box is ticked, in the order the targets are tried; none when "CSI2000" is
// ticked and no version was picked.
std::optional<sections::ExportTarget> exportTarget(Form46& f) {
  if (f.Check6.value() == 0) return sections::ExportTarget::Sap90;
  Form48& picker = f.app().form48();
  if (picker.Check3.value() == 1) return sections::ExportTarget::ProperFile;
  if (picker.Check4.value() == 1) return sections::ExportTarget::Etabs9;
  if (picker.Check1.value() == 1) return sections::ExportTarget::Etabs16;
  if (picker.Check2.value() == 1) return sections::ExportTarget::Sap2000;
  return std::nullopt;
}

}  // namespace

// Refuses before the save dialog whatever would give the analysis program a section it cannot
// read: no program, no label, no version, no computed properties.
void Form46::save_out() {
  Program& p = app();
  const bool csi = Check6.value() == 1, sap90 = Check5.value() == 1;
  if (!csi && !sap90) return p.msgBox(" Please choose CSI2000 Softwares !", "Notice ");
  if (csi && sap90) return p.msgBox(" PPlease choose CSI2000 Softwares !", "Notice ");
  if (sections::trimmed(Text47.text()).empty())
    return p.msgBox("Please input name2 for section label  !", "Notice");
  const std::optional<sections::ExportTarget> target = exportTarget(*this);
  if (!target) return p.msgBox(kChooseVersion, "Notice");
  const sections::SectionRecord section{.name = Text44.text(),
                                        .label = Text47.text(),
                                        .material = Text54.text(),
                                        .A = Text19.text(),
                                        .Ix = Text22.text(),
                                        .Iy = Text20.text(),
                                        .Sx = Text21.text(),
                                        .Sy = Text33.text(),
                                        .rx = Text31.text(),
                                        .ry = Text32.text(),
                                        .Asx = Text36.text(),
                                        .Asy = Text34.text(),
                                        .J = Text35.text(),
                                        .D = Text45.text(),
                                        .B = Text46.text(),
                                        .Zx = Text49.text(),
                                        .Zy = Text50.text()};
  for (const std::string* v :
       {&section.A, &section.Ix, &section.Iy, &section.Sx, &section.Sy, &section.rx, &section.ry,
        &section.Asx, &section.Asy, &section.J, &section.D, &section.B, &section.Zx, &section.Zy})
    if (sections::trimmed(*v).empty()) return p.msgBox(kCalculateFirst, "Notice");

  model::Platform& platform = p.platform();
  const std::optional<std::string> chosen =
      platform.saveDialog({.filter = "Text (*.txt)|*.txt|All files (*.*)|*.*",
                           .defaultName = saveName_,
                           .confirmOverwrite = false});
  if (chosen) saveName_ = *chosen;
  std::string path = chosen ? sections::exportFileName(*chosen, *target) : "";
  std::error_code ec;
  if (!path.empty()) path = std::filesystem::absolute(path, ec).string();
  // The section database is opened by a relative name: back to the start-up directory, also
  // when the file below cannot be written.
  if (!p.startupDirectory.empty()) platform.setCurrentDirectory(p.startupDirectory);
  if (path.empty()) return;
  model::TextFile file(path, model::FileMode::Append);
  for (const std::string& line : sections::exportBlock(*target, section, Check8.value() == 1))
    file.printLine(line);
  file.close();  // a file that cannot be written stops here with a message naming it
}

void Form46::zoom() {
  if (Picture9.visible()) {
    Picture20.clear();
    const double w = Picture9.width(), h = Picture9.height();
    Picture20.paintFrom(Picture9, Picture20.width() / 2.0 - w / 3, Picture20.height() / 2.0 - h / 3,
                        w * 2 / 3, h * 2 / 3);
    Picture9.setVisible(false);
  } else {
    Picture20.clear();
    Picture9.setVisible(true);
  }
}

void Form46::exitBuilder() {
  Check3.setVisible(false);
  Frame8.setVisible(true);
  hide();
  app().form47().show();
  Picture9.clear();
  Picture20.clear();
}

}  // namespace drenmak
