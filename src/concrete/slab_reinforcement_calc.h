#pragma once
// Reinforcement of one face of a slab or shell strip in one direction from its shell forces:
// the two layers, a lever arm apart, carry the moment as a couple and half the membrane force
// each; the twisting terms add with their absolute value.

#include <optional>

namespace drenmak {

struct SlabInputs {
  double Fy = 0;            // kgf/cm2
  double D = 0;             // compression face to the tension layer, cm
  double B = 0;             // strip width, cm
  double cover = 0;         // each face to the centre of its layer, cm
  double m11 = 0, m12 = 0;  // bending and twisting moment, ton.m
  double f11 = 0, f12 = 0;  // membrane force and shear, ton/m (tension positive)
};

struct SlabResults {
  double As = 0;     // cm2
  double ratio = 0;  // As over the whole section h B
};

// Empty when the strip has no width, no lever arm (D not above d'), no thickness, or the steel
// no yield stress.
std::optional<SlabResults> slabReinforcement(const SlabInputs& in);

// The ratio outside the usual limits 0.0018 to 0.02.
bool ratioOutOfLimits(double ratio);

}  // namespace drenmak
