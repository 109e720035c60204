#pragma once
// The pictures of the built-up section dialogs: the nine arrangement sketches, the grid headers
// of the profile tables, the close cross and the magnifier.

#include <string>

namespace drenmak {

// Image `n` (1 to 18) of the builder's image list: 1 to 9 the arrangements by section type
// code, 10 to 18 the grid headers of the tables. Registers the pictures on first use.
std::string sectionImage(int n);
// The fixed right part of the profile header (F, Jx, Jy) and the builder's magnifier.
std::string sectionValuesHeader();
std::string magnifierPicture();
std::string closePicture();

}  // namespace drenmak
