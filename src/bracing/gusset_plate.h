#pragma once
// What the welded gusset plates of the channel braces (corner and V brace) share: the
// compressive stress of a plate strip, the edition factor of the plate welds and the strength of
// fillet weld lines. Lengths cm, stresses kgf/cm2, weld sizes mm.

namespace drenmak {

// Compressive design stress of a plate strip with radius of gyration 0.3 t.
struct StripStress {
  double lambda = 0;  // k L / r
  double F = 0;       // design stress
};
StripStress plateStripStress(double k, double L, double t, double E, double Fy);

// 1 + 0.5 (sin a)^1.5 for the 1401 edition, else 1.
double plateWeldEditionFactor(double alphaDeg, bool edition1401);

// Design strength per cm of `lines` fillet weld lines of leg D mm (throat 0.0707 D cm).
double filletWeldPerCm(double Fue, double Q, double lines, double D);

}  // namespace drenmak
