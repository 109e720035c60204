#pragma once
// The eight brace forces a brace calculator hands to the beam connection forces sheet, each
// worked out afresh from the calculator's fields and rounded to 2 decimals.

#include <array>
#include <functional>
#include <vector>

#include "model/application.h"
#include "model/numbers.h"
#include "shared/connection_forces.h"

namespace drenmak {

// `forces` are the forces for the sheet's Text1, Text2, Text3, Text4 (the components), Text6,
// Text9 (the top box) and Text5, Text8 (the bottom box). Each reads only the fields it is worked
// from, so that a blank one empties only the forces that need it.
inline std::vector<model::Application::Handed> sheetForces(
    Form31& sheet, const std::array<std::function<double()>, 8>& forces) {
  const std::array<model::TextBox*, 8> fields{&sheet.Text1, &sheet.Text2, &sheet.Text3,
                                              &sheet.Text4, &sheet.Text6, &sheet.Text9,
                                              &sheet.Text5, &sheet.Text8};
  std::vector<model::Application::Handed> values;
  for (std::size_t i = 0; i < fields.size(); ++i)
    values.push_back(
        {fields[i], [force = forces[i]] { return model::str(model::roundHalfEven(force(), 2)); }});
  return values;
}

}  // namespace drenmak
