#include "floors/composite_beam.h"

#include "app/main_menu.h"
#include "app/sketch.h"
#include "concrete/concrete_member.h"
#include "floors/deck_formwork.h"
#include "floors/floor_vibration.h"
#include "shared/profile_picker.h"

namespace drenmak {

namespace {

constexpr int kGap = 120;
constexpr int kInWidth = 5940, kOutWidth = 5760;
constexpr int kInHeight = 7320, kOutHeight = 4080;
constexpr int kRightLeft = kGap + kInWidth + kGap;
constexpr int kPictureTop = kGap + kOutHeight + kGap;
constexpr int kPictureHeight = kInHeight - kOutHeight - kGap;
constexpr model::Color kSteel = 0x808080, kConcrete = 0xC0C0C0, kDimension = 0x800000;

// Elevation of a beam with channel connectors across the flange (left), and a stud in a flat
// slab (right).
Sketch connectorSketch() {
  Sketch s(96, 52);
  s.fill(0, 0, 96, 52, model::kWhite);
  // Slab and beam of the elevation.
  s.fill(4, 10, 58, 22, kConcrete);
  s.box(4, 10, 58, 22);
  s.fill(4, 22, 58, 24, kSteel);
  s.fill(4, 40, 58, 42, kSteel);
  s.fill(4, 24, 58, 40, 0xE0E0E0);
  s.box(4, 22, 58, 42);
  for (double x : {12.0, 24.0, 36.0, 48.0}) {
    // A channel standing on the flange: web, two flanges.
    s.fill(x, 14, x + 1, 22, model::kBlack);
    s.line(x, 14, x + 3, 14);
    s.line(x, 22, x + 3, 22);
  }
  s.dimension(4, 47, 58, 47, 1, kDimension);
  s.text(30, 47.5, "L", 8, kDimension);
  s.dimension(2, 10, 2, 22, 1, kDimension);
  s.text(0, 13, "h", 8, kDimension);
  s.dimension(15, 14, 15, 22, 0.8, kDimension);
  s.text(15.8, 16, "U", 8, kDimension);
  s.dimension(24, 6, 36, 6, 0.8, kDimension);
  s.text(28, 1.5, "s", 8, kDimension);
  s.text(37, 25, "Lc across the flange", 7, kDimension);
  // A stud in a flat slab.
  s.fill(66, 10, 92, 22, kConcrete);
  s.box(66, 10, 92, 22);
  s.fill(72, 22, 86, 24, kSteel);
  s.fill(78.5, 24, 79.5, 40, kSteel);
  s.fill(72, 40, 86, 42, kSteel);
  s.fill(78.6, 14.5, 79.4, 22, model::kBlack);
  s.fill(77.6, 13.5, 80.4, 14.5, model::kBlack);
  s.dimension(64, 10, 64, 22, 1, kDimension);
  s.text(62, 13, "h", 8, kDimension);
  s.dimension(83, 13.5, 83, 22, 0.8, kDimension);
  s.text(84, 15.5, "hs", 8, kDimension);
  return s;
}

// Studs through a deck whose ribs run across the beam, with the least dimensions of the deck.
Sketch deckSketch() {
  Sketch s(96, 52);
  s.fill(0, 0, 96, 52, model::kWhite);
  s.fill(4, 8, 70, 16, kConcrete);
  const double pitch = 22;
  for (int i = 0; i < 3; ++i) {
    const double x = 4 + i * pitch;
    // A rib: concrete between the sloping webs of the sheet.
    s.fill(x + 5, 16, x + 17, 24, kConcrete);
    s.line(x, 16, x + 4, 16, kSteel);
    s.line(x + 4, 16, x + 5, 24, kSteel);
    s.line(x + 5, 24, x + 17, 24, kSteel);
    s.line(x + 17, 24, x + 18, 16, kSteel);
    s.line(x + 18, 16, x + 22, 16, kSteel);
    s.fill(x + 10.6, 12, x + 11.4, 24, model::kBlack);
    s.fill(x + 9.6, 11, x + 12.4, 12, model::kBlack);
  }
  s.box(4, 8, 70, 24);
  s.fill(4, 24, 70, 26, kSteel);
  s.fill(36.5, 26, 37.5, 42, kSteel);
  s.fill(28, 42, 46, 44, kSteel);
  s.dimension(2, 8, 2, 16, 1, kDimension);
  s.text(0, 10, "h", 8, kDimension);
  s.dimension(2, 16, 2, 24, 1, kDimension);
  s.text(0, 18, "hr", 8, kDimension);
  s.dimension(20, 11, 20, 24, 0.8, kDimension);
  s.text(20.8, 12, "Hs", 8, kDimension);
  s.dimension(9, 28, 21, 28, 0.8, kDimension);
  s.text(13, 28.5, "wr", 8, kDimension);
  s.dimension(4, 4, 70, 4, 1, kDimension);
  s.text(34, -0.5, "beff", 8, kDimension);
  s.dimension(50, 26, 50, 44, 1, kDimension);
  s.text(51, 33, "hb", 8, kDimension);
  s.dimension(28, 47, 46, 47, 1, kDimension);
  s.text(36, 47.5, "b", 8, kDimension);
  s.text(73, 8, "hr <= 7.5 cm", 7);
  s.text(73, 14, "h >= 5 cm", 7);
  s.text(73, 20, "d <= 2 cm", 7);
  s.text(73, 26, "wr >= 5 cm", 7);
  s.text(73, 32, "Hs >= hr + 3.8", 7);
  return s;
}

// A value of the picked beam, or none before a beam is picked.
std::string picked(model::TextBox& field) {
  return field.number() != 0 ? model::str(field.number()) : std::string();
}

}  // namespace

model::Props Form22::inputsFrame() {
  return model::Props{.caption = "Inputs"}.at(kGap, kGap, kInWidth, kInHeight);
}

model::Props Form22::outputsFrame() {
  return model::Props{.caption = "Outputs"}.at(kRightLeft, kGap, kOutWidth, kOutHeight);
}

model::Props Form22::in(int row, const char* text) { return kIn.field(row, text).inside(Frame1); }

model::Props Form22::note(int row, const char* text) {
  return kIn.note(row, text, true).inside(Frame1);
}

model::Props Form22::button(int row, const char* caption) {
  return model::Props{.caption = caption}
      .at(kIn.unitLeft(), kIn.top(row) - 15, kIn.unitWidth - 60, 345)
      .inside(Frame1);
}

model::Props Form22::box(int place, const char* caption) {
  model::Props p = kIn.box(17, caption, kIn.margin + place * 2760);
  p.width = 2640;
  return p.inside(Frame1);
}

model::Props Form22::wide(int place, const char* caption) {
  return model::Props{.caption = caption}
      .at(kIn.margin + place * 2760, kIn.top(18) - 30, 2640, kIn.buttonHeight)
      .inside(Frame1);
}

model::Props Form22::out(int row) {
  return kOut.field(row, "").withBack(model::kGrey).inside(Frame2);
}

model::Props Form22::messageLine() {
  return model::Props{.caption = "", .fore = model::kGreen, .alignment = 2}
      .at(kOut.margin, kOut.labelTop(7), kOutWidth - 2 * kOut.margin, kOut.labelHeight)
      .inside(Frame2);
}

// "Note: for long-term deflection and vibration see [Floor Vibration]!", read right to left
// over two lines, the button in the second.
Form22::Labels Form22::floorVibrationNote() {
  const int width = kOutWidth - 2 * kOut.margin;
  return {{1, model::Props{.caption = "توجه: براي کنترل خيز و ارتعاش بلند مدت به قسمت ",
                           .fore = model::kRed,
                           .rightToLeft = true}
                  .at(kOut.margin, kOut.labelTop(8), width, kOut.labelHeight)
                  .inside(Frame2)},
          {2, model::Props{.caption = "!مراجعه کنيد", .fore = model::kRed, .rightToLeft = true}
                  .at(kOut.margin, kOut.labelTop(9), width - 1800, kOut.labelHeight)
                  .inside(Frame2)}};
}

model::Props Form22::floorVibrationButton() {
  return model::Props{.caption = "Floor Vibration"}
      .at(kOutWidth - kOut.margin - 1680, kOut.top(9) - 30, 1680, kIn.buttonHeight)
      .inside(Frame2);
}

model::Props Form22::picture() {
  return model::Props{.back = model::kWhite, .picture = kPicture}.at(kRightLeft, kPictureTop,
                                                                     kOutWidth, kPictureHeight);
}

model::Props Form22::deckPicture() {
  return model::Props{.back = model::kWhite, .picture = kDeckPicture}
      .at(0, 0, kOutWidth - 60, kPictureHeight - 60)
      .inside(Picture1);
}

model::Props Form22::hiddenBox() {
  return model::Props{.caption = "Check1", .visible = false}.at(kGap, kGap, 900, 255);
}

model::Props Form22::hidden(int place, const char* text) {
  return model::Props{.text = text, .visible = false}.at(kGap + place * 960, kGap, 900, 285);
}

Form22::Labels Form22::inputCaptions() {
  const std::pair<int, const char*> captions[] = {
      {0, "Fy(kgf/cm2)="}, {1, "Ec(kgf/cm2)="}, {2, "As(cm2)="},       {3, "hb(cm)="},
      {9, "L(cm)="},       {10, "SD(kg/m2)="},  {11, "LL(kg/m2)="},    {12, "S1(cm)="},
      {13, "beff(cm)="},   {14, "h(cm)="},      {15, "f'c(kgf/cm2)="}, {16, "DL(kg/m2)="}};
  Labels labels;
  for (const auto& [row, caption] : captions)
    labels.push_back({row, kIn.caption(row, caption).inside(Frame1)});
  return labels;
}

Form22::Labels Form22::inputNotes() {
  const std::pair<int, const char*> notes[] = {{0, "مقاومت فولاد تير"},  {1, "مدول الاستيسيته بتن"},
                                               {2, "سطح مقطع تير"},      {3, "ارتفاع تير"},
                                               {9, "طول تير"},           {10, "بار مرده کف سازي"},
                                               {11, "بار زنده"},         {12, "فاصله تيرها"},
                                               {13, "عرض موثر"},         {14, "ارتفاع  دال رويين "},
                                               {15, "مقاومت فشاري بتن"}, {16, "کل بار مرده"}};
  Labels labels;
  for (const auto& [row, text] : notes) labels.push_back({row, note(row, text)});
  return labels;
}

Form22::Labels Form22::outputCaptions() {
  const char* captions[] = {
      "Vhu(kg)=", "Qn(kg)=", "2(Vhu/Qn)=N=", "Smax(cm)=", "yp=", "Mu(ton.m)=", "Mr(ton.m)="};
  Labels labels;
  for (int row = 0; row < 7; ++row)
    labels.push_back({row, kOut.caption(row, captions[row]).inside(Frame2)});
  return labels;
}

Form22::Labels Form22::outputNotes() {
  const char* notes[] = {
      "برش حداقل",           "مقاومت برشي برشگير",     "تعداد کل برشگير بر روي تير",
      "حداکثر فواصل",        "فاصله تار خنثي از بالا", "لنگر نهايي موجود",
      "لنگر مقاوم تير مختاط"};
  Labels labels;
  for (int row = 0; row < 7; ++row)
    labels.push_back({row, kOut.note(row, notes[row], true).inside(Frame2)});
  return labels;
}

Form22::Form22(Program& program)
    : Form(program, "Form22",
           {.caption = "Deck Design (LRFD)",
            .width = kRightLeft + kOutWidth + kGap,
            .height = kGap + kInHeight + kGap}) {
  registerPicture(kPicture, connectorSketch());
  registerPicture(kDeckPicture, deckSketch());
  onLoad = [this] { load(); };
  onUnload = [this] { closing(); };
  Check2.onClick = [this] { deckClicked(); };
  Check3.onClick = [this] { studClicked(); };
  Command1.onClick = [this] { calculate(); };
  Command2.onClick = [this] { pickBeam(); };
  Command3.onClick = [this] { pickChannel(); };
  Command4.onClick = [this] { openFloorVibration(); };
  Command5.onClick = [this] { openConcreteModulus(); };
  Command6.onClick = [this] { openDeck(); };
  for (model::TextBox* t : {&Text1, &Text8, &Text11}) t->onChange = [this] { updateDeadLoad(); };
  Text2.onChange = [this] { updateStudHeight(); };
  for (model::TextBox* t : {&Text7, &Text15}) t->onChange = [this] { updateEffectiveWidth(); };

  const std::vector<model::Control*> results{&Text35, &Text36, &Text33, &Text23,
                                             &Text20, &Text18, &Text19, &Label23};
  calculation({.button = &Command1,
               .results = results,
               .positive = {&Text5[0], &Text10, &Text12, &Text8, &Text13, &Text9, &Text1, &Text2,
                            &Text3, &Text4, &Text15, &Text7},
               // The hidden box only says which profile request is pending; the stud box, the
               // channel length kept for the picked beam and the deck's span are not read.
               .unread = {&Check1, &Check3, &Text21, &Text22},
               // A beam too large for the method is marked on its area.
               .verdicts = {&Text10}});
}

// Every opening starts in channel mode.
void Form22::load() {
  Picture2.setVisible(false);
  for (model::Label* l :
       {&Label24, &Label25, &Label26, &Label27, &Label28, &Label29, &Label30, &Label31})
    l->setVisible(false);
}

// ---- the three connector modes

void Form22::deckClicked() {
  if (Check2.value() == 1)
    deckOn();
  else if (Check2.value() == 0)
    deckOff();
}

void Form22::studClicked() {
  if (Check3.value() == 1)
    studOn();
  else if (Check3.value() == 0)
    studOff();
}

void Form22::deckOn() {
  Command6.setEnabled(true);
  if (Check3.value() == 0) Check3.setValue(1);
  Check3.setEnabled(false);
  for (model::Control* c :
       std::initializer_list<model::Control*>{&Text3, &Text1, &Text24, &Label33, &Label34})
    c->setEnabled(true);
  Text18.setText("");
  Text15.setText("200");
  clearOutputs();
  Text1.setText("7.5");
  Text2.setText("2");
  Text3.setText("1");
  Text4.setText("4500");
  Text8.setText("6");
  Picture2.setVisible(true);
  showChannelCaptions(false);
  Label24.setCaption("ارتفاع کنگره");
  Label25.setCaption("hr(cm)=");
}

void Form22::deckOff() {
  for (model::Control* c :
       std::initializer_list<model::Control*>{&Command6, &Text24, &Label33, &Label34})
    c->setEnabled(false);
  if (Check3.value() == 1) Check3.setValue(0);
  Check3.setEnabled(true);
  Text18.setText("");
  Text15.setText("100");
  clearOutputs();
  Picture2.setVisible(false);
  showChannelCaptions(true);
  Text1.setText("");
  Text2.setText("");
  Text3.setText("");
  restoreChannelLength();
  Text8.setText("8");
}

// Outside deck mode the change of the diameter makes the stud height 4 x 1.9.
void Form22::studOn() {
  Text3.setText("1");
  clearOutputs();
  Text1.setText("8");
  Text1.setEnabled(false);
  Text2.setText("1.9");
  Text3.setText("1");
  Text4.setText("4280");
  showChannelCaptions(false);
  Label24.setCaption("ارتفاع گلميخ");
  Label25.setCaption("hs(cm)=");
}

void Form22::studOff() {
  Text1.setEnabled(true);
  Text3.setEnabled(true);
  clearOutputs();
  showChannelCaptions(true);
  Text1.setText("");
  Text2.setText("");
  Text3.setText("");
  restoreChannelLength();
}

// The channel captions and "Stahl" for a channel, or the stud captions.
void Form22::showChannelCaptions(bool channel) {
  Command3.setVisible(channel);
  for (model::Label* l : {&Label1, &Label2[0], &Label2[1], &Label2[2], &Label3[0], &Label4[0],
                          &Label5[0], &Label6[0]})
    l->setVisible(channel);
  for (model::Label* l :
       {&Label24, &Label25, &Label26, &Label27, &Label28, &Label29, &Label30, &Label31})
    l->setVisible(!channel);
}

void Form22::clearOutputs(bool spacing) {
  for (model::TextBox* t : {&Text18, &Text19, &Text35, &Text36, &Text33, &Text20}) t->setText("");
  Text19.setBackColor(model::kGrey);
  if (spacing) {
    Text23.setText("");
    Text23.setBackColor(model::kGrey);
  }
  Label23.setCaption("");
}

// The longest channel that fits the picked beam's flange, when a beam has been picked.
void Form22::restoreChannelLength() {
  if (Text21.number() != 0)
    Text4.setNumber(Text21.number());
  else
    Text4.setText("");
}

// ---- what the change handlers keep up to date

void Form22::updateDeadLoad() {
  Text17.setNumber(
      totalDeadLoad(Text8.number(), Text1.number(), Text11.number(), Check2.value() == 1));
}

void Form22::updateStudHeight() {
  if (Check2.value() == 0 && Check3.value() == 1) Text1.setNumber(4 * Text2.number());
}

void Form22::updateEffectiveWidth() {
  Text12.setNumber(effectiveWidth(Text7.number(), Text15.number()));
}

// ---- the design

ConnectorMode Form22::mode() {
  if (Check2.value() == 1) return ConnectorMode::Deck;
  if (Check3.value() == 1) return ConnectorMode::Stud;
  return ConnectorMode::Channel;
}

CompositeInputs Form22::readInputs() {
  return {.mode = mode(),
          .Fy = Text5[0].number(),
          .As = Text10.number(),
          .beff = Text12.number(),
          .h = Text8.number(),
          .hb = Text16.number(),
          .fc = Text13.number(),
          .Ec = Text9.number(),
          .d1 = Text1.number(),
          .d2 = Text2.number(),
          .d3 = Text3.number(),
          .d4 = Text4.number(),
          .SD = Text11.number(),
          .LL = Text14.number(),
          .DL = Text17.number(),
          .S1 = Text15.number(),
          .L = Text7.number(),
          .bf = Text6.number(),
          .Rp = Text24.number()};
}

void Form22::calculate() {
  Program& p = app();
  CompositeInputs in = readInputs();
  if (!inputsGiven(in)) {
    p.msgBox(kInputErrorText);
    return;
  }
  // Without a picked beam there is no flange to check a channel against.
  if (in.mode == ConnectorMode::Channel && !(in.bf > 0)) {
    p.msgBox(kNoBeamText);
    return;
  }
  if (const std::optional<std::string> limit = connectorLimit(in)) {
    p.msgBox(*limit);
    if (in.mode != ConnectorMode::Channel) clearOutputs(false);
    return;
  }
  if (in.mode == ConnectorMode::Deck && in.Rp == 0) {
    Text24.setText("0.6");
    in.Rp = Text24.number();
  }
  const CompositeDesign d = designComposite(in);
  if (d.s > d.Smax) {
    p.msgBox(kSpacingText + model::str(model::roundHalfEven(d.s, 0)) + kSpacingUnitText);
    Text23.setBackColor(model::kYellow);
  } else {
    Text23.setBackColor(model::kGrey);
  }
  if (in.mode != ConnectorMode::Deck) writeConnectors(d);
  if (!d.fits) {
    p.msgBox(kLargeBeamText + model::str(d.v) + kLargeBeamEndText);
    Text10.setBackColor(model::kYellow);
    if (in.mode == ConnectorMode::Deck)
      clearOutputs(false);
    else
      clearFlexure();
    return;
  }
  Text10.setBackColor(model::kWindowBackground);
  if (d.neutralAxisInSlab) Label23.setCaption(kNeutralAxisText);
  writeFlexure(d);
}

// Vh, Qn, N and the spacing used: the maximum, or the actual spacing when that is smaller.
void Form22::writeConnectors(const CompositeDesign& d) {
  Text35.setRounded(d.Vh, 2);
  Text36.setRounded(d.Qn, 2);
  Text33.setNumber(d.N);
  Text23.setRounded(d.Smax > d.s ? d.s : d.Smax, 0);
}

void Form22::writeFlexure(const CompositeDesign& d) {
  Text18.setRounded(d.Mu / 1000, 2);
  Text19.setRounded(d.Mr / 100000, 2);
  writeConnectors(d);
  Text20.setRounded(d.a, 2);
  Text19.setBackColor(100 * d.Mu > d.Mr ? model::kRed : model::kLightGreen);
}

void Form22::clearFlexure() {
  Text18.setText("");
  Text19.setText("");
  Text19.setBackColor(model::kGrey);
  Label23.setCaption("");
}

// ---- hand-overs

void Form22::pickBeam() {
  Check1.setValue(1);
  requestProfile(app(), "ipe", ProfilePicture::ISection, 13, 12);
}

void Form22::pickChannel() {
  Check1.setValue(0);
  requestProfile(app(), "navdani", ProfilePicture::Channel, 12, 10);
}

// Only the modulus and the shear are wanted from the concrete calculator, which hands its Ec
// and f'c back as it closes. It stays open when this dialog closes, without its results.
void Form22::openConcreteModulus() {
  Form16& concrete = app().form16();
  concrete.show();
  app().handOver(*this, concrete, {fixed(concrete.Check3, "1")},
                 model::Application::AtClose::EmptyResults);
}

// The floor data, each value read leniently and written unrounded, followed while the floor
// vibration stays open; the rib height only for a deck. The deck box goes across either way, so
// that the floor is never left on ribs the beam no longer has. The beam's Ix and flange width
// read 0 (their hidden fields' own texts) until a beam is picked: then there are none to hand.
void Form22::openFloorVibration() {
  Form8& f = app().form8();
  f.show();
  app().handOver(
      *this, f,
      {handedNumber(f.Text6, [this] { return Text8.number(); }),
       handedNumber(f.Text7, [this] { return Text15.number(); }),
       handedNumber(f.Text8, [this] { return Text7.number() / 100; }),
       handedNumber(f.Text10, [this] { return Text10.number(); }),
       handedNumber(f.Text12, [this] { return Text16.number(); }),
       handedNumber(f.Text13, [this] { return Text13.number(); }),
       handedNumber(f.Text18, [this] { return Text14.number() + Text17.number(); }),
       {&f.Text11, [this] { return picked(Text22); }},
       {&f.Text40, [this] { return picked(Text6); }},
       {&f.Text41,
        [this, &f] { return Check2.checked() ? model::str(Text1.number()) : f.Text41.text(); }},
       {&f.Check2, [this] { return std::string(Check2.checked() ? "1" : "0"); }}},
      model::Application::AtClose::EmptyResults);
}

// The deck formwork goes with this dialog. Back to the floor vibration that stepped aside for
// its "Deck"; the main menu only when none of the calculators opened from here stays open.
void Form22::closing() {
  Program& p = app();
  p.form60().unload();
  if (backToOpener()) return;
  if (!p.form8().isShown() && !p.form16().isShown()) p.form4().show();
}

// The beam spacing is the deck's span, followed while the deck stays open; the deck closes with
// this dialog.
void Form22::openDeck() {
  Form60& deck = app().form60();
  deck.show();
  app().handOver(*this, deck, {handedNumber(deck.Text8, [this] { return Text15.number(); })},
                 model::Application::AtClose::Close);
}

}  // namespace drenmak
