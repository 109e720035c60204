#include "loads/wind_post.h"

#include "loads/wind_calc.h"

namespace drenmak {

Form58::Form58(Program& program)
    : Form(program, "Form58",
           {.caption = "Cal Zx", .width = kL.width(), .height = kL.height(kRows)}) {
  Command1.onClick = [this] { calculate(); };
}

// No input test: a zero width or height gives a zero post.
void Form58::calculate() {
  const WallPost post = wallPost(Text5.number(), Text1.number(), Text2.number());
  Text3.setRounded(post.Mu, 2);
  Text4.setRounded(post.Zx, 0);
}

}  // namespace drenmak
