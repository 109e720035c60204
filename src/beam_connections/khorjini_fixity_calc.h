#pragma once
// Fixity ratio of a Khorjini connection (beams running past the column, held to it by a top
// and a bottom angle), by an approximate published relation in the angle sizes and the beam
// depth.

namespace drenmak {

struct KhorjiniInput {
  double Lt = 0;  // length of the top angle, cm
  double bt = 0;  // width of the top angle, cm
  double Lb = 0;  // length of the bottom angle, cm
  double h = 0;   // beam depth, cm
};

// False when h or Lb is 0.
bool khorjiniInputsGiven(const KhorjiniInput& in);

// 0.763 (Lt / h)^0.569 (Lb / bt)^0.163, unrounded. Throws model::NonFinite for bt = 0 and for a
// negative Lt / h or Lb / bt, which have no real power.
double khorjiniFixityRatio(const KhorjiniInput& in);

}  // namespace drenmak
