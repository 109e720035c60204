#pragma once
// The seismic footing: bearing capacity with the seismic reduction factors of Al-Karni and
// Richards, its reduction for an eccentric load and the edge pressure; the seismic settlement
// and the allowable stresses limited by settlement. Also the larger/smaller of two numbers that
// the built-up section properties use.

#include <optional>
#include <string>

namespace drenmak {

// The larger of two numbers; on a tie the second.
double maxi(double a, double b);
// The smaller of two numbers; on a tie the second.
double min(double a, double b);

struct FootingInput {
  double phi = 0, c = 0, Kh = 0, Kv = 0, gamma = 0;  // degrees, kgf/cm2, g, g, kgf/m3
  double B = 0, L = 0, Df = 0;                       // m
  double P = 0, Mx = 0, My = 0;                      // ton, ton.m
  bool cohesive = true;
};

struct Footing {
  double D = 0, H = 0;
  double ec = 0, eq = 0, eg = 0;
  double Nc = 0, Nq = 0, Ng = 0;
  double sc = 0, sq = 0, dc = 0, dq = 0;
  double quE = 0;          // kgf/cm2
  double Rx = 1, Ry = 1;   // eccentricity reductions
  double Qae = 0, qa = 0;  // kgf/cm2
};

// Empty when a required input is zero or has no value in the formulas (Kv = 1, a negative Kh,
// phi of 90 degrees or more).
std::optional<Footing> footing(const FootingInput& in);

// True when the load lies so far off centre that a reduction factor turns negative.
bool outsideFooting(const Footing& f);

// Seismic settlement, cm. Empty when it has no value: Kv = 1, phi equal to the seismic
// inclination, or a negative root (phi well below it).
std::optional<double> seismicSettlement(double phi, double Kh, double Kv, double PGV, double A,
                                        double d);

struct SettlementStresses {
  double Fd = 0, q25 = 0;
  double QaSt = 0, QaSg = 0;  // kgf/cm2
};

// From the penetration count N'; Se in cm and de in mm. Empty when de is 0.
std::optional<SettlementStresses> settlementStresses(double B, double Df, double gamma, double N,
                                                     double de, double Se);

}  // namespace drenmak
