#include "beam_connections/wufw_wizard.h"

#include <initializer_list>
#include <optional>
#include <utility>

#include "app/connection_menu.h"
#include "app/sketch.h"
#include "beam_connections/continuity_plate.h"
#include "beam_connections/flange_cover_plate.h"
#include "beam_connections/handed_texts.h"
#include "beam_connections/splice_weld.h"
#include "beam_connections/wufw_calc.h"
#include "bolts/web_splice.h"
#include "shared/bolt_check_chooser.h"
#include "shared/capacity_moment.h"

namespace drenmak {

namespace {

constexpr model::Color kSteel = model::kLightGrey;

// The column, the stub welded to it and the spliced beam, with the flange splice plates and the
// web plate over the joint. The sketch keeps the proportions of the picture box; the drawing
// takes its upper part, above the two results.
Sketch connection() {
  Sketch s(300, 590);
  auto y = [](double v) { return 20 + 1.6 * v; };
  s.fill(20, y(0), 28, y(200), kSteel);  // column flanges
  s.fill(56, y(0), 64, y(200), kSteel);
  s.box(28, y(0), 56, y(200));
  s.fill(64, y(50), 290, y(56), kSteel);  // beam flanges
  s.fill(64, y(104), 290, y(110), kSteel);
  s.line(170, y(50), 170, y(110), model::kRed);  // the splice joint
  s.box(130, y(44), 210, y(50));                 // flange splice plates
  s.box(130, y(110), 210, y(116));
  s.box(150, y(62), 190, y(98));  // web plate
  for (double x : {140.0, 155.0, 185.0, 200.0}) {
    s.circle(x, y(47), 1.5);
    s.circle(x, y(113), 1.5);
  }
  s.line(64, y(30), 170, y(30));  // the distance of the joint from the column face
  s.line(64, y(26), 64, y(34));
  s.line(170, y(26), 170, y(34));
  s.line(130, y(130), 210, y(130));  // the splice plate length
  s.line(130, y(126), 130, y(134));
  s.line(210, y(126), 210, y(134));
  s.text(110, y(18), "e", 9);
  s.text(165, y(134), "L", 9);
  return s;
}

// The rows of the splice weld that the flange mode hides (the web moment) or disables (the polar
// moment and the stresses it gives).
std::vector<model::Control*> flangeModeOnly(Form74& weld) {
  return {&weld.Label12,    &weld.Label13,    &weld.Text14,     &weld.Label10,    &weld.Label2[8],
          &weld.Label2[10], &weld.Label2[11], &weld.Label2[12], &weld.Label2[13], &weld.Label3[5],
          &weld.Text11,     &weld.Text15,     &weld.Text16};
}

// Holds the text of a hidden field as a number only once a dialog has written one there: the
// design texts name the field.
std::optional<double> held(model::TextBox& t) { return model::strictNumber(t.text()); }

}  // namespace

Form27::Form27(Program& program)
    : Form(program, "Form27",
           {.caption = "Rigid Connection (WUF-W)",
            .width = kPictureLeft + kPictureWidth + 120,
            .height = 60 + kFrameHeight + 120}) {
  registerPicture(kPicture, connection());

  onLoad = [this] { Check1.setValue(1); };
  onUnload = [this] {
    app().form28().show();
    app().form3().unload();  // the next connection starts the moment dialog afresh
  };

  Check1.onClick = [this] { Text7.setText(Check1.checked() ? "1" : "0.9"); };
  Check2.onClick = [this] { muEqualsMpClick(); };
  Check3.onClick = [this] { spliceClick(); };
  Command1.onClick = [this] {
    Check3.setValue(0);
    Form3& moment = app().form3();
    moment.show();
    // Ultimate mode and no span to the first hinge: the set-up then finds them in place.
    app().handOver(*this, moment, {fixed(moment.Check1, "1"), fixed(moment.Text9, "0")},
                   model::Application::AtClose::Close);
    moment.applyGravityShearSetUp(Form3::SetUp::Wufw);
  };
  Command2.onClick = [this] { calTw(); };
  Command3.onClick = [this] { calTu(); };
  Text8.onChange = [this] { tuChanged(); };
  Command4.onClick = [this] { webBolts(); };
  Command5.onClick = [this] { flangeBolts(); };
  Command9.onClick = [this] { webWeld(); };
  Command10.onClick = [this] { flangeWeld(); };
  Command7.onClick = [this] { coverPlate(); };
  Command6.onClick = [this] { contPlate(); };
  calculation({.button = &Command2,
               .results = {&Text3, &Text26},
               .positive = {&Text2, &Text4},
               .inputs = {&Text1, &Text16, &Text2, &Text4, &Text20}});
  // Tu may also be typed; the flange steps wait for it. A typed Tu stays as the user wrote it.
  model::Calculation tu{.button = &Command3,
                        .results = {&Text8},
                        .states = {&Command6, &Command5, &Command10},
                        .positive = {&Text2, &Text4},
                        .inputs = {&Text6, &Text5, &Text4, &Text2, &Text7}};
  for (model::Control* c : tu.inputs)
    tu.readOnlyWhile.push_back({c, [this] { return tuWorkedOut(); }});
  calculation(std::move(tu));

  // The designs other dialogs hand back go with the forces and the beam they were made for.
  handedBack({.sources = {&Text8, &Text2},
              .results = {&Text12, &Text13, &Text14, &Text21, &Text24, &Text25},
              .states = {&Command7}});
  handedBack({.sources = {&Text1, &Text28}, .results = {&Text9, &Text10, &Text11}});
  handedBack(
      {.sources = {&Text8, &Text21, &Text18, &Text12, &Text13, &Text17, &Text4, &Text29, &Text2},
       .results = {&Text22}});
  handedBack(
      {.sources = {&Text16, &Text31, &Text2, &Text17, &Text4, &Text18}, .results = {&Text19}});
}

model::Props Form27::stepAt(int row, const char* text) {
  return model::Props{.caption = text, .rightToLeft = true, .bold = true}
      .at(120, rowLabelTop(row), kFrameWidth - 240, 255)
      .inside(Frame1);
}

model::Props Form27::captionAt(int row, const char* text) {
  return model::Props{.caption = text, .alignment = 1}
      .at(kCaptionLeft, rowLabelTop(row), kCaptionWidth, 255)
      .inside(Frame1);
}

model::Props Form27::fieldAt(int row, const char* text) {
  return model::Props{.text = text}.at(kFieldLeft, rowTop(row), kFieldWidth, 315).inside(Frame1);
}

model::Props Form27::resultAt(int row) { return fieldAt(row, "").withBack(model::kGrey); }

model::Props Form27::unitAt(int row, const char* text) {
  return model::Props{.caption = text}
      .at(kUnitLeft, rowLabelTop(row), kUnitWidth, 255)
      .inside(Frame1);
}

model::Props Form27::noteAt(int row, const char* text) {
  return model::Props{.caption = text, .rightToLeft = true}
      .at(kNoteLeft, rowLabelTop(row), kNoteWidth, 255)
      .inside(Frame1);
}

model::Props Form27::buttonAt(int row, const char* text) {
  return model::Props{.caption = text}
      .at(kButtonLeft, rowTop(row) - 30, kButtonWidth, 375)
      .inside(Frame1);
}

model::Props Form27::hiddenField(const char* text) {
  return model::Props{.text = text}.hidden().at(0, 0, 600, 315);
}

model::Props Form27::inPicture(int top, int width, const char* text) {
  return model::Props{.text = text, .visible = false}.at(120, top, width, 315).inside(Picture1);
}

bool Form27::flangeBoltStep() { return wufw::flangeStep(Text15.number()); }

std::optional<Form27::BoltRow> Form27::rowFor(const model::Dialog& check) const {
  return boltRowOf<BoltRow>(app().stepFor(*this, check));
}

std::string Form27::flangeWidthText() {
  const std::string bf = Text18.text();
  return model::strictNumber(bf) ? bf : std::string();
}

std::string Form27::flangeThicknessText() {
  const std::optional<double> tf = held(Text17);
  return tf ? model::str(*tf) : std::string();
}

// The design texts of a bolt row: its captions M=, N=, Bolt= and the notes beside them.
void Form27::boltRowCaptions(BoltRow row) {
  const bool web = row == BoltRow::Web;
  const int i = web ? 0 : 1;
  Label13[i].setCaption("M=");
  Label1[web ? 4 : 5].setCaption(web ? "شماره پيچ اتصال جان" : "شماره پيچ اتصال بال");
  Label14[i].setCaption("N=");
  Label1[web ? 2 : 6].setCaption(web ? "تعداد پيچ هر طرف اتصال جان" : "تعداد پيچ هر طرف اتصال بال");
  Label15[i].setCaption("Bolt=");
  Label1[web ? 3 : 7].setCaption(web ? "نوع پيچ اتصال جان" : "نوع پيچ اتصال بال");
}

// A box is shown with its caption once it holds a value, so that no empty, uncaptioned box
// stands under the drawing; a later value of 0 leaves it shown.
bool Form27::takeBolts(model::Dialog& from, BoltRow row, const BoltDesign& design) {
  const bool web = row == BoltRow::Web;
  std::vector<std::pair<model::TextBox*, std::optional<std::string>>> texts{
      {web ? &Text10 : &Text13, design.count},
      {web ? &Text9 : &Text12, design.diameter},
      {web ? &Text11 : &Text14, design.grade}};
  if (!web) {
    const auto [distance, plate] = design.splice.value_or(std::pair{0.0, 0.0});
    texts.push_back({&Text21, design.planes});
    texts.push_back({&Text24, design.splice ? model::str(distance) : std::string()});
    texts.push_back({&Text25, design.splice ? model::str(plate) : std::string()});
  }
  if (!app().handBack(from, *this, handedTexts(std::move(texts)),
                      web ? kWebBoltStep : kFlangeBoltStep))
    return false;
  boltRowCaptions(row);
  if (web) return true;
  Command7.setEnabled(true);
  for (auto [box, caption] : {std::pair{&Text24, &Label16}, std::pair{&Text25, &Label17}}) {
    if (!design.splice) {
      box->setVisible(false);
      caption->setVisible(false);
    } else if (box->number() != 0) {
      box->setVisible(true);
      caption->setVisible(true);
    }
  }
  return true;
}

// The splice takes the minimum splice shear, the column face the capacity-design shear. Before
// the moment dialog has written them there is no shear to take, and Vu stays as it is.
void Form27::spliceClick() {
  const bool splice = Check3.checked();
  Command2.setEnabled(!splice);
  if (const std::optional<double> Vu = held(splice ? Text32 : Text27)) Text1.setNumber(*Vu);
  Command4.setEnabled(splice);
  Command9.setEnabled(splice);
  Text16.setEnabled(!splice);
}

// Mp or Mpr, once the moment dialog has written them; the flange force no longer matches.
void Form27::muEqualsMpClick() {
  if (const std::optional<double> Mu = held(Check2.checked() ? Text30 : Text31))
    Text6.setNumber(*Mu);
  Text8.setText("");
}

void Form27::calTw() {
  const std::optional<double> tw = wufw::requiredWebThickness(
      Text1.number(), Text16.number(), Text2.number(), Text4.number(), Text20.number());
  if (!tw) {
    app().msgBox(kInputErrorText);
    return;
  }
  Text26.setRounded(*tw, 2);
  Text3.setRounded(*tw, 2);
}

void Form27::calTu() {
  const std::optional<wufw::FlangeForce> f = wufw::flangeForce(
      Text6.number(), Text5.number(), Text4.number(), Text2.number(), Text7.number());
  if (!f) {
    app().msgBox(kInputErrorText);
    return;
  }
  Command6.setEnabled(true);
  workingTu_ = true;
  Text8.setRounded(f->Tu, 2);
  workingTu_ = false;
  Text6.setRounded(f->M, 2);
  Command5.setEnabled(true);
  Command10.setEnabled(true);
}

// Only "Cal  Tu" and the user write a force here; the others clear it.
void Form27::tuChanged() {
  const std::string Tu = Text8.text();
  tuTyped_ = !workingTu_ && !loading() && Tu.find_first_not_of(' ') != std::string::npos;
  // A cleared force has nothing to hand on.
  if (!tuTyped_ && !workingTu_ && Text8.number() == 0) {
    Command5.setEnabled(false);
    Command10.setEnabled(false);
  }
  if (Text8.number() <= 0) return;
  Command5.setEnabled(true);
  Command10.setEnabled(true);
}

bool Form27::tuWorkedOut() { return !tuTyped_; }

// The web splice bolt group hands its bolts back when it closes. It follows the shear and the
// web moment while it stays open, and closes with this wizard.
void Form27::webBolts() {
  Text15.setText("1");
  Form44& group = app().form44();
  group.show();
  app().handOver(
      *this, group,
      {handedNumber(group.Text7, [this] { return Text1.number(); }),
       handedNumber(group.Text1, [this] { return Text28.number(); }), fixed(group.Text8, "2")},
      model::Application::AtClose::Close);
  app().openFor(*this, group, kWebBoltStep);
}

// The chosen bolt check hands the flange bolts back when it closes.
void Form27::flangeBolts() {
  Text15.setText("2");
  Form18& chooser = app().form18();
  chooser.show();
  chooser.Option2.setEnabled(false);
}

void Form27::webWeld() {
  app().form74().show();
  webWeldToForm74();
}

// A welded flange splice has no bolted cover plate.
void Form27::flangeWeld() {
  app().form74().show();
  flangeWeldToForm74();
  Command7.setEnabled(false);
}

// The weld follows its force and plate size while it stays open, and closes with this wizard. A
// size that cannot be worked out leaves the field as it stands; the size only starts the weld's
// design.
void Form27::weldFollows(std::vector<model::Application::Handed> values) {
  app().handOver(*this, app().form74(), std::move(values), model::Application::AtClose::Close);
}

// With no shear plane there is no force per plate, and the dialog is not opened.
void Form27::coverPlate() {
  const std::optional<double> perPlate = wufw::coverPlateForce(Text8.number(), Text21.number());
  if (!perPlate) {
    app().msgBox(kInputErrorText);
    return;
  }
  app().form33().show();
  handCoverPlate(false);
}

// The plate follows the flange force, the flange and the bolts while it stays open, and closes
// with this wizard. Its force follows its own double-plate box, not the shear planes, which a
// new Tu puts back to their default with the rest of the bolt row. Its width only starts the
// plate's design. Its bolt diameter goes in last: its change handler lays out the holes from it.
void Form27::handCoverPlate(bool clicked) {
  Form33& plate = app().form33();
  app().handOver(*this, plate,
                 {handedNumber(plate.Text7,
                               [this, &plate, clicked] {
                                 const double Tu =
                                     Text8.number() / (plate.Check1.checked() ? 2 : 1);
                                 return clicked ? Tu : model::roundHalfEven(Tu, 2);
                               }),
                  starting(handedNumber(plate.Text1, [this] { return Text18.number(); })),
                  handedNumber(plate.Text18, [this] { return Text18.number(); }),
                  handedNumber(plate.Text3, [this] { return Text12.number(); }),
                  readHere(Text2),
                  readHere(Text4),
                  readHere(Text29),
                  {&plate.Text9, [this] { return flangeThicknessText(); }},
                  readHere(Text13)},
                 model::Application::AtClose::Close);
}

// A depth of 0 gives no flange force and opens nothing.
void Form27::contPlate() {
  if (!wufw::continuityForces(Text16.number(), Text31.number(), Text2.number())) {
    app().msgBox(kInputErrorText);
    return;
  }
  Form10& plate = app().form10();
  // Loaded hidden earlier (the moment dialog's load looks at it), it read this wizard before
  // step 1: it starts afresh.
  if (plate.isLoaded() && !plate.isShown()) plate.unload();
  plate.show();
  plate.Check2.setEnabled(false);
  // It follows the forces and the beam while it stays open, and closes with this wizard, in
  // ultimate mode. The depth goes first: its moment's change handler works the force out with
  // it.
  // The moment is not worked from the depth: only the force reads it.
  app().handOver(*this, plate,
                 {handedNumber(plate.Text21, [this] { return Text2.number(); }),
                  handedNumber(plate.Text9,
                               [this] {
                                 return model::roundHalfEven(
                                     wufw::continuityMoment(Text16.number(), Text31.number()), 2);
                               }),
                  {&plate.Text10,
                   [this] {
                     const std::optional<wufw::PlateForces> f =
                         wufw::continuityForces(Text16.number(), Text31.number(), Text2.number());
                     return f ? model::str(model::roundHalfEven(f->T, 2)) : std::string();
                   }},
                  handedNumber(plate.Text12, [this] { return Text17.number(); }),
                  fixed(plate.Check2, "1"),
                  handedNumber(plate.Text15, [this] { return Text4.number(); }),
                  {&plate.Text29, [this] { return flangeWidthText(); }}},
                 model::Application::AtClose::Close);
  for (model::Control* row : std::initializer_list<model::Control*>{
           &plate.Text23, &plate.Text24, &plate.Text26, &plate.Label36, &plate.Label37,
           &plate.Label38, &plate.Label39, &plate.Label41, &plate.Label13[14], &plate.Label13[16],
           &plate.Label13[17], &plate.Label13[18]})
    row->setVisible(false);
}

// Web mode: the shear and the web moment share; a depth of 0 leaves the plate height as it was.
// What the flange mode hid or recaptioned comes back, so that every input the web reads shows.
void Form27::webWeldToForm74() {
  Form74& weld = app().form74();
  weld.Picture2.setVisible(false);
  for (model::Control* c : flangeModeOnly(weld)) {
    c->setVisible(c->design().visible);
    c->setEnabled(c->design().enabled);
  }
  weld.Label4.setCaption(weld.Label4.design().caption);
  weldFollows({handedNumber(weld.Text7, [this] { return Text1.number(); }),
               handedNumber(weld.Text14, [this] { return Text28.number(); }),
               fixed(weld.Text9, "0.6"), fixed(weld.Text10, "1"),
               starting({&weld.Text8,
                         [this, &weld] {
                           const double H = Text2.number();
                           return H != 0 ? model::str(H - 5) : weld.Text8.text();
                         },
                         {&Text2}})});
}

// Flange mode: the plate carries the flange force directly, so the moment and the polar moment
// rows have nothing to say.
void Form27::flangeWeldToForm74() {
  Form74& weld = app().form74();
  for (model::Control* c : flangeModeOnly(weld)) {
    if (c == &weld.Label12 || c == &weld.Label13 || c == &weld.Text14)
      c->setVisible(false);
    else
      c->setEnabled(false);
  }
  weld.Label4.setCaption("نصف طول ورق وصله");
  weldFollows({handedNumber(weld.Text7, [this] { return Text8.number(); }), fixed(weld.Text10, "2"),
               starting({&weld.Text8,
                         [this, &weld] {
                           const double bf = Text18.number();
                           return bf > 0 ? model::str(bf - 2) : weld.Text8.text();
                         },
                         {&Text18}})});
}

}  // namespace drenmak
