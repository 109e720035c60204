#pragma once
// Spectral accelerations of a tank standing at a height Z of a building of roof height H: the
// sloshing mass amplified per direction by ap, the impulsive mass without amplification.

namespace drenmak {

// The amplification of the sloshing mass from the ratio of its period Tc to the building's
// period T along the same direction.
double periodAmplification(double Tc, double T);

struct FloorInputs {
  double A = 0;         // design base acceleration ratio
  double onePlusS = 0;  // site factor 1 + S
  double Ip = 0;        // importance factor
  double apx = 0, apy = 0;
  double Z = 0;  // height of the tank above the base, m
  double H = 0;  // roof height, m
};

struct FloorAccelerations {
  double Sczx = 0, Sczy = 0;  // sloshing mass along x and y, g
  double Siz = 0;             // impulsive mass, g
};

// The message that refuses the inputs, or null when they can be calculated.
const char* floorInputFault(const FloorInputs& in);

// Only for inputs that floorInputFault accepts.
FloorAccelerations floorAccelerations(const FloorInputs& in);

}  // namespace drenmak
