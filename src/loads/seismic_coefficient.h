#pragma once
// The seismic coefficient calculator "Standard 2800 4th": the design spectrum of one site gives
// B.A at the period T, the seismic coefficient C (never below 0.12 A I) and the exponent K; the
// period comes typed or from the building's height. The main menu opens it, and so do the load
// dialogs and the footing calculator as a value provider: closing it hands A, 1 + S, H, the
// accelerations or the peak ground velocity back to the caller that opened it, and it closes
// with that caller.

#include <optional>
#include <utility>
#include <vector>

#include "app/form.h"
#include "loads/seismic_spectrum.h"
#include "loads/spectrum_plot.h"

namespace drenmak {

class Form26 final : public Form {
 public:
  explicit Form26(Program& program);

  // Opens this dialog beside `caller` as the provider of its values; `values` are what the
  // caller hands it (a period).
  void serve(Form& caller, std::vector<model::Application::Handed> values = {});

  static constexpr const char* kInputErrorText = "error in input data...!";
  std::string inputErrorText() const override { return kInputErrorText; }
  static constexpr const char* kNoPointsText =
      "The period range holds no point of the spectrum: nothing was exported.";

  // ---- the upper frame: site, building and results
  model::Frame Frame1{*this, "Frame1", model::Props{}.at(105, 75, 10365, 2775)};
  // A first: the first field to take the focus must not be an option, which would be chosen.
  model::Label Label5{*this, "Label5", upperCaption(6960, 285, 570, "A (g)=")};
  model::TextBox Text1{*this, "Text1", upperField(7560, 285, 1000, "0.35")};

  model::Frame Frame2{*this, "Frame2",
                      model::Props{.caption = "Soil Type"}.at(120, 180, 1800, 1200).inside(Frame1)};
  model::OptionButton Option1{*this, "Option1", soil(0, "I")};
  model::OptionButton Option2{*this, "Option2", soil(1, "II")};
  model::OptionButton Option3{*this, "Option3", soil(2, "III", true)};
  model::OptionButton Option4{*this, "Option4", soil(3, "IV")};

  model::Frame Frame3{*this, "Frame3",
                      model::Props{.caption = "Hazard"}.at(2040, 195, 2130, 1185).inside(Frame1)};
  model::OptionButton Option5{*this, "Option5", hazard(0, "Low")};
  model::OptionButton Option7{*this, "Option7", hazard(1, "Moderate")};
  model::OptionButton Option6{*this, "Option6", hazard(2, "High")};
  model::OptionButton Option8{*this, "Option8", hazard(3, "Very High", true)};

  model::Frame Frame4{
      *this, "Frame4",
      model::Props{.caption = "Structure"}.at(120, 1440, 1815, 1215).inside(Frame1)};
  model::Label Label9{*this, "Label9", frameCaption(Frame4, 120, 345, 420, "Ru=")};
  model::ComboBox Combo2{
      *this, "Combo2",
      model::Props{.list = {"2.0", "3.0", "3.5", "4.0", "5.0", "5.5", "6.0", "6.5", "7.0", "7.5"}}
          .at(600, 300, 795, 315)
          .inside(Frame4)};
  // The question mark that opens the behaviour-factor table.
  model::PictureBox Picture1{
      *this, "Picture1",
      model::Props{.picture = kHelpIcon, .border = false}.at(1455, 345, 240, 225).inside(Frame4)};
  model::Label Label10{*this, "Label10", frameCaption(Frame4, 120, 765, 420, "I=")};
  model::ComboBox Combo1{
      *this, "Combo1",
      model::Props{.list = {"0.8", "1.0", "1.2", "1.4"}}.at(600, 720, 795, 315).inside(Frame4)};

  model::Frame Frame5{*this, "Frame5",
                      model::Props{.caption = "Period"}.at(2040, 1440, 6615, 1215).inside(Frame1)};
  model::OptionButton Option9{*this, "Option9",
                              formula(0, "T=0.08 H^ 0.75  (قاب خمشي يا مهاربند برون محور فولادي)")};
  model::OptionButton Option10{*this, "Option10",
                               formula(1, "T=0.05 H^ 0.9    (قاب خمشي بتن آرمه)")};
  model::OptionButton Option11{
      *this, "Option11", formula(2, "T=0.05 H^ 0.75  (دوگانه، ديوار برشي يا مهاربند هم محور)")};
  model::CheckBox Check2{*this, "Check2",
                         model::Props{.caption = "افزايش 0.25 درصد", .rightToLeft = true}
                             .at(4740, 240, 1755, 285)
                             .inside(Frame5)};
  model::Label Label11{*this, "Label11", frameCaption(Frame5, 5250, 765, 600, "T(sec)=")};
  model::TextBox Text5{*this, "Text5", model::Props{}.at(5850, 720, 645, 315).inside(Frame5)};
  model::Label Label8{*this, "Label8", upperCaption(6960, 1080, 570, "H (m)=")};
  model::TextBox Text4{*this, "Text4", upperField(7560, 1080, 1000, "").disabled()};
  // In the period frame's area but not in the frame: disabling the frame leaves it usable.
  model::CommandButton Command5{
      *this, "Command5", model::Props{.caption = "Cal"}.at(6780, 2130, 480, 345).inside(Frame1)};

  // Sampling range of the spectrum, in seconds.
  model::Label Label1{*this, "Label1", upperCaption(4410, 285, 780, "T (start)=")};
  model::TextBox tstart{*this, "tstart", samplingField(285, "0.01")};
  model::Label Label2{*this, "Label2", upperCaption(4410, 680, 780, "T (end)=")};
  model::TextBox tend{*this, "tend", samplingField(680, "4")};
  model::Label Label3{*this, "Label3", upperCaption(4410, 1080, 780, "Step=")};
  model::TextBox xstep{*this, "xstep", samplingField(1080, "0.01")};
  // "sec" after each of the three.
  model::ControlArray<model::Label> Label4{
      *this, "Label4", {{0, secondsUnit(285)}, {1, secondsUnit(680)}, {2, secondsUnit(1080)}}};

  model::CommandButton Command1{*this, "Command1", upperButton(240, "Show Diagram")};
  model::CommandButton Command3{*this, "Command3", upperButton(630, "Export B.A")};
  model::CommandButton Command4{*this, "Command4", upperButton(1010, "Calculate C")};

  model::Label Label12{*this, "Label12", upperCaption(8760, 1665, 570, "K =")};
  model::TextBox Text7{*this, "Text7", result(1650)};
  model::Label Label13{*this, "Label13", upperCaption(8760, 2015, 570, "B.A =")};
  model::TextBox Text3{*this, "Text3", result(2000)};
  model::Label Label14{*this, "Label14", upperCaption(8760, 2365, 570, "C =")};
  // Grey until a C is shown: no verdict without a period.
  model::TextBox Text6{*this, "Text6", result(2350)};

  // Each line of the spectrum export passes through here.
  model::TextBox Text8{*this, "Text8",
                       model::Props{.text = "Text8"}.at(9360, 285, 900, 285).hidden()};

  // ---- the lower part: the plot of the spectrum
  model::PictureBox picContainer{
      *this, "picContainer",
      model::Props{.picture = kPlotFrame, .border = false}.at(120, 3000, 10335, 3480)};
  model::PictureBox PicySxale{*this, "PicySxale", ruler(150, 135, 300, 2865, kWindowBack)};
  model::PictureBox picNemodar1{*this, "picNemodar1",
                                model::Props{.back = kPlotBack, .border = false}
                                    .at(480, 405, 9405, 2565)
                                    .inside(picContainer)};
  model::PictureBox picNemodar{
      *this, "picNemodar",
      model::Props{.back = kPlotBack, .border = false}.at(0, 0, 9090, 2565).inside(picNemodar1)};
  model::PictureBox PicxSxale{*this, "PicxSxale", ruler(480, 3015, 9165, 285, model::kWhite)};
  model::Label Label7{*this, "Label7",
                      model::Props{.back = kToolTipBack, .font = "Tahoma", .fontSize = 8.25}
                          .at(7530, 60, 2115, 270)
                          .inside(picContainer)};
  model::Line Line1{*this, "Line1", plotLine(0, 0, 0, 2550, model::kRed)};
  // The cross-hair: vertical and horizontal; shown once it marks a point.
  model::Line Line2{*this, "Line2", plotLine(9360, 0, 9360, 2565, kCrossHair).hidden()};
  model::Line Line3{*this, "Line3", plotLine(0, 15, 9090, 15, kCrossHair).hidden()};
  model::HScrollBar HScroll1{*this, "HScroll1",
                             model::Props{.max = 0, .smallChange = 1, .largeChange = 10}
                                 .at(150, 6480, 10335, 225)
                                 .disabled()};
  model::Label Label6{*this, "Label6",
                      model::Props{.caption = "X Axis Scale : 1X"}.at(165, 6750, 1260, 255)};
  model::Slider Slider1{
      *this, "Slider1",
      model::Props{.value = 1, .min = 1, .max = 10, .smallChange = 1, .largeChange = 5}.at(
          1440, 6720, 3075, 225)};

  static constexpr const char* kHelpIcon = "drenmak.question";
  static constexpr const char* kPlotFrame = "drenmak.spectrum_axes";

  // The soil parameters of the last spectrum calculation of the run (0 before the first).
  double S = 0, T0 = 0, Ts = 0;
  // A spectrum has been drawn since the dialog was loaded.
  bool diagramDrawn = false;
  // A caller opened this opening: closing it then never brings the main menu back.
  bool servesCaller = false;
  // The spectrum point store of the last "Show Diagram" of the run, with its sampling: the plot,
  // the read-out and the export all read these, never the fields typed since.
  std::vector<double> spectrum;
  SpectrumSampling sampled;
  // The period and value the cross-hair stands at, once placed after a drawing.
  std::optional<std::pair<double, double>> crossHair;

 private:
  static constexpr model::Color kBrightGreen = 0x00FF00;
  static constexpr model::Color kPlotBack = 0xEEFFFF;
  static constexpr model::Color kCrossHair = 0xFF8080;
  static constexpr model::Color kWindowBack = model::kWindowBackground;
  static constexpr model::Color kToolTipBack = 0x80000018;

  model::Props soil(int row, const char* caption, bool chosen = false);
  model::Props hazard(int row, const char* caption, bool chosen = false);
  model::Props formula(int row, const char* caption);
  model::Props upperCaption(int left, int top, int width, const char* caption);
  model::Props upperField(int left, int top, int width, const char* text);
  model::Props samplingField(int top, const char* text);
  model::Props secondsUnit(int top);
  model::Props upperButton(int top, const char* caption);
  model::Props result(int top);
  static model::Props frameCaption(model::Frame& frame, int left, int top, int width,
                                   const char* caption);
  model::Props ruler(int left, int top, int width, int height, model::Color back);
  model::Props plotLine(int x1, int y1, int x2, int y2, model::Color colour);

  void load();
  SoilType soilType();
  Hazard hazardLevel();
  SoilParameters selectSoilParameters();
  void clearResults();

  void soilClicked();
  void hazardClicked(model::OptionButton& level, Hazard h);
  void accelerationChanged();
  void heightChanged();
  void periodChanged();
  void periodOptionClicked();
  void structureChanged();
  void samplingChanged();
  // No spectrum on the screen: the plot, its rulers, the cross-hair and the read-out go.
  void emptyPlot();
  void clearDesignPoint();

  void showDiagram();
  // `asked`: the user pressed the button; a missing input is then named in a message.
  void calculateC(bool asked);
  void calculatePeriod(bool asked);
  void showBehaviourFactors();
  void handBack();
  // S of the spectrum calculated last, or of the site chosen now before any.
  double siteS();

  // The spectrum plot, its cross-hair and the export.
  void sampleSpectrum(double A);
  void drawSpectrum();
  void drawRulers();
  void placeDesignPoint(double T, double V);
  void placeCrossHair(double T, double V);
  void zoomChanged();
  void panChanged();
  void trackMouse(double x);
  void exportSpectrum();
  // Twips on picNemodar of a period and of a value of B.A in the last drawing.
  double periodTwips(double T);
  double valueTwips(double V);
  double plotPeak();

  // Hand-backs into the callers.
  void toSite(Form& caller, model::TextBox& A, model::TextBox& onePlusS, model::TextBox& H);
  void toForm51();
  void toForm7();
};

}  // namespace drenmak
