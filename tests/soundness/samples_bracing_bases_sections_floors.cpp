#include "bracing/brace_connection.h"
#include "bracing/corner_brace.h"
#include "bracing/v_brace.h"
#include "samples.h"
#include "sections/profile_family_picker.h"
#include "sections/section_builder.h"
#include "sections/section_type_menu.h"
#include "shared/profile_picker.h"

namespace soundness {
namespace {

// A UNP 120 brace pair, as the profile picker would give it.
const std::vector<std::pair<std::string, std::string>> kBrace37{
    {"Text1", "17"}, {"Text7", "12"}, {"Text29", "9"}, {"Text20", "9"}};

// Rows of the channel table: UNP 120 and UNP 160.
constexpr int kUnp120 = 6, kUnp160 = 8;

// The brace's channel picked from the table, so that the section reaches the compressive stress
// dialog from the picker as well as through the brace calculator.
void pickChannel(drenmak::Program& p, model::Dialog& brace, model::CommandButton& request,
                 int row) {
  brace.show();
  request.press();
  drenmak::Form13& picker = p.form13();
  picker.Grid.setRow(row);
  picker.Grid.setCol(1);
  picker.Grid.onClick();
  picker.Command2.press();
}

AddSamples add{
    // A UNP 120 corner brace: a 45 degree brace in the square-plate window, under a storey of
    // 3.2 m.
    {.dialog = "Form6",
     .button = "Command1",
     .open = [](drenmak::Program& p) { pickChannel(p, p.form6(), p.form6().Command2, kUnp120); },
     .fields = {{"Text30", "3.2"},
                {"Text24", "30"},
                {"Text25", "40"},
                {"Text17", "60"},
                {"Text10", "45"}}},
    // A UNP 160 V brace under a storey of 3.2 m.
    {.dialog = "Form9",
     .button = "Command1",
     .open = [](drenmak::Program& p) { pickChannel(p, p.form9(), p.form9().Command3, kUnp160); },
     .fields = {{"Text23", "3.2"}, {"Text17", "1500"}, {"Text18", "45"}, {"Text21", "40"}}},
    {.dialog = "Form14", .button = "Command1", .fields = {{"Text1", "3.2"}, {"Text2", "6"}}},
    {.dialog = "Form37", .button = "Command1", .fields = kBrace37},
    // The lower plate of the eccentric brace waits for the plate of "Calculate".
    {.dialog = "Form37",
     .button = "Command4",
     .open =
         [](drenmak::Program& p) {
           drenmak::Form37& f = p.form37();
           f.show();
           f.Picture2.setVisible(true);
           for (const auto& [name, text] : kBrace37)
             static_cast<model::TextBox*>(f.find(name))->setText(text);
           f.Command1.press();
         }},
    // An IPE 400 link over a storey length of 600 cm.
    {.dialog = "Form43",
     .button = "Command1",
     .fields = {{"Text1", "40"},
                {"Text2", "1.35"},
                {"Text3", "0.86"},
                {"Text4", "23130"},
                {"Text5", "1306.85"},
                {"Text21", "84.5"},
                {"Text24", "600"}}},
    {.dialog = "Form35",
     .button = "Command1",
     .fields = {{"Text24", "3000"},
                {"Text9", "3000"},
                {"Text5", "44"},
                {"Text6", "40"},
                {"Text7", "4"},
                {"Text23", "4"},
                {"Text25", "100"}}},
    {.dialog = "Form36",
     .button = "Command1",
     .fields = {{"Option1", "1"}, {"Text8", "30"}, {"Text9", "30"}, {"Text7", "100"}}},
    // The panels of the base plate's H column 30 x 30 on its 50 x 50 plate.
    {.dialog = "Form38",
     .button = "Command1",
     .fields = {{"Text1", "30"},
                {"Text2", "15"},
                {"Text3", "10"},
                {"Text8", "10"},
                {"Text9", "30"},
                {"Text12", "30"},
                {"Text10", "40"},
                {"Text11", "2400"}}},
    {.dialog = "Form42",
     .button = "Command1",
     .fields = {{"Text1", "25"},
                {"Text2", "1"},
                {"Text5", "2"},
                {"Text6", "40"},
                {"Text14", "20000"},
                {"Text12", "1000000"}}},
    // One IPE with a cover plate of 10 x 120 mm, checked: "Calculate" is on.
    {.dialog = "Form46",
     .button = "command3",
     .open =
         [](drenmak::Program& p) {
           p.form47().show();
           p.form47().Command1.press();
           p.form45().Command1.press();
           drenmak::Form46& b = p.form46();
           b.GRID.setRow(1);  // the first profile under the header
           b.GRID.setCol(0);
           b.GRID.onClick();
           b.Text1.setText("10");
           b.Text2.setText("120");
           b.command2.press();
         }},
    {.dialog = "Form8",
     .button = "Command1",
     .fields = {{"Text7", "100"},
                {"Text8", "6"},
                {"Text10", "33.4"},
                {"Text11", "2770"},
                {"Text12", "22"},
                {"Text19", "12"}}},
    {.dialog = "Form22",
     .button = "Command1",
     .fields = {{"Check2", "1"}, {"Text10", "28.5"}, {"Text16", "20"}}},
};

}  // namespace
}  // namespace soundness
