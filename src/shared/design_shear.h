#pragma once
// The two quick estimates of a beam-end force that the shear dialogs hand to a connection or a
// bolt group: the shear strength of the beam web, and the tension in one flange of a beam that
// is spliced. Plain functions, so that the numbers can be checked without any dialog.

namespace drenmak {

struct WebShearInputs {
  double area = 0;  // web shear area A, cm2
  double Fy = 0;    // yield stress, kgf/cm2
  double Ry = 0;    // expected-yield factor
  double CvQ = 0;   // web shear coefficient times strength factor
  bool ultimate = false;
  bool splice1401 = false;  // the newer edition takes three quarters of it at a splice
};

// Web shear capacity P (kgf): CvQ Ry A Fy k e, k = 0.6 (ultimate) or 0.4 (allowable), e = 0.75
// with the newer edition's splice rule, else 1. Multiplied in the order k e, Fy, A, Ry, CvQ, so
// that the last bit of a result written to two decimals is always the same.
double webShearCapacity(const WebShearInputs& in);

// Flange tension T (kgf) from the plastic modulus Z (cm3), the yield stress Fy (kgf/cm2), the
// beam depth h (cm) and the strength reduction factor Qb: Qb Fy Z / h, and 0 without a depth.
double flangeTension(double Z, double Fy, double h, double Qb);

}  // namespace drenmak
