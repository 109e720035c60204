#pragma once
// The beam-connection export: a two-line text file of the welded flange-plate results, a fixed
// header and one line of eleven numbers. Nothing in the program reads it back.

#include <array>
#include <string>

namespace drenmak {

// H(beam), B(beam), bA, bA/Q, lbroken, bbot, ltop, ttop, lbot, tbot (cm) and a(weld) (mm).
using ConnectionExportValues = std::array<double, 11>;

// The header line, 107 characters.
std::string connectionExportHeader();
// The numbers in "0.00", joined by runs of blanks that do not line up with the header.
std::string connectionExportLine(const ConnectionExportValues& values);
// The chosen name, with ".txt" added when its file name has no extension.
std::string connectionExportPath(const std::string& chosen);
// Writes both lines (CR LF); throws model::HandlerStop naming the file when it cannot be
// written, leaving any file of that name as it was.
void writeConnectionExport(const std::string& path, const ConnectionExportValues& values);

}  // namespace drenmak
