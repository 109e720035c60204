#pragma once
// What the web-splice bolt group and the bolted shear tab share: the bolt-diameter list, the grey
// result fields, the two buttons under the inputs, and the way on to the bolt checks.

#include "app/layout.h"
#include "model/control.h"

namespace drenmak {

class Program;

// The editable list of bolt diameters (mm), yellow as every bolt list.
model::Props boltDiameterList(const RowLayout& rows, int row);
model::Props boltResult(const RowLayout& rows, int row);
// `place` 0 or 1 of two buttons across the field and unit columns.
model::Props boltButton(const RowLayout& rows, int row, int place, const char* text);

// The bolt-check dispatcher, without its end-plate choice: a bolt group is checked for shear.
void openBoltChecks(Program& program);

}  // namespace drenmak
