/*
 * Registers samples for the connection dialogs while the program's statics are initialised. Most
 * only list fields, and openSample then shows the dialog and enters them. Three name a road that
 * does earlier work first: Form33, and the second buttons of Form12 and Form19. The roads write to
 * the controls directly, whereas a sample's own fields go through enter once its road is done. The
 * weld samples are built in a loop, because their names differ only by a number.
 */
#include "beam_connections/angle_connection.h"
#include "beam_connections/end_plate.h"
#include "beam_connections/flange_cover_plate.h"
#include "beam_connections/wufw_wizard.h"
#include "samples.h"

namespace soundness {
namespace {

// The WUF-W wizard with a beam, its flange force and its flange bolts on two shear planes, as the
// moment dialog and a bolt check leave it, then its "Cover Plate", which hands the plate its
// values.
void coverPlateRoad(drenmak::Program& p) {
  drenmak::Form27& w = p.form27();
  w.show();
  // Only the first entry spells out std::pair: that fixes the type of the list, which the bare
  // braces after it could not do by themselves.
  for (auto [t, v] : {std::pair{&w.Text2, "30"},
                      {&w.Text8, "100"},
                      {&w.Text13, "4"},
                      {&w.Text12, "20"},
                      {&w.Text17, "1.07"},
                      {&w.Text18, "15"},
                      {&w.Text21, "2"}})
    t->setText(v);
  // The road enables the button itself, since it writes the values without running the moment
  // dialog or the bolt check.
  w.Command7.setEnabled(true);
  w.Command7.press();
}

// The welds are sized for angles designed first.
void anglesDesigned(drenmak::Program& p) {
  // The inputs are those of the Form12 Command1 sample, with list index 0 standing for its "#0".
  // The Command2 sample adds no fields, so all that its button works from is set up here.
  drenmak::Form12& f = p.form12();
  f.show();
  f.Text1.setText("10");
  f.Text6.setText("30");
  f.Combo1.setListIndex(0);
  f.Command1.press();
}

// The plate is designed for a connection whose moment capacity was worked out first.
void endPlateDesigned(drenmak::Program& p) {
  // Repeats the inputs of the Form19 Command1 sample, with list index 1 for its "#1"; a change to
  // one has to be made in the other to keep them alike. The Command2 sample then enters Text17 and
  // Text18 itself.
  drenmak::Form19& f = p.form19();
  f.show();
  for (auto [field, text] : {std::pair{&f.Text1, "60"},
                             {&f.Text3, "5"},
                             {&f.Text7, "5"},
                             {&f.Text6, "20"},
                             {&f.Text20, "10"},
                             {&f.Text21, "10"}})
    field->setText(text);
  f.Combo1.setListIndex(1);
  f.Check1.setValue(0);
  f.Command1.press();
}

using Fields = std::vector<std::pair<std::string, std::string>>;

// A column of the continuity plate dialog and the flange force on it, then what one frame
// needs besides.
Fields column(const Fields& more) {
  // The five common fields come first and those of the frame after them, and they are entered in
  // that order. For Command3 this gives seven entries: Text1, Text6, Text2, Text5, Text10, then
  // Text3 and last the click on Option1.
  Fields f{{"Text1", "30"}, {"Text6", "2"}, {"Text2", "1.2"}, {"Text5", "30"}, {"Text10", "60"}};
  f.insert(f.end(), more.begin(), more.end());
  return f;
}

// An entry without .open holds an empty function, which openSample tests for before it shows the
// dialog on its own.
AddSamples add{
    {.dialog = "Form44", .button = "Command1", .fields = {{"Text7", "30"}}},
    {.dialog = "Form17", .button = "Command1", .fields = {{"Text6", "10"}, {"Text10", "5"}}},
    {.dialog = "Form24",
     .button = "Command1",
     .fields = {{"Combo1", "#6"},
                {"Text9", "10000"},
                {"Combo2", "#1"},
                {"Text6", "30"},
                {"Text10", "40"},
                {"Text13", "1"},
                {"Text16", "4"}}},
    {.dialog = "Form65",
     .button = "Command1",
     .fields =
         {{"Text12", "3600"}, {"Text2", "10"}, {"Text3", "4"}, {"Text5", "22"}, {"Text10", "1"}}},
    {.dialog = "Form49",
     .button = "Command1",
     .fields = {{"Text7", "10"}, {"Text4", "3"}, {"Combo1", "#6"}}},
    {.dialog = "Form66", .button = "Command1", .fields = {{"Text1", "10"}, {"Text4", "20"}}},
    {.dialog = "Form1",
     .button = "Command1",
     .fields = {{"Text1", "10"}, {"Text2", "30"}, {"Text3", "20"}}},
    {.dialog = "Form1",
     .button = "Command2",
     .fields = {{"Text1", "10"}, {"Text2", "30"}, {"Text3", "20"}}},
    {.dialog = "Form1",
     .button = "Command5",
     .fields = {{"Text1", "10"}, {"Text17", "20"}, {"Text18", "30"}, {"Text13", "2400"}}},
    {.dialog = "Form12",
     .button = "Command1",
     .fields = {{"Text1", "10"}, {"Text6", "30"}, {"Combo1", "#0"}}},
    {.dialog = "Form12", .button = "Command2", .open = anglesDesigned},
    {.dialog = "Form10",
     .button = "Command1",
     .fields = column({{"Text3", "3"}, {"Text12", "1.5"}, {"Text29", "15"}})},
    {.dialog = "Form10",
     .button = "Command3",
     .fields = column({{"Text3", "3"}, {"Option1", "1"}})},
    {.dialog = "Form10",
     .button = "Command4",
     .fields = column({{"Text3", "3"}, {"Text21", "30"}, {"Option2", "1"}})},
    {.dialog = "Form10", .button = "Command5", .fields = column({{"Text12", "1.5"}})},
    {.dialog = "Form27", .button = "Command2", .fields = {{"Text1", "20"}, {"Text2", "30"}}},
    {.dialog = "Form27", .button = "Command3", .fields = {{"Text2", "30"}, {"Text6", "20"}}},
    {.dialog = "Form32", .button = "Command2", .fields = {{"Text1", "20"}, {"Text2", "30"}}},
    {.dialog = "Form33", .button = "Command1", .open = coverPlateRoad},
    {.dialog = "Form74",
     .button = "Command1",
     .fields = {{"Text7", "10"}, {"Text1", "10"}, {"Text8", "25"}}},
    {.dialog = "Form19",
     .button = "Command1",
     .fields = {{"Text1", "60"},
                {"Text3", "5"},
                {"Combo1", "#1"},
                {"Text7", "5"},
                {"Text6", "20"},
                {"Text20", "10"},
                {"Text21", "10"},
                {"Check1", "0"}}},
    {.dialog = "Form19",
     .button = "Command2",
     .open = endPlateDesigned,
     .fields = {{"Text17", "5"}, {"Text18", "30"}}},
    {.dialog = "Form57",
     .button = "Command1",
     .fields = {{"Text1", "20"}, {"Text2", "10"}, {"Text3", "20"}, {"Text4", "30"}}},
    {.dialog = "Form64",
     .button = "Command1",
     .fields =
         {{"Text1", "10"}, {"Text2", "10"}, {"Text3", "10"}, {"Text4", "20"}, {"Text8", "20"}}},
};

// The four weld layouts, each in its own frame.
const bool weldFrames = [] {
  // Runs once, when the constant is initialised, and adds to the same list as the entries above.
  for (int i = 0; i < 4; ++i) {
    // Writes the array form that field() takes apart at the parenthesis: at("Text1") with i = 2
    // gives "Text1(2)".
    const auto at = [i](const char* name) {
      return std::string(name) + "(" + std::to_string(i) + ")";
    };
    // Buttons are numbered from 1 but array members from 0, so i = 2 pairs Command3 with Text1(2),
    // Text2(2), Text5(2) and Text4(2).
    samples().push_back(
        {.dialog = "Form39",
         .button = "Command" + std::to_string(i + 1),
         .fields = {
             {at("Text1"), "10"}, {at("Text2"), "20"}, {at("Text5"), "5"}, {at("Text4"), "1"}}});
  }
  // The value is not used; it only gives the constant something to be initialised with, so that
  // the loop runs.
  return true;
}();

}  // namespace
}  // namespace soundness
