/*
 * Runs the floor vibration dialog: it lays out inputs, outputs and four drawn figures, calculates
 * on request and feeds the composite beam's dialog. calculate() gathers the fields into one
 * FloorInputs, stops at a refusal and otherwise writes the results of floorVibration(). deck()
 * opens the beam dialog and hands it entries that read this form's fields again whenever they are
 * called. Switching the beam's mode on the way can change fields here, so keepBeforeSwitch() saves
 * their texts and putBackAfterSwitch() restores them, both tied to the same application action.
 */
#include "floors/floor_vibration.h"

#include <functional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "app/main_menu.h"
#include "app/sketch.h"
#include "floors/composite_beam.h"
#include "floors/floor_vibration_calc.h"
#include "shared/profile_picker.h"

namespace drenmak {

namespace {

constexpr int kGap = 120;
constexpr int kFigureWidth = 4500;
constexpr model::Color kGreenField = 0x00FF00;

// The figures are drawn in pixels of their boxes (15 twips each), so that text keeps its size.
Sketch canvas(int heightTwips) { return Sketch(kFigureWidth / 15.0, heightTwips / 15.0); }

// Occupancy, limit a0/g, walking force Po and damping beta of the usual floors.
Sketch occupancyTable(int height) {
  Sketch s = canvas(height);
  const double w = kFigureWidth / 15.0;
  const double cols[] = {4, 130, 182, 234, w - 4};
  const double top = 22, row = 19;
  s.text(w / 2 - 22, 3, "مشخصات", 9);
  const char* heads[] = {"Occupancy", "ao/g", "Po", "β"};
  const char* rows[][4] = {{"Residences, offices", "0.50 %", "0.29 kN", "0.02 - 0.05"},
                           {"Large shops", "1.50 %", "0.29 kN", "0.02"},
                           {"Indoor walkways", "1.50 %", "0.41 kN", "0.01"},
                           {"Outdoor walkways", "5 %", "0.41 kN", "0.01"}};
  for (int c = 0; c < 4; ++c) s.text(cols[c] + 3, top + 3, heads[c], 8);
  for (int r = 0; r < 4; ++r)
    for (int c = 0; c < 4; ++c) s.text(cols[c] + 3, top + (r + 1) * row + 3, rows[r][c], 8);
  // Six rules close the heading and the four rows, the last at 22 + 5 * 19 = 117 pixels, so the
  // table needs a canvas at least that high.
  for (int r = 0; r <= 5; ++r) s.line(cols[0], top + r * row, cols[4], top + r * row);
  for (double x : cols) s.line(x, top, x, top + 5 * row);
  return s;
}

// Lines of formulas, one under the other.
Sketch formulas(int height, const char* title, std::initializer_list<const char*> lines) {
  Sketch s = canvas(height);
  s.text(4, 3, title, 8, model::kDarkGrey);
  // Text starts under the title and steps by 16, so the seven creep lines begin at 19 to 115 and
  // need a figure higher than that.
  double y = 19;
  for (const char* l : lines) {
    s.text(8, y, l, 8);
    y += 16;
  }
  return s;
}

}  // namespace

model::Props Form8::inputsFrame() {
  return model::Props{.caption = "Inputs"}.at(kGap, kGap, kIn.width() + kStahlWidth,
                                              kIn.height(kRows));
}

// The height comes from kIn here as well, so that both frames end on the same line.
model::Props Form8::outputsFrame() {
  return model::Props{.caption = "Outputs"}.at(2 * kGap + kIn.width() + kStahlWidth, kGap,
                                               kOut.width(), kIn.height(kRows));
}

model::Props Form8::figure(int place, const char* picture) {
  const int left = 3 * kGap + kIn.width() + kStahlWidth + kOut.width();
  // Four figures and the three gaps between them share the height of the frames. The constructor
  // repeats this division for the canvases; a change in one place alone would leave the drawings
  // and their boxes at different heights.
  const int height = (kIn.height(kRows) - 3 * kGap) / 4;
  return model::Props{.back = model::kWhite, .picture = picture}.at(
      left, kGap + place * (height + kGap), kFigureWidth, height);
}

model::Props Form8::box(int row, const char* caption) {
  return model::Props{.caption = caption, .rightToLeft = true}
      .at(kIn.margin, kIn.top(row) + 15, kIn.captionWidth, kIn.boxHeight)
      .inside(Frame1);
}

// inputsFrame() adds kStahlWidth to its width to make room for this column beside the notes, which
// the button shares with flangeField().
model::Props Form8::stahlButton() {
  // Beside the section fields: As, Is and h.
  return model::Props{.caption = "Stahl"}
      .at(kIn.noteLeft() + kIn.noteWidth, kIn.top(11) - 30, kStahlWidth - 60, kIn.buttonHeight)
      .inside(Frame1);
}

// Created hidden. calculate() does not read it; deck() sends its number to the beam dialog in two
// forms, as it is and less 2.
model::Props Form8::flangeField() {
  return model::Props{.text = "Text40", .visible = false}
      .at(kIn.noteLeft() + kIn.noteWidth, kIn.top(12), kStahlWidth - 60, kIn.fieldHeight)
      .inside(Frame1);
}

model::Props Form8::button(int place, const char* caption) {
  constexpr int kWidth = 1320;
  return model::Props{.caption = caption}
      .at(kIn.fieldLeft() + place * (kWidth + kGap), kIn.top(21), kWidth, kIn.buttonHeight)
      .inside(Frame1);
}

// Ends flush with the note column, over the last kBesideWidth of it; outputNotes() shortens the
// note of the deflection row to match.
model::Props Form8::besideNote(int row) {
  return model::Props{.back = kGreenField}
      .at(kOut.noteLeft() + kOut.noteWidth - kBesideWidth, kOut.top(row), kBesideWidth,
          kOut.fieldHeight)
      .inside(Frame2);
}

// Just under ap/g, so that the long caption of that row keeps its width.
model::Props Form8::limitCaption() {
  return model::Props{.caption = "a0/g(%)", .fore = model::kRed, .bold = true}
      .at(kOut.fieldLeft(), kOut.labelTop(kAccelerationRow + 1), kOut.fieldWidth, kOut.labelHeight)
      .inside(Frame2);
}

Form8::Labels Form8::inputCaptions() {
  // The number is both the row and the label's index. Row 6 has no caption, so the rows are
  // written out and not counted.
  const std::pair<int, const char*> captions[] = {
      {0, "H(%)="},         {1, "A(%)="},       {2, "F(%)="},     {3, "L(day)="},
      {4, "S(cm)="},        {5, "d(cm)="},      {7, "L1(cm)="},   {8, "L(m)="},
      {9, "Es(kgf/cm2)"},   {10, "As(cm2)="},   {11, "Is(cm4)="}, {12, "h(cm)="},
      {13, "f'c(kgf/cm2)"}, {14, "Beta="},      {15, "Po(kg)="},  {16, "Cj="},
      {17, "Ro(kg/m3)="},   {18, "W(Kgf/m2)="}, {19, "B(m)="}};
  Labels labels;
  for (const auto& [row, c] : captions) labels.push_back({row, kIn.caption(row, c).inside(Frame1)});
  return labels;
}

Form8::Labels Form8::inputNotes() {
  const std::pair<int, const char*> notes[] = {{0, "درصد رطوبت نسبي هوا"},
                                               {1, "درصد هواي بتن"},
                                               {2, "درصد ريز دانه"},
                                               {3, "زمان بارگذاري(قالب برداري) روز"},
                                               {4, "اسلامپ بتن"},
                                               {5, "ضخامت دال رويين "},
                                               {7, "فاصله تيرچه ها"},
                                               {8, "طول تيرچه"},
                                               {9, "مدول الاستيسيته فولاد"},
                                               {10, "سطح مقطع تيرچه"},
                                               {11, "ممان اينرسي تيرچه"},
                                               {12, "ارتفاع تيرچه"},
                                               {13, "مقاومت فشاري بتن"},
                                               {14, "(از جدول مشخصات) ميرايي کف "},
                                               {15, " (از جدول مشخصات) بار متمرکز"},
                                               {16, "ضريب"},
                                               {17, "وزن مخصوص فولاد"},
                                               {18, " کل بار مرده سقف + بار زنده "},
                                               {19, "عرض کف (عمود بر طول تيرچه)"}};
  Labels labels;
  for (const auto& [row, c] : notes) labels.push_back({row, kIn.note(row, c, true).inside(Frame1)});
  return labels;
}

Form8::Labels Form8::outputCaptions() {
  // Here the position in the list is the row, so a caption put in between moves all later ones and
  // needs a matching entry in outputNotes().
  const char* captions[] = {
      "Kh=",     "Kac=",        "Kf=",          "Kto=",         "Ks=",     "Kd=",      "Gam.Cr=",
      "Cu=",     "Ec(kgf/cm)=", "Ecr(kgf/cm)=", "Ecd(kgf/cm)=", "be(cm)=", "b'e(cm)=", "Y(cm)=",
      "I(cm4)=", "Delta(cm)=",  "fn(Hz)=",      "Bj(m)=",       "W(kgf)=", "ap/g(%)="};
  Labels labels;
  int row = 0;
  for (const char* c : captions) {
    labels.push_back({row, kOut.caption(row, c).inside(Frame2)});
    ++row;
  }
  return labels;
}

Form8::Labels Form8::outputNotes() {
  const char* notes[] = {"ضريب رطوبت نسبي هوا",
                         "ضريب هواي بتن",
                         "ضريب ريز دانه",
                         "ضريب بارگذاري(قالب برداري)",
                         "ضريب اسلامپ بتن",
                         "ضريب ضخامت دال ",
                         "",
                         "ضريب خزش ",
                         "مدول الاستيسيته بتن ",
                         "مدول الاستيسيته بتن بعد ازخزش",
                         "مدول الاستيسيته ديناميکي بتن ",
                         "عرض معادل دال",
                         "عرض معادل موثر دال",
                         "ارتفاع تار خنثي از پايين مقطع",
                         "ممان اينرسي مقطع مرکب",
                         "خيز نهايي تيرچه",
                         "فرکانس اصلي ارتعاش تيرچه",
                         "عرض موثر ارتعاش",
                         "وزن موثر ارتعاش",
                         "نسبت شتاب ارتعاش کف به شتاب ثقل"};
  Labels labels;
  int row = 0;
  for (const char* c : notes) {
    // An entry without text gets no label, but the counter below still advances, so later notes
    // stay on the rows of their captions.
    if (*c != '\0') {
      model::Props p = kOut.note(row, c, true).inside(Frame2);
      // Room for the allowable deflection at the end of its row.
      if (row == kDeflectionRow) p.width -= kBesideWidth + 60;
      labels.push_back({row, p});
    }
    ++row;
  }
  return labels;
}

// The width is three blocks, the strip beside the inputs and four gaps: one before each block and
// one at the right edge.
Form8::Form8(Program& program)
    : Form(program, "Form8",
           {.caption = "Floor Vibration",
            .width = 4 * kGap + kIn.width() + kStahlWidth + kOut.width() + kFigureWidth,
            .height = 2 * kGap + kIn.height(kRows)}) {
  const int figureHeight = (kIn.height(kRows) - 3 * kGap) / 4;
  registerPicture(kTablePicture, occupancyTable(figureHeight));
  registerPicture(
      kCreepPicture,
      formulas(
          figureHeight, "Creep (ACI 209)",
          {"Kh = 1.27 - 0.0067 H   (H > 40 %; else 1)", "Kac = 0.46 + 0.09 A   (A > 6 %; else 1)",
           "Kf = 0.88 + 0.0024 F", "Kto = 1.25 t^-0.118   (t in days)", "Ks = 0.82 + 0.026 S",
           "Kd = 1.12 - 0.0079 D   (D > 15 cm; else 1)", "Cu = 2.35 Kh Kac Kf Kto Ks Kd"}));
  registerPicture(
      kDeflectionPicture,
      formulas(figureHeight, "Deflection and frequency",
               {"Ec = 15100 √f'c,   Ecr = Ec / (1 + Cu),   Ecd = 1.35 Ec",
                "I by n = Es / Ecr:   Δ = 5 w L^4 / (384 Es I)  ≤ L / 240",
                "Id by nd = Es / Ecd:   Δd = 5 w L^4 / (384 Es Id)", "fn = 0.18 √(g / Δd)"}));
  registerPicture(kPanelPicture,
                  formulas(figureHeight, "Walking",
                           {"ap/g = Po e^(-0.35 fn) / (β W)", "W = k w Bj L   (k = 1.5 continuous)",
                            "Dj = Id / S,   Ds = de^3 / (12 nd),   de = d + hr/2",
                            "Bj = Cj (Ds / Dj)^0.25 L  ≤  0.67 B (2/3)"}));
  onLoad = [this] { load(); };
  // Only the visibility changes here: the rib height is not cleared when it is hidden.
  Check2.onClick = [this] {
    const bool deck = Check2.value() == 1;
    Text41.setVisible(deck);
    Label40.setVisible(deck);
    // The beam that follows this floor has switched its mode with this box.
    putBackAfterSwitch();
  };
  Command1.onClick = [this] { calculate(); };
  Command2.onClick = [this] { requestProfile(app(), "ipe", ProfilePicture::ISection, 13, 12); };
  Command3.onClick = [this] { deck(); };
  // Opened from the composite floor beam, that dialog simply stays in front.
  onUnload = [this] {
    if (!app().form22().visible()) app().form4().show();
  };
  // The same 21 fields that calculate() writes; a result added in one list belongs in the other.
  const std::vector<model::Control*> results{&Text42, &Text20, &Text21, &Text22, &Text23, &Text24,
                                             &Text25, &Text26, &Text27, &Text28, &Text29, &Text30,
                                             &Text31, &Text32, &Text33, &Text34, &Text35, &Text36,
                                             &Text37, &Text38, &Text39};
  calculation({.button = &Command1,
               .results = results,
               .positive = {&Text6, &Text7, &Text8, &Text9, &Text10, &Text11, &Text12, &Text13,
                            &Text17, &Text19},
               // The flange width only goes on to the composite beam.
               .unread = {&Text40}});
}

void Form8::load() {
  // Starts as a continuous floor, which calculate() reads from Check1, with the rib height hidden
  // until Check2 is clicked on.
  Check1.setValue(1);
  Text41.setVisible(false);
  Label40.setVisible(false);
}

void Form8::calculate() {
  // Text41 is read even while hidden, so hr can carry a number on a flat floor; the deck flag goes
  // with it to tell the two cases apart.
  const FloorInputs in{.mix = {.H = Text1.number(),
                               .A = Text2.number(),
                               .F = Text3.number(),
                               .L = Text4.number(),
                               .S = Text5.number(),
                               .d = Text6.number()},
                       .L1 = Text7.number(),
                       .L = Text8.number(),
                       .Es = Text9.number(),
                       .As = Text10.number(),
                       .Is = Text11.number(),
                       .h = Text12.number(),
                       .fc = Text13.number(),
                       .beta = Text14.number(),
                       .Po = Text15.number(),
                       .Cj = Text16.number(),
                       .rho = Text17.number(),
                       .q = Text18.number(),
                       .B = Text19.number(),
                       .hr = Text41.number(),
                       .deck = Check2.value() == 1,
                       .continuous = Check1.value() == 1};
  // floorRefusal() returns the message to show, or null when the inputs can be used. After a
  // refusal this method leaves the result fields as they are.
  if (const char* refusal = floorRefusal(in)) {
    app().msgBox(refusal);
    return;
  }
  const FloorResults r = floorVibration(in);
  const CreepFactors& c = r.creep;
  // Gathered first so that the check and the writing run over one list. The field numbers do not
  // follow the captions: Ec goes to Text38 and b'e to Text39.
  const std::pair<model::TextBox*, double> writes[] = {
      {&Text42, r.DeltaAllow}, {&Text20, c.Kh},  {&Text21, c.Kac},   {&Text22, c.Kf},
      {&Text23, c.Kto},        {&Text24, c.Ks},  {&Text25, c.Kd},    {&Text26, c.gammaCr},
      {&Text27, c.Cu},         {&Text28, r.Ecr}, {&Text29, r.Ecd},   {&Text30, r.be},
      {&Text31, r.Y},          {&Text32, r.I},   {&Text33, r.Delta}, {&Text34, r.fn},
      {&Text35, r.Bj},         {&Text36, r.Wj},  {&Text37, r.apg},   {&Text38, r.Ec},
      {&Text39, r.bePrime}};
  // Nothing is written unless every result is a number.
  for (const auto& [field, x] : writes) model::finite(x);
  // Compared unrounded: 4.171 against 4.168 turns red although both fields read 4.17.
  Text33.setBackColor(r.Delta > r.DeltaAllow ? model::kRed : model::kLightGreen);
  for (const auto& [field, x] : writes) field->setRounded(x, 2);
}

// Only what was given here goes over, and is followed while this dialog stays loaded: a blank
// or zero field leaves the beam dialog's own value, so that a beam picked there keeps its data
// (and its longest channel). The deck box goes over either way, ticked or cleared, and the rib
// height with a ticked one; the beam's switch of mode leaves this floor's values standing. The
// beam dialog keeps its inputs without results when this one closes.
void Form8::deck() {
  Form22& d = app().form22();
  d.openedBy(*this);
  d.show();
  // Each field here with the beam's field it goes to and the factor between their units.
  const std::tuple<model::TextBox*, model::TextBox*, double> fields[] = {
      {&Text6, &d.Text8, 1},   {&Text7, &d.Text15, 1},  {&Text8, &d.Text7, 100},
      {&Text10, &d.Text10, 1}, {&Text12, &d.Text16, 1}, {&Text13, &d.Text13, 1},
      {&Text11, &d.Text22, 1}, {&Text40, &d.Text6, 1}};
  // Text41 goes in untested, because keepBeforeSwitch() skips a field without a number.
  std::vector<model::TextBox*> given{&Text41};
  std::vector<model::Application::Handed> numbers;
  // Which fields go over is settled now: one that is blank at this moment gets no entry, even if
  // it is filled later, until deck() runs again.
  for (const auto& [from, to, factor] : fields)
    if (from->number() != 0) {
      given.push_back(from);
      // The pointer and the factor are captured by value because the function outlives this loop;
      // it reads the field anew at each call. The span is in metres here, so 6.5 becomes 650.
      numbers.push_back(handedNumber(*to, [from, factor] { return from->number() * factor; }));
    }
  std::vector<model::Application::Handed> values;
  // First, so that the beam's mode is switched before the values go over. The fields kept then
  // are read, not worked from: a blank one does not empty the box.
  values.push_back({.target = &d.Check2,
                    .text =
                        [this, &d, given] {
                          const std::string box = Check2.checked() ? "1" : "0";
                          // A box that already matches causes no switch, so nothing is saved. On a
                          // difference the texts are saved before this value is returned, and so
                          // before the beam can react to it.
                          if (box != model::valueOf(d.Check2)) keepBeforeSwitch(given);
                          return box;
                        },
                    .optional = {given.begin(), given.end()}});
  // The rib height of a ticked deck; a blank one leaves the beam's.
  const auto rib = [this, &d] {
    // This entry is present even without a ticked deck, so that a later tick can send its height.
    // Until then the beam's field is handed its own text, which leaves its height as it stands.
    return Check2.checked() && Text41.number() != 0 ? model::str(Text41.number()) : d.Text1.text();
  };
  values.push_back({.target = &d.Text1, .text = rib, .optional = {&Text41}});
  values.insert(values.end(), numbers.begin(), numbers.end());
  // The flange width also feeds a second field, less 2 and in whole numbers: 12.5 gives 10.5,
  // which rounds half to even as 10.
  if (Text40.number() != 0)
    values.push_back(
        handedNumber(d.Text21, [this] { return model::roundHalfEven(Text40.number() - 2, 0); }));
  app().handOver(*this, d, std::move(values), model::Application::AtClose::EmptyResults);
  // For a switch made during the hand-over itself. One caused later by a click on Check2 is
  // settled in that box's handler.
  putBackAfterSwitch();
  hide();  // stays loaded with its values
}

// Only those holding a number: a blank one is filled by the beam's own value.
void Form8::keepBeforeSwitch(const std::vector<model::TextBox*>& fields) {
  beforeSwitch_.clear();
  // Stamps the saved texts with the running action, so that putBackAfterSwitch() can tell them
  // from texts left by an earlier one.
  switchedIn_ = app().actions();
  for (model::TextBox* f : fields)
    if (f->number() != 0) beforeSwitch_.emplace_back(f, f->text());
}

void Form8::putBackAfterSwitch() {
  const bool now = switchedIn_ == app().actions();
  // The list is taken out and the stamp reset before any field is written, so a call made from
  // within setText() finds nothing to restore. Texts saved under another action are dropped here,
  // not restored.
  const auto kept = std::exchange(beforeSwitch_, {});
  switchedIn_ = -1;
  if (!now) return;
  // Only a field whose text has changed since it was saved is written, so the others get no
  // needless write.
  for (const auto& [field, text] : kept)
    if (field->text() != text) field->setText(text);
}

}  // namespace drenmak
