/*
 * Wires nine numbered buttons to one path: choose() sets the builder up for the chosen code, hands
 * that code to the family picker, limits the picker's families, loads the matching picture and
 * opens the picker modally. The builder and the picker are shared forms fetched from app(), so
 * what is set here stays on them after this menu hides. Choosing another code therefore has to set
 * their states again, not rely on a fresh form.
 */
#include "sections/section_type_menu.h"

#include <string>

#include "app/main_menu.h"
#include "sections/profile_family_picker.h"
#include "sections/section_builder.h"

namespace drenmak {

Form47::Form47(Program& program)
    : Form(program, "Form47",
           {.caption = "SECTIONS", .width = 3420, .height = 3735, .back = model::kWhite}) {
  // The close picture only hides the menu; closing the window unloads it.
  Image2.onClick = [this] {
    app().form4().show();
    hide();
  };
  onUnload = [this] {
    app().form4().show();
    hide();
  };
  model::CommandButton* buttons[] = {&Command1, &Command2, &Command3, &Command4, &Command5,
                                     &Command6, &Command7, &Command8, &Command9};
  // n is captured by value, so each handler keeps its own number: Command7 calls choose(7). The
  // array must stay in code order.
  for (int n = 1; n <= 9; ++n) buttons[n - 1]->onClick = [this, n] { choose(n); };
}

void Form47::choose(int code) {
  setUpBuilder(code);
  Form45& picker = app().form45();
  app().handOver(*this, picker, {fixed(picker.Text1, std::to_string(code))},
                 model::Application::AtClose::Keep);
  enableFamilies(code);
  app().form46().Picture2.setPicture(sectionImage(code));
  hide();
  app().form45().showModal();
}

void Form47::setUpBuilder(int n) {
  Form46& b = app().form46();
  auto among = [n](std::initializer_list<int> codes) {
    for (int c : codes)
      if (c == n) return true;
    return false;
  };
  if (n == 7) {
    b.Frame8.setVisible(false);
    b.Frame10.setVisible(false);
  } else if (n == 4 || n == 5) {
    // The profile switch decides which of the two profiles is on view.
    if (b.Check1.value() == 0)
      b.Frame8.setVisible(true);
    else
      b.Frame10.setVisible(true);
  } else {
    b.Frame8.setVisible(true);
  }
  b.Frame8.setEnabled(n != 7);
  b.Frame7.setVisible(n != 7);
  b.Frame6.setVisible(n == 7);
  // The builder starts the chosen section from these.
  std::vector<model::Application::Handed> presets;
  // Values are only collected here. The single handOver below moves the list away, so a new preset
  // has to be added before that call.
  const auto preset = [&presets](model::Control& c, const char* value) {
    presets.push_back(fixed(c, value));
  };
  if (n == 7) {
    for (model::TextBox* t : {&b.Text1, &b.Text2, &b.Text3, &b.Text4}) preset(*t, "");
  } else {
    b.Text1.setEnabled(n != 4);
    b.Text2.setEnabled(n != 4);
  }
  // One flag drives Text18, its two labels and Check2, so these appear and vanish together.
  const bool spaced = among({2, 3, 6, 8, 9});
  b.Text18.setVisible(spaced);
  b.Label18.setVisible(spaced);
  b.Label70.setVisible(spaced);
  b.Text18.setEnabled(spaced);
  b.Check1.setVisible(among({4, 5, 6}));
  if (n == 4 || n == 5) b.Check1.setCaption("Horizental Profile define");
  if (n == 6) b.Check1.setCaption("U shape profil define else I shape define");
  if (spaced) preset(b.Check2, "0");
  app().handOver(*this, b, std::move(presets), model::Application::AtClose::Keep);
  b.Check2.setVisible(spaced);
  if (n == 1) b.Check3.setVisible(true);
  b.Check4.setVisible(among({1, 2, 3, 4, 5, 8}));
  if (n != 2) b.Check7.setVisible(n == 1 || n == 7);
}

// Takes the same code as setUpBuilder. Code 2 enables five families, code 3 the same without CPE,
// and code 9 UNP alone.
void Form47::enableFamilies(int n) {
  Form45& p = app().form45();
  const bool iShapes = n >= 1 && n <= 5;
  p.Command2.setEnabled(iShapes);           // INP
  p.Command1.setEnabled(iShapes);           // IPE
  p.Command3.setEnabled(iShapes);           // IPB
  p.Command6.setEnabled(iShapes);           // IPBi
  p.Command8.setEnabled(n == 1 || n == 2);  // CPE
  p.Command9.setEnabled(false);             // CPB
  p.Command4.setEnabled(n == 8 || n == 9);  // UNP
  p.Command7.setEnabled(n == 6);            // I+U
  p.Command5.setEnabled(n == 7);            // BOX
}

}  // namespace drenmak
