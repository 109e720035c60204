#pragma once
// Tables of rolled channels shared by the compressive stress dialog and the section builder.

#include <optional>

namespace drenmak {

// Distance ey (cm) from the back of a channel's web to its centroid, for a channel whose area
// (cm2) equals a tabulated one exactly; nullopt for any other area.
std::optional<double> channelCentroid(double area);

}  // namespace drenmak
