#pragma once
// A short concrete pile, belled or straight, in cohesionless soil or soil with cohesion: the
// allowable uplift capacity (breakout factors of Meyerhof & Adams and of Das), the allowable
// compressive capacity (Janbu's bearing capacity factors), the elastic settlement under the
// allowable compressive load, the axial springs, and for a straight pile in sand the least depth
// for fixity.

#include <optional>

namespace drenmak {

struct BelledPileInputs {
  double Ds = 0;         // shaft diameter, m
  double L = 0;          // length, m
  double Db = 0;         // bell diameter, m (the shaft diameter for a straight pile)
  double phi = 0;        // friction angle, degrees
  double C = 0;          // cohesion, kgf/cm2; 0 is a cohesionless soil
  double gamma = 0;      // unit weight of the soil, kgf/m3
  double SF = 0;         // safety factor
  double deltaAll = 0;   // allowable settlement, cm
  double eta = 0;        // angle of Janbu's factor, degrees
  double Esoil = 0;      // kgf/cm2
  double Ec = 0;         // kgf/cm2
  double mu = 0;         // Poisson's ratio of the soil
  double Ks = 0;         // modulus of subgrade reaction, kgf/cm3
  bool belled = true;    // the pile has a bell (otherwise Db is Ds)
  bool dasSett = false;  // base settlement factor 0.85
};

enum class PileOutcome {
  BadInput,       // a missing, zero or negative input, or a friction angle of 90 or more
  EtaOutOfRange,  // eta outside 60 to 105
  BellTooSmall,   // belled, but the bell not wider than the shaft by 0.29 m
  Shallow,        // belled and deeper than its critical length: only Lcr is known
  Done,
};

struct BelledPileResults {
  PileOutcome outcome = PileOutcome::BadInput;
  double Lcr = 0;  // critical length, m
  double Bq = 0, Bc = 0;
  double Tall = 0;  // allowable uplift, kgf
  double Nq = 0, Nc = 0;
  double Qall = 0;        // allowable compression, kgf
  double Kver = 0;        // axial head stiffness, ton/cm
  double Kint = 0;        // shaft and base in series, kgf/cm
  double delta = 0;       // total elastic settlement, cm
  double Kt = 0, Kc = 0;  // uplift and compression stiffness, ton/cm
  // The least depth for fixity, announced for a straight pile in cohesionless soil, m.
  std::optional<double> fixityDepth;
};

BelledPileResults belledPile(const BelledPileInputs& in);

}  // namespace drenmak
