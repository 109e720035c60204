#pragma once
// The design seismic force on a non-structural component fixed at a height Z of a building of
// roof height H, with the floor accelerations at that level and the wall post that carries it.

namespace drenmak {

struct ComponentInputs {
  double A = 0;         // design base acceleration ratio
  double onePlusS = 0;  // site factor 1 + S
  double Wp = 0;        // weight of the component, ton
  double Ip = 0;        // importance factor
  double Rpu = 0;       // behaviour factor
  double ap = 0;        // amplification factor
  double H = 0;         // roof height, m
  double h = 0;         // storey height, m
  double Z = 0;         // height of the component's centre, m
};

struct ComponentForces {
  double Vpu = 0;  // ton
  double Cn = 0;
  double Sah = 0;  // g
  double Saz = 0;  // g
  double Mu = 0;   // ton.m
  double Zx = 0;   // cm3
};

inline constexpr const char* kComponentInputError = "error in input data...!";

// The message that refuses the inputs, or null when they can be calculated.
const char* componentInputFault(const ComponentInputs& in);

// Only for inputs that componentInputFault accepts.
ComponentForces componentForces(const ComponentInputs& in);

}  // namespace drenmak
