#pragma once
// Seismic sizing of a welded box of four plates: two flange plates of width b over the whole
// width and two web plates of clear height h between them. For a rule set and ductility level it
// gives the width-to-thickness limits of flange and web, the thinnest plates that meet them, and
// for a pair of thicknesses the properties of the box, the shear capacity of its webs and the
// leg of the seam welds that carry that shear from flange to web. Units: kgf and cm.
// Arithmetic without a finite result throws model::NonFinite, so nothing here hands on inf or
// NaN; the flange search throws model::SearchBound rather than run without end.

#include "members/i_shape_check.h"

namespace drenmak {

struct BoxInput {
  double E = 0, Fy = 0;
  double h = 0;    // web height between the flange plates
  double b = 0;    // flange width, the whole width of the box
  double Ca = 0;   // axial load ratio
  double Ry = 0;   // read under edition 1401 and AISC 341-16 only
  double Fue = 0;  // electrode strength
  double Q = 0;    // weld inspection factor
  RuleSet rules = RuleSet::Iran1392;
  Ductility ductility = Ductility::High;
};

// Width-to-thickness limits, unrounded: flange (b - 2 tf)/tf and web h/tw.
SlendernessLimits boxLimits(const BoxInput& in);

// The flange thickness on the 0.01 cm grid, from 0.11 up, whose (b - 2 tf)/tf meets the flange
// limit: the first tf within 1 % of R2((b - 2 tf)/limit). Where the grid steps over that band
// (a rounded target below about 1 cm, or below the first candidate) the first tf past it is
// taken, so the search always ends close to b/(limit + 2).
double boxFlangeThickness(double b, double flangeLimit);

// The web shear coefficient of one web plate of slenderness R2(h/tw).
double boxWebShearCoefficient(RuleSet rules, double E, double Fy, double h, double tw);

struct BoxProperties {
  double Zx = 0, Zy = 0, Ix = 0, Iy = 0;
  double webShare = 0;     // of Ix, carried by the two web plates
  double flangeShare = 0;  // of Iy, carried by the two flange plates
  double Cv = 0;
  double Vn = 0;  // shear capacity of the two webs, kgf
  double aw = 0;  // seam weld leg, cm
  double largestLeg = 0;
  bool weldTooLarge = false;  // aw above the largest leg the web plate allows
  double A = 0;
  double flangeRatio = 0, webRatio = 0;  // area of one flange plate, one web plate, over A
};
BoxProperties boxProperties(const BoxInput& in, double tf, double tw);

// The full check: limits, tf from the search (on the 0.01 grid, not rounded), tw rounded to
// 0.01 cm, and the properties of the box with those thicknesses.
struct BoxSizing {
  SlendernessLimits limits;
  double tf = 0, tw = 0;
  BoxProperties properties;
};
BoxSizing sizeBox(const BoxInput& in);

}  // namespace drenmak
