/*
 * Registers samples for the load, concrete and foundation dialogs while the program's statics are
 * initialised. Each gives a dialog, the button to press and the fields to fill beforehand, in
 * order. Only the second Form51 sample brings a road, because its button follows a finished tank
 * calculation; for the others openSample simply shows the dialog.
 */
#include "app/program.h"
#include "loads/tank_forces.h"
#include "samples.h"

namespace soundness {
namespace {

// A rectangular tank 6 m by 4 m holding 3 m of water, calculated.
void openCalculatedTank(drenmak::Program& p) {
  // The three inputs repeat those of the Form51 Command1 sample below, so another tank size has to
  // be set in both places to keep them alike. The Command5 sample's own fields, 0.5, 0.4 and 0.4,
  // are entered only after this road has returned.
  drenmak::Form51& f = p.form51();
  f.show();
  f.Text1.setText("6");
  f.Text2.setText("4");
  f.Text3.setText("3");
  f.Command1.press();
}

// A dialog with several calculations has an entry for each button sampled, as Form16 has for
// Command1 to Command3.
AddSamples add{
    // loads
    {.dialog = "Form58",
     .button = "Command1",
     .fields = {{"Text5", "100"}, {"Text1", "3"}, {"Text2", "4"}}},
    {.dialog = "Form41",
     .button = "Command2",
     .fields = {{"Text1", "0.35"}, {"Text2", "1.5"}, {"Text3", "2"}, {"Text7", "12"}}},
    {.dialog = "Form51",
     .button = "Command1",
     .fields = {{"Text1", "6"}, {"Text2", "4"}, {"Text3", "3"}}},
    {.dialog = "Form51",
     .button = "Command5",
     .open = openCalculatedTank,
     .fields = {{"Text18", "0.5"}, {"Text19", "0.4"}, {"Text20", "0.4"}}},
    {.dialog = "Form52",
     .button = "Command2",
     .fields = {{"Text1", "0.35"}, {"Text2", "1.5"}, {"Text7", "12"}, {"Text6", "6"}}},
    // concrete
    {.dialog = "Form16",
     .button = "Command1",
     .fields = {{"Text3", "30"}, {"Text4", "50"}, {"Text5", "10"}, {"Text13", "20"}}},
    {.dialog = "Form16", .button = "Command2", .fields = {{"Text13", "20"}}},
    {.dialog = "Form16", .button = "Command3", .fields = {{"Text32", "40"}, {"Text33", "60"}}},
    {.dialog = "Form61",
     .button = "Command1",
     .fields = {{"Text1", "4000"}, {"Text2", "250"}, {"Text3", "20"}, {"Text5", "1"}}},
    {.dialog = "Form62",
     .button = "Command1",
     .fields =
         {{"Text6", "4000"}, {"Text7", "20"}, {"Text8", "100"}, {"Text9", "3"}, {"Text1", "2"}}},
    {.dialog = "Form63", .button = "Command1", .fields = {{"Text2", "20"}, {"Text3", "30"}}},
    {.dialog = "Form68",
     .button = "Command1",
     .fields = {{"Text3", "20"}, {"Text8", "3"}, {"Text9", "4"}, {"Text5", "50"}, {"Text4", "20"}}},
    {.dialog = "Form69", .button = "Command1", .fields = {{"Text1", "2"}, {"Text2", "5"}}},
    // foundations
    {.dialog = "Form7",
     .button = "Command1",
     .fields = {{"Text6", "2"}, {"Text7", "2"}, {"Text21", "100"}}},
    {.dialog = "Form73",
     .button = "Command1",
     .fields = {{"Text1", "100"}, {"Text2", "50"}, {"Text4", "5"}}},
    {.dialog = "formKS", .button = "Command1", .fields = {{"Text2", "200"}, {"Text4", "0.5"}}},
    {.dialog = "formKS", .button = "Command2", .fields = {{"Text6", "38"}, {"Text5", "2"}}},
};

}  // namespace
}  // namespace soundness
