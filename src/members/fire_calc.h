#pragma once
// Fire resistance, in hours, of a steel box column: protected by a sprayed mineral-based
// coating, or filled with concrete.

#include <optional>

namespace drenmak {

struct CoatedBox {
  double C1 = 0, C2 = 0;         // coating constants
  double h = 0;                  // coating thickness, mm
  double A = 0;                  // steel area, cm2
  double hb = 0, tf = 0, b = 0;  // web height, plate thickness, width; cm
};

// Nothing when the box has no heated perimeter or no steel area (its fields were cleared); the
// caller has already refused C1 or C2 of 0.
std::optional<double> coatedBoxRating(const CoatedBox& in);

struct FilledBox {
  double fc = 0;  // MPa
  double L = 0;   // mm
  double C = 0;   // axial load, as the dialog scales it
  double K = 0;
  double a = 0;  // aggregate factor
  double D = 0;  // least outer dimension, cm
};

struct FilledRating {
  enum class Status {
    Ok,
    InputError,   // a required input is 0 or negative
    TooWide,      // D above 30.5 cm
    ShortColumn,  // K L of 1000 mm or less, where the formula gives no time
  };
  Status status = Status::InputError;
  double hours = 0;
};

FilledRating filledBoxRating(const FilledBox& in);

}  // namespace drenmak
