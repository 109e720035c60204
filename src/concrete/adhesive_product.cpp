#include "concrete/adhesive_product.h"

#include <optional>
#include <string>

#include "app/sketch.h"
#include "concrete/adhesive_product_data.h"
#include "concrete/concrete_member.h"
#include "model/numbers.h"
#include "shared/hand_back.h"

namespace drenmak {

namespace {

constexpr int kMargin = 120;
constexpr int kFrameWidth = 2400, kFrameHeight = 780, kFramePitch = 900;
constexpr int kTauLeft = 2700, kCaptionLeft = 2880, kCaptionWidth = 600;
constexpr int kFieldLeft = 3540, kFieldWidth = 900, kUnitLeft = 4500, kUnitWidth = 780;
constexpr int kRowStep = 405, kFieldHeight = 315, kLabelHeight = 255, kLabelDrop = 45;
constexpr int kButtonTop = 2280, kButtonWidth = 1080, kButtonHeight = 375;
constexpr int kPictureLeft = 5400, kPictureWidth = 2640;
constexpr int kHeight = kMargin + 3 * kFramePitch;
constexpr int kWidth = kPictureLeft + kPictureWidth + kMargin;

int rowTop(int row) { return kMargin + row * kRowStep; }

model::Props label(int left, int row, int width, const char* caption) {
  return model::Props{.caption = caption}.at(left, rowTop(row) + kLabelDrop, width, kLabelHeight);
}

// A mortar cartridge with its mixer nozzle and the product's name.
Sketch cartridge(const char* name, model::Color body) {
  Sketch s(100, 100);
  s.fill(0, 0, 100, 100, model::kWhite);
  s.fill(18, 30, 72, 56, body);
  s.box(18, 30, 72, 56);
  s.line(45, 30, 45, 56);
  s.fill(72, 38, 80, 48, model::kLightGrey);
  s.box(72, 38, 80, 48);
  s.line(80, 41, 94, 43);
  s.line(80, 45, 94, 43);
  s.fill(8, 36, 18, 50, model::kDarkGrey);
  s.text(22, 38, "HILTI", 9, model::kWhite);
  s.text(10, 66, name, 10);
  s.text(10, 80, "post-installed rebar", 8, model::kDarkGrey);
  return s;
}

}  // namespace

model::Props Form50::frame(int row, const char* caption) {
  return model::Props{.caption = caption}.at(kMargin, kMargin + row * kFramePitch, kFrameWidth,
                                             kFrameHeight);
}

model::Props Form50::option(model::Frame& f, int row, const char* caption) {
  return model::Props{.caption = caption}
      .at(180, 240 + row * 240, kFrameWidth - 300, 240)
      .inside(f);
}

model::Props Form50::field(int row) {
  return model::Props{}.at(kFieldLeft, rowTop(row), kFieldWidth, kFieldHeight);
}

model::Props Form50::button(int place, const char* caption) {
  return model::Props{.caption = caption}.at(kCaptionLeft + place * (kButtonWidth + 120),
                                             kButtonTop, kButtonWidth, kButtonHeight);
}

model::Props Form50::picture() {
  return model::Props{.back = model::kWhite, .picture = kHy200Picture}.at(
      kPictureLeft, kMargin, kPictureWidth, kHeight - 2 * kMargin);
}

model::Props Form50::innerPicture() {
  return model::Props{.back = model::kWhite, .picture = kRe100Picture, .border = false}
      .at(0, 0, kPictureWidth - 60, kHeight - 2 * kMargin - 60)  // inside the border
      .inside(Picture1)
      .hidden();
}

Form50::Labels Form50::captions() {
  return {{0, label(kCaptionLeft, 0, kCaptionWidth, "db=")},
          {1, label(kCaptionLeft, 1, kCaptionWidth, "cr=")},
          {2, label(kCaptionLeft, 2, kCaptionWidth, "uncr=")},
          {3, label(kCaptionLeft, 3, kCaptionWidth, "Qseis=")},
          {4, label(kCaptionLeft, 4, kCaptionWidth, "Qw/d=")}};
}

Form50::Labels Form50::units() {
  return {{0, label(kUnitLeft, 0, kUnitWidth, "mm")},
          {1, label(kUnitLeft, 1, kUnitWidth, "Kgf/cm2")},
          {2, label(kUnitLeft, 2, kUnitWidth, "Kgf/cm2")}};
}

Form50::Labels Form50::taus() {
  Labels out;
  for (int row : {1, 2}) {
    model::Props p = label(kTauLeft, row, kCaptionLeft - kTauLeft, "t");
    p.font = "Symbol";
    out.emplace_back(row - 1, p);
  }
  return out;
}

Form50::Form50(Program& program)
    : Form(program, "Form50", {.caption = "Hilti", .width = kWidth, .height = kHeight}) {
  registerPicture(kHy200Picture, cartridge("Hilti HIT-HY 200", 0x0000C0));
  registerPicture(kRe100Picture, cartridge("Hilti HIT-RE 100", 0x404040));
  onLoad = [this] { load(); };
  onUnload = [this] { releaseProductBox(); };
  Command1.onClick = [this] { lookUp(); };
  Command2.onClick = [this] { handBack(); };
  Option1.onClick = [this] { chooseHy200(); };
  Option2.onClick = [this] { chooseRe100(); };
  Option3.onClick = [this] { moistureFactor(true); };
  Option4.onClick = [this] { moistureFactor(false); };
  for (model::OptionButton* o : {&Option5, &Option6})
    o->onClick = [this] {
      Text4.setText("");
      lookUp();
    };
  // The options look the data up again at once; a diameter typed waits for "Load", without the
  // data of the diameter before.
  Text1.onChange = [this] { clearProductData(); };
}

void Form50::clearProductData() {
  for (model::TextBox* t : {&Text2, &Text3, &Text4}) t->setText("");
}

// Opens on HIT-HY 200, dry concrete, hammer drilling, with the bar's data looked up.
void Form50::load() {
  takeBarDiameter();
  Option1.setValue(true);
  Option3.setValue(true);
  Option5.setValue(true);
}

void Form50::chooseHy200() {
  Picture1.setVisible(true);
  Picture2.setVisible(false);
  Frame3.setEnabled(true);
  Frame2.setEnabled(true);
  Text4.setText("");
  Text2.setText("");
  Text3.setText("");
  Text5.setText(Option3.value() ? "0.65" : "0.55");
  lookUp();
}

// The mortar is not drilled-method dependent, and its data are given for dry concrete first.
void Form50::chooseRe100() {
  Picture2.setVisible(true);
  Option3.setValue(true);
  Frame3.setEnabled(false);
  Text5.setText(Option3.value() ? "0.55" : "0.45");
  Text4.setText("0.9");
  Text2.setText("");
  Text3.setText("");
  lookUp();
}

void Form50::moistureFactor(bool dry) {
  Text5.setNumber(adhesivePhi(Option1.value() ? Adhesive::Hy200 : Adhesive::Re100, dry));
  lookUp();
}

void Form50::lookUp() {
  const AdhesiveData data = adhesiveData(Option1.value() ? Adhesive::Hy200 : Adhesive::Re100,
                                         Option3.value(), Option5.value(), Text1.number());
  if (data.notAvailable) {
    clearProductData();
    app().msgBox(kNotAvailableText);
    return;
  }
  // Only a chosen core drilling lacks the factor; while the dialog opens no method is chosen yet.
  if (data.seismicMissing && Option6.value()) app().msgBox(kSeismicMissingText);
  auto text = [](const std::optional<double>& x) { return x ? model::str(*x) : std::string(); };
  Text2.setText(text(data.tauCr));
  Text3.setText(text(data.tauUncr));
  Text4.setText(text(data.seismic));
}

void Form50::handBack() {
  giveProductData();
  unload();
}

// ---- hand-overs with the concrete member calculator's bonded anchor frame

// The bar as the calculator has it, so that the dialog opens with its data looked up; the
// calculator hands the same over as it opens this dialog, and the data follow it from then on.
void Form50::takeBarDiameter() {
  model::TextBox& db = app().form16().Text13;
  Text1.setText(db.text().empty() ? "" : model::str(db.number()));
}

// Closed without usable bond stresses: the frame goes back to its own data, whatever was typed
// here.
void Form50::releaseProductBox() {
  if (Text2.number() != 0 && Text3.number() != 0) return;
  Form16& f = app().form16();
  handOnClose(app(), *this, f, {fixed(f.Check9, "0")});
}

// Without bond stresses for the bar (a diameter the tables do not hold) nothing is handed: the
// product box is cleared, which restores the frame's own data, and its reliability options stay
// free. What is handed goes with the bar it was looked up for.
void Form50::giveProductData() {
  if (Text2.number() == 0 || Text3.number() == 0) {
    releaseProductBox();
    return;
  }
  Form16& f = app().form16();
  const auto stress = [](model::TextBox& t) {
    return [&t] { return model::roundHalfEven(t.number(), 1); };
  };
  const auto seismic = [this] { return model::roundHalfEven(Text4.number(), 2); };
  std::vector<model::Application::Handed> values{
      handedNumber(f.Text23, stress(Text2)), handedNumber(f.Text24, stress(Text3)),
      handedNumber(f.Text55, stress(Text2)), handedNumber(f.Text56, seismic),
      handedNumber(f.Text57, seismic)};
  if (f.Check4.checked()) {
    values.push_back(handedNumber(f.Text46, seismic));
    values.push_back(handedNumber(f.Text47, seismic));
  }
  const bool dry = Option3.value();
  values.push_back(fixed(dry ? f.Option3 : f.Option4, "1"));
  // The category whose strength reduction factor the product's moisture condition carries.
  const bool hy200 = Option1.value();
  values.push_back(
      fixed(hy200 ? (dry ? f.Option5 : f.Option6) : (dry ? f.Option6 : f.Option7), "1"));
  if (app().handBack(*this, f, std::move(values))) f.Frame5.setEnabled(false);
}

}  // namespace drenmak
