#include "members/compressive_stress.h"
#include "members/effective_length.h"
#include "members/fire_protection.h"
#include "members/reduced_beam_section.h"
#include "members/section_check.h"
#include "model/numbers.h"
#include "samples.h"

namespace soundness {
namespace {

// An IPE 300 where a rolled beam is asked for: h 300 mm, tf 10.7 mm, A 53.8 cm2, Ix 8356 cm4,
// Iy 604 cm4, Sx 557 cm3, Zx 628 cm3, iy 3.35 cm.
AddSamples add{
    // Gravity load: the loaded width and the clear span.
    {.dialog = "Form29", .button = "Command1", .fields = {{"Text6", "2"}, {"Text7", "5"}}},
    // Section check, I shape: the flange width and the web height.
    {.dialog = "Form15", .button = "Command1", .fields = {{"Text3", "20"}, {"Text4", "30"}}},
    // Box shape: h and b (the box sizes itself as they are typed).
    {.dialog = "Form15", .button = "Command2", .fields = {{"Text11", "30"}, {"Text48", "30"}}},
    // IPE unbraced length.
    {.dialog = "Form15",
     .button = "Command6",
     .fields = {{"Text38", "628"},
                {"Text37", "557"},
                {"Text36", "1.07"},
                {"Text35", "30"},
                {"Text39", "3.35"},
                {"Text44", "604"}}},
    // Beam check on its own (the section-check road).
    {.dialog = "Form34",
     .button = "Command1",
     .fields = {{"Text3(0)", "10"},
                {"Text4", "2.5"},
                {"Text6", "20"},
                {"Text5", "1.07"},
                {"Text8", "30"}}},
    // Compressive stress of a single member, opened by the effective length dialog's "Cal Fa",
    // its values typed here.
    {.dialog = "Form11",
     .button = "Command1",
     .open =
         [](drenmak::Program& p) {
           p.form5().show();
           p.run(p.form5(), [&p] {
             p.form11().showForSingle(p.form5(), drenmak::Form11::Caller::EffectiveLength, {});
           });
         },
     .fields = {{"Text1", "53.8"},
                {"Text2", "8356"},
                {"Text3", "604"},
                {"Text5", "1"},
                {"Text6", "1"},
                {"Text7", "300"},
                {"Text16", "2400"}}},
    // Reduced beam section of a section check's I shape, each cut in the middle of its range.
    {.dialog = "Form56",
     .button = "Command1",
     .open =
         [](drenmak::Program& p) {
           drenmak::Form15& check = p.form15();
           check.show();
           check.Text3.setText("20");
           check.Text4.setText("30");
           check.Command1.press();
           check.Command7.press();
           drenmak::Form56& rbs = p.form56();
           const auto middle = [](model::TextBox& low, model::TextBox& high, model::TextBox& cut) {
             cut.setText(model::str((low.number() + high.number()) / 2));
           };
           middle(rbs.Text1, rbs.Text3, rbs.Text2);
           middle(rbs.Text4, rbs.Text6, rbs.Text5);
           middle(rbs.Text7, rbs.Text9, rbs.Text8);
         }},
    // Fire protection of the section check's box: a coating rated first, then the concrete-filled
    // column on its defaults, so that the press shows both ratings.
    {.dialog = "Form67",
     .button = "Command1",
     .open =
         [](drenmak::Program& p) {
           drenmak::Form15& check = p.form15();
           check.show();
           check.Text11.setText("30");
           check.Text48.setText("30");
           check.Command2.press();
           check.Command10.press();
           drenmak::Form67& fire = p.form67();
           fire.Option4.setValue(true);
           fire.Command1.press();
         },
     .fields = {{"Option2", "1"}, {"Option8", "1"}}},
    // Lateral support: the brace force, the moment, ho, Lb, L and E.
    {.dialog = "Form71",
     .button = "Command1",
     .fields = {{"Text1", "10"},
                {"Text2", "20"},
                {"Text3", "29"},
                {"Text4", "150"},
                {"Text6", "42"},
                {"Text9", "2040000"}}},
    // Effective length factor: every member of both joints, all IPE 300 of 3 m and 5 m, without
    // the joint check.
    {.dialog = "Form5",
     .button = "Command1",
     .fields = {{"Check1", "0"},
                {"Text1", "500"},
                {"Text2", "8356"},
                {"Text9", "500"},
                {"Text11", "8356"},
                {"Text3", "300"},
                {"Text4", "8356"},
                {"Text8", "300"},
                {"Text10", "8356"},
                {"Text18", "500"},
                {"Text19", "8356"},
                {"Text25", "500"},
                {"Text26", "8356"},
                {"Text29", "300"},
                {"Text30", "8356"}}},
};

}  // namespace
}  // namespace soundness
