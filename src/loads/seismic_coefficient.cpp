#include "loads/seismic_coefficient.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "app/main_menu.h"
#include "app/sketch.h"
#include "foundations/seismic_footing.h"
#include "loads/behaviour_factor_table.h"
#include "loads/floor_acceleration.h"
#include "loads/nonstructural_force.h"
#include "loads/tank_forces.h"
#include "model/numbers.h"
#include "model/platform.h"
#include "model/textfile.h"

namespace drenmak {

namespace {

constexpr int kOptionTop = 255, kOptionPitch = 225, kOptionHeight = 225;
constexpr int kFieldHeight = 285, kLabelHeight = 255, kLabelDrop = 30;

// The question mark beside Ru, 16 x 15 pixels.
Sketch questionMark() {
  Sketch s(16, 15);
  s.fill(0, 0, 16, 15, 0xC08000);
  s.box(0, 0, 15, 14, 0x804000);
  s.text(4, 0, "?", 9, model::kWhite);
  return s;
}

// The plot's frame: two arrowed axes round the cream plotting area, in twips of the container.
Sketch plotAxes() {
  Sketch s(10335, 3525);
  s.fill(480, 405, 9885, 2970, 0xEEFFFF);
  s.line(465, 2985, 9990, 2985);  // period axis
  s.line(9990, 2985, 9870, 2940);
  s.line(9990, 2985, 9870, 3030);
  s.line(465, 2985, 465, 150);  // B.A axis
  s.line(465, 150, 420, 270);
  s.line(465, 150, 510, 270);
  s.text(9990, 3060, "T", 8);
  s.text(540, 90, "B.A", 8);
  return s;
}

}  // namespace

model::Props Form26::soil(int row, const char* caption, bool chosen) {
  return model::Props{.caption = caption, .value = chosen ? 1 : 0}
      .at(240, kOptionTop + row * kOptionPitch, 1320, kOptionHeight)
      .inside(Frame2);
}

model::Props Form26::hazard(int row, const char* caption, bool chosen) {
  return model::Props{.caption = caption, .value = chosen ? 1 : 0}
      .at(240, kOptionTop + row * kOptionPitch, 1680, kOptionHeight)
      .inside(Frame3);
}

model::Props Form26::formula(int row, const char* caption) {
  return model::Props{.caption = caption}.at(60, 255 + row * 300, 4620, 255).inside(Frame5);
}

model::Props Form26::upperCaption(int left, int top, int width, const char* caption) {
  return model::Props{.caption = caption, .alignment = 1}
      .at(left, top + kLabelDrop, width, kLabelHeight)
      .inside(Frame1);
}

model::Props Form26::upperField(int left, int top, int width, const char* text) {
  return model::Props{.text = text}.at(left, top, width, kFieldHeight).inside(Frame1);
}

model::Props Form26::samplingField(int top, const char* text) {
  return upperField(5220, top, 720, text);
}

model::Props Form26::secondsUnit(int top) {
  return model::Props{.caption = "sec"}
      .at(6000, top + kLabelDrop, 405, kLabelHeight)
      .inside(Frame1);
}

model::Props Form26::upperButton(int top, const char* caption) {
  return model::Props{.caption = caption}.at(8760, top, 1455, 345).inside(Frame1);
}

model::Props Form26::result(int top) {
  return model::Props{.back = model::kGrey}.at(9360, top, 900, kFieldHeight).inside(Frame1);
}

model::Props Form26::frameCaption(model::Frame& frame, int left, int top, int width,
                                  const char* caption) {
  return model::Props{.caption = caption, .alignment = 1}
      .at(left, top, width, kLabelHeight)
      .inside(frame);
}

model::Props Form26::ruler(int left, int top, int width, int height, model::Color back) {
  return model::Props{.back = back, .font = "Tahoma", .fontSize = 6.75, .border = false}
      .at(left, top, width, height)
      .inside(picContainer);
}

model::Props Form26::plotLine(int x1, int y1, int x2, int y2, model::Color colour) {
  model::Props p{.fore = colour, .x1 = x1, .y1 = y1, .x2 = x2, .y2 = y2};
  return p.inside(picNemodar);
}

Form26::Form26(Program& program)
    : Form(program, "Form26",
           {.caption = "Standard 2800 4th", .width = 10575, .height = 7080, .centred = true}) {
  registerPicture(kHelpIcon, questionMark());
  registerPicture(kPlotFrame, plotAxes());

  onLoad = [this] { load(); };
  onUnload = [this] { handBack(); };

  for (model::OptionButton* o : {&Option1, &Option2, &Option3, &Option4})
    o->onClick = [this] { soilClicked(); };
  Option5.onClick = [this] { hazardClicked(Option5, Hazard::Low); };
  Option7.onClick = [this] { hazardClicked(Option7, Hazard::Moderate); };
  Option6.onClick = [this] { hazardClicked(Option6, Hazard::High); };
  Option8.onClick = [this] { hazardClicked(Option8, Hazard::VeryHigh); };
  for (model::Control* c :
       std::initializer_list<model::Control*>{&Option9, &Option10, &Option11, &Check2})
    c->onClick = [this] { periodOptionClicked(); };
  // A value typed into a list counts as a chosen one: C follows it.
  for (model::ComboBox* c : {&Combo1, &Combo2}) {
    c->onClick = [this] { structureChanged(); };
    c->onChange = [this] { structureChanged(); };
  }

  Text1.onChange = [this] { accelerationChanged(); };
  Text4.onChange = [this] { heightChanged(); };
  Text5.onChange = [this] { periodChanged(); };
  for (model::TextBox* t : {&tstart, &tend, &xstep}) t->onChange = [this] { samplingChanged(); };

  Command1.onClick = [this] { showDiagram(); };
  Command3.onClick = [this] { exportSpectrum(); };
  Command4.onClick = [this] { calculateC(true); };
  Command5.onClick = [this] { calculatePeriod(true); };
  Picture1.onClick = [this] { showBehaviourFactors(); };
  // The value is read after it has changed, so both bars act on their change.
  Slider1.onChange = [this] { zoomChanged(); };
  HScroll1.onChange = [this] { panChanged(); };
  picNemodar.onMouseMove = [this](double x, double) { trackMouse(x); };
}

// Choosing the list entries and the first period formula runs their handlers, which show
// nothing yet: there is no period and no height.
void Form26::load() {
  Combo1.setListIndex(1);
  Combo2.setListIndex(4);
  Option9.setValue(true);
  diagramDrawn = false;
  servesCaller = false;
  crossHair.reset();
  Command3.setEnabled(false);
  Command4.setEnabled(false);
  Command5.setEnabled(false);
  Slider1.setEnabled(false);
}

SoilType Form26::soilType() {
  if (Option1.value()) return SoilType::I;
  if (Option2.value()) return SoilType::II;
  if (Option3.value()) return SoilType::III;
  return SoilType::IV;
}

Hazard Form26::hazardLevel() {
  if (Option5.value()) return Hazard::Low;
  if (Option7.value()) return Hazard::Moderate;
  if (Option6.value()) return Hazard::High;
  return Hazard::VeryHigh;
}

SoilParameters Form26::selectSoilParameters() {
  const SoilParameters p = soilParameters(soilType(), hazardLevel());
  S = p.S;
  T0 = p.T0;
  Ts = p.Ts;
  return p;
}

void Form26::clearResults() {
  Text3.setText("");
  Text7.setText("");
  Text6.setText("");
  Text6.setBackColor(model::kGrey);
  // The cross-hair and the read-out marked the design point of these results.
  clearDesignPoint();
}

void Form26::soilClicked() {
  showDiagram();
  clearResults();
  calculateC(false);
}

void Form26::hazardClicked(model::OptionButton& level, Hazard h) {
  if (level.value()) Text1.setNumber(accelerationRatio(h));
  showDiagram();
  clearResults();
  calculateC(false);
}

void Form26::accelerationChanged() {
  const bool positive = Text1.number() > 0;
  picContainer.setEnabled(positive);
  Command1.setEnabled(positive);
  if (!positive) {
    // The spectrum drawn was B.A of the acceleration before: neither it nor its export stays.
    clearResults();
    emptyPlot();
    return;
  }
  showDiagram();
  calculateC(false);
}

void Form26::heightChanged() {
  Text5.setText("");
  if (!Command5.enabled()) Command5.setEnabled(true);
  calculatePeriod(false);
}

void Form26::periodChanged() {
  clearResults();
  calculateC(false);
}

void Form26::periodOptionClicked() {
  Text5.setText("");
  calculatePeriod(false);
}

// The drawn spectrum and its export belong to the sampling it was drawn with: a new range or
// step empties the plot until "Show Diagram".
void Form26::samplingChanged() {
  if (!diagramDrawn) return;
  // The same numbers typed another way draw the same spectrum.
  if (tstart.number() == sampled.tstart && tend.number() == sampled.tend &&
      xstep.number() == sampled.xstep)
    return;
  emptyPlot();
}

void Form26::emptyPlot() {
  diagramDrawn = false;
  spectrum.clear();
  for (model::PictureBox* p : {&picNemodar, &PicxSxale, &PicySxale}) p->clear();
  Command3.setEnabled(false);
  clearDesignPoint();
}

void Form26::clearDesignPoint() {
  crossHair.reset();
  Line2.setVisible(false);
  Line3.setVisible(false);
  Label7.setCaption(Label7.design().caption);
}

void Form26::structureChanged() {
  clearResults();
  calculateC(false);
}

void Form26::showDiagram() {
  Program& p = app();
  // Periods are sampled forwards from a positive start: a start, step or range of zero or less
  // has no spectrum.
  const double t0 = tstart.number(), t1 = tend.number(), step = xstep.number();
  if (!(t0 > 0) || t1 == 0 || !(step > 0) || !(t1 > t0)) {
    p.msgBox(kInputErrorText);
    return;
  }
  // A range too long to draw stops here, before any button is switched.
  spectrumCount(t0, t1, step);
  Slider1.setEnabled(true);
  Command1.setEnabled(false);
  // Which buttons a caller leaves usable: the component-force dialog takes only A, 1 + S and
  // H, the footing calculator the value at 1 s, the tank calculator its own periods.
  if (!p.form41().visible()) Command4.setEnabled(true);
  if (!anyVisible({&p.form7(), &p.form41()})) {
    Command5.setEnabled(true);
    Command3.setEnabled(true);
    Text4.setEnabled(true);
  }
  if (p.form51().visible()) {
    Text4.setEnabled(false);
    Command3.setEnabled(false);
    Frame5.setEnabled(false);
  }
  diagramDrawn = true;
  const double A = Text1.number();
  selectSoilParameters();
  sampleSpectrum(A);
  clearResults();
  drawSpectrum();
  Command1.setEnabled(true);
}

namespace {

// "Enter a value other than 0 for: T(sec), Ru" for the inputs that read 0.
std::string missingInputs(const std::vector<std::pair<const char*, double>>& inputs) {
  std::string names;
  for (const auto& [name, value] : inputs) {
    if (value != 0) continue;
    if (!names.empty()) names += ", ";
    names += name;
  }
  return names.empty() ? names : "Enter a value other than 0 for: " + names;
}

}  // namespace

void Form26::calculateC(bool asked) {
  const double A = Text1.number();
  const double Ru = Combo2.number();
  const double I = Combo1.number();
  const double T = Text5.number();
  // No C for these inputs: the one shown belongs to others, and closing would hand its B.A on.
  if (T == 0 || A == 0 || I == 0 || Ru == 0) {
    clearResults();
    if (asked) app().msgBox(missingInputs({{"T(sec)", T}, {"A (g)", A}, {"I", I}, {"Ru", Ru}}));
    return;
  }
  const SoilParameters soil = selectSoilParameters();
  const double BA = spectralValue(A, T, soil, hazardLevel());
  const SeismicCoefficient c = seismicCoefficient(BA, A, I, Ru);
  Text6.setBackColor(c.minimumGoverns ? model::kRed : kBrightGreen);
  Text6.setRounded(c.C, 3);
  Text3.setRounded(BA, 2);
  Text7.setRounded(exponentK(T), 2);
  if (Text3.number() != 0 && T != 0) placeDesignPoint(T, Text3.number());
}

void Form26::calculatePeriod(bool asked) {
  const double H = Text4.number();
  const double A = Text1.number();
  const double Ru = Combo2.number();
  const double I = Combo1.number();
  if (H != 0 && A != 0 && Ru != 0 && I != 0) {
    clearResults();
    const PeriodFormula f = Option10.value()   ? PeriodFormula::ConcreteMomentFrame
                            : Option11.value() ? PeriodFormula::OtherSystems
                                               : PeriodFormula::SteelMomentFrame;
    const std::string before = Text5.text();
    Text5.setRounded(periodFromHeight(H, f, Check2.checked()), 2);
    // The same period again changes no text and so fires no recalculation; the results just
    // cleared must come back all the same.
    if (Text5.text() == before) calculateC(false);
  } else if (asked) {
    app().msgBox(missingInputs({{"H (m)", H}, {"A (g)", A}, {"I", I}, {"Ru", Ru}}));
  }
  if (Text5.number() == 0) return;
  placeDesignPoint(Text5.number(), Text3.number());
}

void Form26::showBehaviourFactors() { app().form25().show(); }

// The values go back only to a caller that opened this opening and handed it what it still
// shows; of several, the first visible in this order. The main menu comes back when no caller
// is visible (each test loads a caller that is not loaded, hidden), unless this dialog closes
// with its caller.
void Form26::handBack() {
  Program& p = app();
  // Looking at the opening first loads no caller that is not open.
  const auto opened = [&](Form& caller) { return p.handsOver(caller, *this) && caller.visible(); };
  if (opened(p.form41())) {
    toSite(p.form41(), p.form41().Text1, p.form41().Text2, p.form41().Text7);
  } else if (opened(p.form52())) {
    toSite(p.form52(), p.form52().Text1, p.form52().Text2, p.form52().Text7);
  } else if (opened(p.form51())) {
    toForm51();
  } else if (opened(p.form7())) {
    toForm7();
  } else if (!servesCaller && !p.form41().visible() && !p.form52().visible() &&
             !p.form51().visible() && !p.form7().visible()) {
    p.form4().show();
  }
}

// A site factor of 1 + 0 is never right, so before any spectrum has been calculated in the run S
// is taken from the soil and hazard chosen now.
double Form26::siteS() {
  if (S == 0) selectSoilParameters();
  return S;
}

namespace {

constexpr int kSurfaceWidth = 9090, kSurfaceHeight = 2565, kTwipsPerPixel = 15;
constexpr int kRulerTick = 100, kRulerDigit = 75;  // twips; a digit of the ruler's font
constexpr double kHeadroom = 1.2;

}  // namespace

// Rebuilds the spectrum point store; the soil parameters are those chosen now.
void Form26::sampleSpectrum(double A) {
  const double t0 = tstart.number(), t1 = tend.number(), step = xstep.number();
  const SpectrumSampling s{t0, t1, step, spectrumCount(t0, t1, step)};
  spectrum = sampleSpectrumPoints(s, A, soilParameters(soilType(), hazardLevel()), hazardLevel());
  sampled = s;
}

// A store of zeros (A = 0, or no period in the range) still gets a scale of some height.
double Form26::plotPeak() {
  const double m = spectrumPeak(spectrum);
  return m > 0 ? m : 1;
}

// Points stand at their own period, whatever the step, on a plot from 0 to T(end).
double Form26::periodTwips(double T) {
  if (!(sampled.tend > 0)) return 0;
  return T / sampled.tend * picNemodar.width();
}

double Form26::valueTwips(double V) { return (1 - V / (kHeadroom * plotPeak())) * kSurfaceHeight; }

void Form26::drawSpectrum() {
  if (spectrum.empty()) return;
  // In user units x = T / step, so that the plot runs from 0 to T(end).
  const double extent = sampled.tend / sampled.xstep;
  const double m = plotPeak();
  const int zoom = Slider1.value();
  picNemodar.clear();
  picNemodar.move(0, picNemodar1.height() - kSurfaceHeight, kSurfaceWidth * zoom, kSurfaceHeight);
  HScroll1.setValue(0);
  HScroll1.setMax(panMaximum(zoom));
  picNemodar.setScale(0, kHeadroom * m, extent, -kHeadroom * m);
  const double x0 = sampled.tstart / sampled.xstep;
  for (int k = 2; k <= sampled.count; ++k)
    picNemodar.line(x0 + k - 2, spectrum[k - 1], x0 + k - 1, spectrum[k], model::kRed);
  drawRulers();
  if (crossHair) placeCrossHair(crossHair->first, crossHair->second);
}

void Form26::drawRulers() {
  if (spectrum.empty()) return;
  // Period ruler: labels at a step that leaves four or more in view at any zoom, ticks between.
  PicxSxale.clear();
  const double span = sampled.tend;
  const double width = picNemodar.width();
  const int offset = 100 * HScroll1.value();
  if (span > 0 && width > 0) {
    const double perTwip = span / width;
    const double labelStep = periodLabelStep(PicxSxale.width() * perTwip);
    const int ticks = periodTicksPerLabel(labelStep);
    const double tick = labelStep / ticks;
    const int decimals = std::max(0, -static_cast<int>(std::floor(std::log10(tick) + 1e-9)));
    // Only the ticks in sight: tens of them at any zoom.
    const long first = std::max(0L, std::lround(std::ceil((offset - kRulerTick) * perTwip / tick)));
    const long last = std::min(
        std::lround(std::floor(span / tick + 1e-9)),
        std::lround(std::floor((offset + PicxSxale.width() + kRulerTick) * perTwip / tick)));
    for (long i = first; i <= last; ++i) {
      const double s = model::roundHalfEven(i * tick, decimals);
      const double x = std::round(periodTwips(s)) - offset;
      if (i % ticks != 0) {
        PicxSxale.line(x, 0, x, kRulerTick / 2);
        continue;
      }
      PicxSxale.line(x, 0, x, kRulerTick);
      PicxSxale.line(x + kTwipsPerPixel, 0, x + kTwipsPerPixel, kRulerTick);
      const std::string label = model::str(s);
      // The label of 0 starts at the edge rather than lose its left half.
      PicxSxale.print(std::max(0.0, x - label.size() * kRulerDigit / 2.0), 100, label);
    }
  }
  // B.A ruler: twips upwards from its bottom, ten labels to a unit of B.A up to the headroom.
  PicySxale.clear();
  const double h = PicySxale.height();
  PicySxale.setScale(0, h, PicySxale.width(), -h);
  const double top = kHeadroom * plotPeak();
  const double bottomGap = PicySxale.top() + h - (picNemodar1.top() + picNemodar1.height());
  // A typed A far above 1 g would crowd the ruler: then the labels go by whole tenths apart.
  const double tenths = std::max(1.0, std::ceil(top / 0.1 / 40));
  for (int i = 0; i * 0.1 * tenths <= top + 1e-9; ++i) {
    const double v = i * 0.1 * tenths;
    const double lift = v / top * kSurfaceHeight;
    PicySxale.print(0, 150 + lift, model::format(v, "0.0"));
    // The tick meets the curve's level; it stays within the label's height.
    PicySxale.line(200, bottomGap + lift, 300, bottomGap + lift);
  }
}

void Form26::zoomChanged() {
  const int zoom = Slider1.value();
  Label6.setCaption("X Axis Scale :" + std::to_string(zoom) + "X");
  HScroll1.setEnabled(zoom != 1);
  drawSpectrum();
}

// Only the surface moves; its drawing stays.
void Form26::panChanged() {
  picNemodar.setLeft(-100 * HScroll1.value());
  drawRulers();
}

// Placed by period, so that a redraw at another zoom or scale can place it again.
void Form26::placeCrossHair(double T, double V) {
  crossHair = {T, V};
  const int xt = static_cast<int>(std::lround(periodTwips(T)));
  const int yt = static_cast<int>(std::lround(valueTwips(V)));
  Line2.setEnds(xt, 0, xt, kSurfaceHeight);
  Line3.setEnds(0, yt, picNemodar.width(), yt);
  Line2.setVisible(true);
  Line3.setVisible(true);
}

// Before the first drawing there is no scale to place the lines in: only the read-out follows.
void Form26::placeDesignPoint(double T, double V) {
  if (diagramDrawn && !spectrum.empty()) placeCrossHair(T, V);
  Label7.setCaption(spectrumReadout(T, V));
}

// The cross-hair stays on the design point while there is one; otherwise it reads the stored
// point under the mouse. The step field is neither read nor rewritten: the drawing has its own.
void Form26::trackMouse(double x) {
  if (Text3.number() != 0 || Text5.number() != 0) {
    placeDesignPoint(Text5.number(), Text3.number());
    return;
  }
  if (!diagramDrawn || spectrum.empty()) x = 0;
  double V = 0;
  const double j = std::round(x - sampled.tstart / sampled.xstep) + 1;
  if (std::isfinite(j) && j >= 0 && j <= sampled.count) V = spectrum[static_cast<size_t>(j)];
  const double T = x * sampled.xstep;
  if (diagramDrawn && !spectrum.empty()) placeCrossHair(T, V);
  Label7.setCaption(spectrumReadout(T, V));
}

// "Export B.A" writes what was drawn last, so periods and values always belong together.
void Form26::exportSpectrum() {
  Program& p = app();
  const double A = Text1.number();
  if (!diagramDrawn || spectrum.empty()) return;
  // A file of a header alone is no export.
  if (sampled.count == 0) {
    p.msgBox(kNoPointsText);
    return;
  }
  model::Platform& platform = p.platform();
  const std::string directory = platform.currentDirectory();
  const std::optional<std::string> chosen =
      platform.saveDialog({.filter = "*.txt", .defaultName = "*.txt"});
  // The section database is looked for in the working directory, which a save dialog may move;
  // a cancel restores it too.
  if (!directory.empty()) platform.setCurrentDirectory(directory);
  if (chosen && !chosen->empty() && std::filesystem::path(*chosen).filename() != "*.txt") {
    model::TextFile file(spectrumExportPath(*chosen), model::FileMode::Output);
    for (const std::string& line : spectrumExportLines(sampled, spectrum)) {
      Text8.setText(line);
      file.printLine(Text8.text());
    }
    file.close();  // a file that cannot be written stops here with a message naming it
    p.msgBox("Done", "Information", model::Icon::Information);
  }
  Text1.setText(model::str(A));
}

void Form26::serve(Form& caller, std::vector<model::Application::Handed> values) {
  show();
  servesCaller = true;
  app().handOver(caller, *this, std::move(values), model::Application::AtClose::Close);
}

// A, 1 + S and, when given, H. Writing H runs the caller's change handler, which places the
// component in the top storey.
void Form26::toSite(Form& caller, model::TextBox& A, model::TextBox& onePlusS, model::TextBox& H) {
  std::vector<model::Application::Handed> values{
      handedNumber(A, [this] { return Text1.number(); }),
      handedNumber(onePlusS, [this] { return 1 + siteS(); })};
  if (Text4.number() != 0) values.push_back(handedNumber(H, [this] { return Text4.number(); }));
  app().handBack(*this, caller, std::move(values));
}

// Sa(i) always; the sloshing acceleration, unrounded, into the direction the tank calculator's
// hand-over code asked for.
void Form26::toForm51() {
  Form51& f = app().form51();
  std::vector<model::Application::Handed> values{handedNumber(f.Text18, [this] {
    return impulsiveAcceleration(siteS(), Text1.number(), Combo1.number());
  })};
  const double code = f.Text21.number();
  if (code == 1 || code == 2)
    values.push_back(handedNumber(code == 1 ? f.Text19 : f.Text20,
                                  [this] { return 1.5 * Text3.number() * Combo1.number(); }));
  app().handBack(*this, f, std::move(values));
}

// Writing A runs the footing's own copy of A into Kh first.
void Form26::toForm7() {
  Form7& f = app().form7();
  app().handBack(*this, f,
                 {handedNumber(f.Text26, [this] { return peakGroundVelocity(Text3.number()); }),
                  handedNumber(f.Text27, [this] { return Text1.number(); }),
                  handedNumber(f.Text3, [this] { return Text1.number(); })});
}

}  // namespace drenmak
