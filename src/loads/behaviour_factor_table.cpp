/*
 * Draws the whole table of behaviour factors as one picture when the form is built.
 * behaviourFactorRows() supplies the texts, table() lays them out from top to bottom in a Sketch,
 * and the constructor registers the result under the name that Picture1 shows. The layout follows
 * the number of rows, but the form's height is fixed, so added rows push the legend towards the
 * lower edge.
 */
#include "loads/behaviour_factor_table.h"

#include "app/sketch.h"

namespace drenmak {

// Built on the first call and shared afterwards, so the reference stays valid. The order is the
// order on screen, each heading standing above its systems. The factors are texts because they are
// only printed, and one of them may be "-".
const std::vector<BehaviourFactorRow>& behaviourFactorRows() {
  static const std::vector<BehaviourFactorRow> rows = {
      {"الف- سيستم ديوارهاي باربر", "", "", "", ""},
      {"1- ديوارهاي برشي بتن آرمه ويژه", "5", "2.5", "4.5", "50"},
      {"2- ديوارهاي برشي بتن آرمه متوسط", "4", "2.5", "4", "30"},
      {"3- ديوارهاي برشي بتن آرمه معمولي", "3", "2.5", "3", "15"},
      {"ب- سيستم قاب ساختماني", "", "", "", ""},
      {"1- ديوارهاي برشي بتن آرمه ويژه", "6", "2.5", "5", "50"},
      {"2- ديوارهاي برشي بتن آرمه متوسط", "5", "2.5", "4.5", "35"},
      {"3- ديوارهاي برشي بتن آرمه معمولي", "4", "2.5", "4", "15"},
      {"4- مهاربندي واگراي ويژه فولادي", "7", "2", "4", "50"},
      {"5- مهاربندي کمانش تاب", "7", "2", "5", "50"},
      {"6- مهاربندي همگراي ويژه فولادي", "5.5", "2", "5", "50"},
      {"7- مهاربندي همگراي معمولي فولادي", "3.5", "2", "3.5", "15"},
      {"پ- سيستم قاب خمشي", "", "", "", ""},
      {"1- قاب خمشي بتن آرمه ويژه", "7.5", "3", "5.5", "200"},
      {"2- قاب خمشي بتن آرمه متوسط", "5", "3", "4.5", "35"},
      {"3- قاب خمشي بتن آرمه معمولي", "3", "3", "2.5", "-"},
      {"4- قاب خمشي فولادي ويژه", "7.5", "3", "5.5", "200"},
      {"5- قاب خمشي فولادي متوسط", "5", "3", "4", "50"},
      {"6- قاب خمشي فولادي معمولي", "3.5", "3", "3", "-"},
      {"ت- سيستم دوگانه يا ترکيبي", "", "", "", ""},
      {"1- قاب خمشي ويژه + ديوار برشي بتن آرمه ويژه", "7.5", "2.5", "6", "200"},
      {"2- قاب خمشي بتن آرمه متوسط + ديوار برشي ويژه", "6.5", "2.5", "5", "70"},
      {"3- قاب خمشي بتن آرمه متوسط + ديوار برشي متوسط", "6", "2.5", "5", "50"},
      {"4- قاب خمشي فولادي ويژه + مهاربندي واگراي ويژه", "7.5", "2.5", "4", "200"},
      {"5- قاب خمشي فولادي متوسط + مهاربندي واگراي ويژه", "6", "2.5", "4", "70"},
      {"6- قاب خمشي فولادي ويژه + مهاربندي کمانش تاب", "7.5", "2.5", "5", "200"},
      {"7- قاب خمشي فولادي متوسط + مهاربندي کمانش تاب", "6", "2.5", "5", "70"},
      {"8- قاب خمشي فولادي ويژه + مهاربندي همگراي ويژه", "7", "2.5", "5.5", "200"},
      {"9- قاب خمشي فولادي متوسط + مهاربندي همگراي ويژه", "6", "2.5", "5", "70"},
  };
  return rows;
}

namespace {

// In pixels of the dialog: the system column on the left, then the four factors.
constexpr double kW = Form25::kWidth / 15.0, kH = Form25::kHeight / 15.0;
// The form is 7215 by 11985 units, or 481 by 799 pixels at 15 to the pixel. kRight is then 471,
// and the four factor columns are (471 - 272) / 4 = 49.75 wide.
constexpr double kLeft = 10, kRight = kW - 10;
constexpr double kFactorsLeft = 272, kFactorWidth = (kRight - kFactorsLeft) / 4;
constexpr double kRowHeight = 21, kTop = 58;
// Colours are 0xBBGGRR, so kInk is a dark blue: blue 128, green 64, red 0.
constexpr model::Color kInk = 0x804000, kHeading = 0xF0E0D0, kHeader = 0xE0C8B0;

Sketch table() {
  Sketch s(kW, kH);
  s.text(kLeft, 8, "جدول 3-4  ضريب رفتار ساختمان", 11, kInk);
  s.text(kLeft, 32, "Standard 2800 (4th edition), Table 3-4", 7.5, 0x606060);
  const auto& rows = behaviourFactorRows();
  // One row more for the column titles: 29 rows give 58 + 21 * 30 = 688. The legend then starts at
  // 696 and its last line at 747, within the height of 799.
  const double bottom = kTop + kRowHeight * (rows.size() + 1);
  s.fill(kLeft, kTop, kRight, kTop + kRowHeight, kHeader);
  s.text(kLeft + 6, kTop + 4, "سيستم مقاوم در برابر نيروهاي جانبي", 8);
  const char* headers[] = {"Ru", "Ω0", "Cd", "Hm (m)"};
  for (int c = 0; c < 4; ++c) s.text(kFactorsLeft + c * kFactorWidth + 8, kTop + 4, headers[c], 8);
  double y = kTop + kRowHeight;
  for (const BehaviourFactorRow& r : rows) {
    // An empty Ru alone makes a row a heading: shaded, in larger coloured text, less indented and
    // without factors.
    const bool heading = r.Ru.empty();
    if (heading) s.fill(kLeft, y, kRight, y + kRowHeight, kHeading);
    s.text(kLeft + (heading ? 6 : 16), y + 4, r.system, heading ? 8 : 7.5, heading ? kInk : 0);
    if (!heading) {
      // Must keep the order of the titles in headers, as the index alone chooses the column.
      const std::string* factors[] = {&r.Ru, &r.Omega0, &r.Cd, &r.Hm};
      for (int c = 0; c < 4; ++c)
        s.text(kFactorsLeft + c * kFactorWidth + 10, y + 4, *factors[c], 7.5);
    }
    // Rules the top of each row; the bottom edge of the last one comes from the box drawn after
    // the loop.
    s.line(kLeft, y, kRight, y, 0xA0A0A0);
    y += kRowHeight;
  }
  s.box(kLeft, kTop, kRight, bottom, kInk);
  for (int c = 0; c < 4; ++c)
    s.line(kFactorsLeft + c * kFactorWidth, kTop, kFactorsLeft + c * kFactorWidth, bottom, kInk);
  // The legend, one symbol a line so that the Persian text keeps its order.
  const char* legend[][2] = {{"Ru", "ضريب رفتار ساختمان"},
                             {"Ω0", "ضريب اضافه مقاومت"},
                             {"Cd", "ضريب بزرگنمايي تغيير مکان جانبي"},
                             {"Hm", "حداکثر ارتفاع مجاز ساختمان (متر)"}};
  double ly = bottom + 8;
  for (const auto& [symbol, meaning] : legend) {
    s.text(kLeft, ly, symbol, 7.5, kInk);
    s.text(kLeft + 30, ly, meaning, 7.5);
    ly += 17;
  }
  return s;
}

}  // namespace

Form25::Form25(Program& program)
    : Form(program, "Form25",
           {.caption = "ضرايب رفتار جدول 3-4",
            .width = kWidth,
            .height = kHeight,
            .back = model::kWindowBackground}) {
  // Picture1 is a member, so it is constructed before this body runs and refers to the picture by
  // name only. The sketch has the proportions of Picture1, one unit to the pixel.
  registerPicture(kTable, table());
}

}  // namespace drenmak
