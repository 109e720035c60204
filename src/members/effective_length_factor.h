#pragma once
// The effective length factor K of a column in a sway frame, from the stiffness of the members
// that meet at its two ends: joint A above it and joint B at its foot. The dialog reads its
// fields into EffectiveLengthInput, calls effectiveLength and writes the results back.

namespace drenmak {

enum class FarEnd { Continuous, Simple, Fixed };
enum class ColumnFoot { Continuous, Pinned, Fixed };

struct KBeam {
  double L = 0, I = 0, Z = 0, angle = 0;  // cm, cm4, cm3, degrees
  FarEnd end = FarEnd::Continuous;
};

struct KColumn {
  double L = 0, I = 0, Z = 0, faFy = 0;
};

struct EffectiveLengthInput {
  KBeam aRight, aLeft, bRight, bLeft;
  KColumn aUpper;  // the column above joint A
  KColumn column;  // the column under design, below joint A and above joint B
  KColumn bLower;  // the column below joint B
  ColumnFoot foot = ColumnFoot::Continuous;
  bool jointCheck = true;
  double Fyc = 0, Fyb = 0;
};

struct EffectiveLengthResult {
  double corARight = 1, corALeft = 1, corBRight = 1, corBLeft = 1;
  double ratioARight = 0, ratioALeft = 0, ratioBRight = 0, ratioBLeft = 0;
  double ratioAUpper = 0, ratioColumn = 0, ratioBLower = 0;
  double columnL = 1;  // the column under design's length, 1 where it reads 0
  double sumBeamsA = 1, sumColumnsA = 0, GA = 0;
  double sumBeamsB = 1, sumColumnsB = 0, GB = 0;  // sums only with a continuous column
  double momentRatioA = 0, momentRatioB = 0;      // only with the joint check
  double chartK = 0, codeK = 0;
};

double correctionFactor(FarEnd end);

// The sway-frame alignment chart solved by stepping K from 1.05 by 0.01 up to 10: the first K at
// which |f(K)| grows; 0 when there is none.
double chartK(double GA, double GB);

// The closed formula of the steel code; throws model::NonFinite where it has no real value.
double codeK(double GA, double GB);

EffectiveLengthResult effectiveLength(const EffectiveLengthInput& in);

}  // namespace drenmak
