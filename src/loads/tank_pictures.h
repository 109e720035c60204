#pragma once
// The pictures of the tank force and floor acceleration dialogs, drawn in pixels of the picture
// boxes that show them (their size in twips is passed in).

#include "app/sketch.h"

namespace drenmak {

// The two-mass model with its forces, a rectangular plan with L, B and the directions of the
// earthquake, a section with the liquid depth and a circular plan with D.
Sketch tankModelPicture(int widthTwips, int heightTwips);

// The behaviour factors Ri and Rc of ground-supported tanks by kind and material.
Sketch tankFactorsPicture(int widthTwips, int heightTwips);

// Saz = 0.4 ap A (1+S) Ip (1 + 2Z/H).
Sketch floorFormulaPicture(int widthTwips, int heightTwips);

// A building of height H with storeys of height h, a component at height z and the force
// profile between Vpu(min) and Vpu(max).
Sketch floorBuildingPicture(int widthTwips, int heightTwips);

}  // namespace drenmak
