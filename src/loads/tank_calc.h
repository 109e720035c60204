#pragma once
// Seismic forces on a tank of liquid by the two-mass model: an impulsive mass that moves with
// the walls and a convective (sloshing) mass on springs, each with its weight, height and, for
// the sloshing, its period; a rectangular tank per plan direction, a cylindrical one alike in
// both.

namespace drenmak {

enum class TankShape { Rectangular, Cylindrical };

struct TankInputs {
  TankShape shape = TankShape::Rectangular;
  double L = 0;   // plan length along x, m (rectangular)
  double B = 0;   // plan width along y, m (rectangular)
  double D = 0;   // diameter, m (cylindrical)
  double HL = 0;  // liquid depth, m
  double ML = 0;  // liquid density, kg/m3
};

// Shaking along one plan direction.
struct TankDirection {
  double Tc = 0;  // sloshing period, s
  double Wi = 0;  // impulsive weight, kg
  double Wc = 0;  // convective weight, kg
  double hi = 0;  // height of the impulsive weight, m
  double hc = 0;  // height of the convective weight, m
};

struct TankMasses {
  double Wt = 0;  // total liquid weight, kg
  TankDirection x, y;
};

// The message that refuses the inputs, or null when they can be calculated. Beyond an exponent
// of about 709 the hyperbolic functions of the model overflow, so tanks far too slender or far
// too shallow for it are refused with the rest.
const char* tankInputFault(const TankInputs& in);

// Only for inputs that tankInputFault accepts.
TankMasses tankMasses(const TankInputs& in);

struct TankForceInputs {
  double Sai = 0;                             // spectral acceleration of the impulsive mass, g
  double Scx = 0;                             // of the convective mass along x, g
  double Scy = 0;                             // along y, g
  double Wix = 0, Wiy = 0, Wcx = 0, Wcy = 0;  // weights as shown, ton
  double Ri = 0, Rc = 0;                      // behaviour factors
  double b = 0;                               // factor of alfa
};

struct TankForces {
  double Pix = 0, Piy = 0, Pcx = 0, Pcy = 0;  // ton
  double alfa = 0;
};

// Behaviour factors of zero or below are refused.
const char* tankForceFault(const TankForceInputs& in);

// Only for inputs that tankForceFault accepts.
TankForces tankForces(const TankForceInputs& in);

}  // namespace drenmak
