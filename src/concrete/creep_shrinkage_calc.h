#pragma once
// Creep and shrinkage of concrete after ACI 209: the six correction factors of each, their
// product, the ultimate creep coefficient and the ultimate shrinkage strain. The creep factors
// also reduce the concrete modulus of the floor vibration calculator.

namespace drenmak {

struct CreepInputs {
  double H = 0;  // relative humidity of the air, %
  double A = 0;  // air content of the concrete, %
  double F = 0;  // fine aggregate content, %
  double L = 0;  // age at loading (formwork removal), days
  double S = 0;  // slump, cm
  double d = 0;  // thickness of the slab or member, cm
};

struct CreepFactors {
  double Kh = 0, Kac = 0, Kf = 0, Kto = 0, Ks = 0, Kd = 0;
  double gammaCr = 0;  // product of the six factors
  double Cu = 0;       // ultimate creep coefficient
};

// The straight-line factors, unbounded; L must be positive.
CreepFactors creepFactors(const CreepInputs& in);

// Whether the inputs describe a real concrete: none negative, the age positive and the three
// percentages at most 100. The factors are straight lines that go on past these limits into
// values that mean nothing.
bool physicalCreepInputs(const CreepInputs& in);

struct ShrinkageFactors {
  double Kh = 0, Kac = 0, Kf = 0, KB = 0, Ks = 0, Kd = 0;
  double lambdaSh = 0;  // product of the six factors
  double epsSh = 0;     // ultimate shrinkage strain
};

// B: cement content, kg/m3. The thickness factor has no threshold, unlike the creep one.
ShrinkageFactors shrinkageFactors(const CreepInputs& in, double B);

// A slab so thick that a thickness factor falls to 0 or below (d above 93.9 cm for shrinkage,
// 141.8 cm for creep) would give no creep or a negative one.
inline constexpr const char* kThicknessOutOfRangeText =
    "d(cm) is too large: the thickness factor would be 0 or negative...!";

}  // namespace drenmak
