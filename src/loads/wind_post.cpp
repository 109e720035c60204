#include "loads/wind_post.h"

#include "loads/wind_calc.h"

namespace drenmak {

Form58::Form58(Program& program)
    : Form(program, "Form58",
           {.caption = "Cal Zx", .width = kL.width(), .height = kL.height(kRows)}) {
  Command1.onClick = [this] { calculate(); };
  // A new Pt handed in by the wind-load calculator empties the post of the old one.
  calculation({.button = &Command1, .results = {&Text3, &Text4}, .positive = {&Text1, &Text2}});
}

// The strip width and the post height must be given (refused before this runs), and a Pt
// handed in; Pt keeps its sign.
void Form58::calculate() {
  // No wind result handed in: no post is designed for nothing.
  if (Text5.number() == 0) {
    app().msgBox(kInputErrorText);
    return;
  }
  const WallPost post = wallPost(Text5.number(), Text1.number(), Text2.number());
  Text3.setRounded(post.Mu, 2);
  Text4.setRounded(post.Zx, 0);
}

}  // namespace drenmak
