#pragma once
// The bolt group of a beam web splice by the elastic method: n1 bolt columns by n2 bolt rows on
// each side of the joint, one or two splice plates, under the shear at the joint and the moment
// the web carries. Lengths in cm, forces in ton, the bolt diameter in mm.

namespace drenmak {

struct SpliceInputs {
  double Vu = 0;  // factored shear at the joint, ton
  double Mw = 0;  // web moment share, ton.m
  double n = 0;   // splice plates
  double d = 0;   // bolt diameter, mm
  double S2 = 0;  // pitch between rows
  double S3 = 0;  // pitch between columns
  double S4 = 0;  // joint line to the first column
  double n1 = 0;  // columns on one side
  double n2 = 0;  // rows
};

// Why an input is refused, in the order the dialog tests it; only the first is reported.
enum class SpliceRefusal {
  None,
  InputError,      // a required input of 0; counts that are not whole, no column, no diameter
  TooManyColumns,  // n1 > 5
  TooManyRows,     // n2 > 9
  TooFewRows,      // n2 < 2
  NoColumnPitch,   // several columns without S3
  PlateCount,      // n neither 1 nor 2
};
SpliceRefusal spliceRefusal(const SpliceInputs& in);

struct SpliceResults {
  double Ab = 0;   // bolt area, cm2, rounded to 2 decimals as the calculation uses it
  double e = 0;    // joint line to the centroid of the group, cm
  double Ip = 0;   // polar moment, cm4
  double Tu = 0;   // torsional moment per plate, kgf.cm
  double fuv = 0;  // resultant stress of the most stressed bolt, kgf/cm2
  double tuv = 0;  // force of that bolt per shear plane, ton
};
// For input that spliceRefusal accepts. Throws model::NonFinite where no finite result exists.
SpliceResults spliceBoltForce(const SpliceInputs& in);

// The approximate plate height n2 x S2 (half a pitch above and below the outer rows), and
// whether it exceeds 75 % of the beam depth hb; without a depth there is nothing to compare.
double splicePlateHeight(double S2, double n2);
bool splicePlateTooTall(double height, double hb);

}  // namespace drenmak
