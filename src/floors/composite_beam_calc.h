#pragma once
// The composite floor beam: the shear connectors (channels, studs in a flat slab or studs
// through a steel deck with ribs across the beam), their number and spacing, and the flexural
// strength of the beam with the plastic neutral axis in the slab against the factored moment
// of a simply supported floor beam. Units: kgf, cm, kgf/cm2, floor loads in kg/m2.

#include <optional>
#include <string>

namespace drenmak {

enum class ConnectorMode { Channel, Stud, Deck };

struct CompositeInputs {
  ConnectorMode mode = ConnectorMode::Channel;
  double Fy = 0, As = 0;  // beam steel and area
  double beff = 0;        // effective width as shown in the dialog
  double h = 0;           // slab thickness; over a deck the topping above the ribs
  double hb = 0;          // beam depth
  double fc = 0, Ec = 0;  // concrete strength and modulus
  // Channel: height U, flange tf, web tw, length Lc. Studs: height hs (deck: rib height hr),
  // diameter, studs per row n, stud material Fu.
  double d1 = 0, d2 = 0, d3 = 0, d4 = 0;
  double SD = 0, LL = 0, DL = 0;  // floor finish, live and total dead load
  double S1 = 0, L = 0;           // beam spacing and span
  double bf = 0;                  // flange width of the beam (channel length check)
  double Rp = 0;                  // stud position factor, deck only
};

// Total dead load: 25 kg/m2 per cm of concrete plus the floor finish; over a deck the ribs count
// as half full.
double totalDeadLoad(double h, double hr, double SD, bool deck);

// Effective width: a quarter of the span, at most the beam spacing, to whole cm.
double effectiveWidth(double L, double S1);

// Connectors on the whole beam: twice the ratio of the shear to one connector's strength, raised
// to the next whole number unless it is one.
double connectorCount(double Vh, double Qn);

// True when every input the design needs is positive (the beam depth may be 0, the stud
// position factor is tested in deck mode only, where 0 stands for its default).
bool inputsGiven(const CompositeInputs& in);

// The first geometry limit of the connector mode that is broken, as its message; empty when the
// connectors fit. Channel mode compares the channel length with `bf`, which must be given.
std::optional<std::string> connectorLimit(const CompositeInputs& in);

struct CompositeDesign {
  double Qn = 0;    // strength of one connector
  double Vh = 0;    // horizontal shear the connectors carry
  double N = 0;     // connectors on the whole beam
  double Smax = 0;  // maximum spacing
  double s = 0;     // actual spacing
  // Flexure. `fits` is false when the steel yield force does not fit into the slab; `v` is then
  // the largest beam area that would, to 2 decimals.
  double b = 0;  // effective width for flexure
  bool fits = false;
  double v = 0;
  double a = 0;  // depth of the compression block
  bool neutralAxisInSlab = false;
  double Mr = 0;  // design flexural strength, kgf.cm
  double Mu = 0;  // factored moment, kgf.m
};

// The design after the input and geometry checks have passed. The flexure takes the smaller of
// the shown effective width and the one the span and spacing allow. Throws model::NonFinite
// when a value has no finite result.
CompositeDesign designComposite(const CompositeInputs& in);

}  // namespace drenmak
