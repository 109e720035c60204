#include "foundations/footing_calc.h"

namespace drenmak {

double maxi(double a, double b) { return b >= a ? b : a; }

double min(double a, double b) { return b <= a ? b : a; }

}  // namespace drenmak
