#pragma once
// The section definition as the analysis programs read it: one block of lines per section,
// appended to a text model file of ETABS, SAP2000 or SAP90 (or a CSI 2000 section file).

#include <string>
#include <vector>

namespace drenmak::sections {

enum class ExportTarget { ProperFile, Etabs9, Etabs16, Sap2000, Sap90 };

// The builder's texts as they stand; the block writers trim them. Units of the texts: cm, cm2,
// cm3 and cm4.
struct SectionRecord {
  std::string name;      // comment line only
  std::string label;     // the section's identifier in the target program
  std::string material;  // ETABS 16 and SAP2000 19
  std::string A, Ix, Iy, Sx, Sy, rx, ry, Asx, Asy, J, D, B, Zx, Zy;
};

// The lines of one block, without line ends. `cm` chooses cm; otherwise metres, written as the
// cm text with a power of ten glued to it. The CSI 2000 section file is always in metres,
// converted to numbers.
std::vector<std::string> exportBlock(ExportTarget target, const SectionRecord& section, bool cm);

// The file name an export writes to: the chosen name trimmed, with ".txt" added unless the
// file's own extension is already .txt (any case). The section file keeps the name as chosen.
std::string exportFileName(const std::string& chosen, ExportTarget target);

// Leading and trailing blanks removed.
std::string trimmed(const std::string& text);

}  // namespace drenmak::sections
