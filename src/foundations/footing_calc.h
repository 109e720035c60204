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

}  // namespace drenmak
