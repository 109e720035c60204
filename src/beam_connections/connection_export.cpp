/*
 * Formats the export values as text and writes them out. The path helper only settles the file
 * name; the writer takes a path as given, then builds the header and the value line itself.
 */
#include "beam_connections/connection_export.h"

#include <filesystem>

#include "model/numbers.h"
#include "model/textfile.h"

namespace drenmak {

std::string connectionExportHeader() {
  return "H(beam)  B(beam)   bA        bA/Q    lbroken      bbot       ltop      ttop     lbot     "
         " "
         "tbot    a(weld)  ";
}

std::string connectionExportLine(const ConnectionExportValues& values) {
  // Blanks after each value; none after the last.
  static constexpr std::array<int, 11> kGaps = {9, 4, 4, 4, 9, 4, 4, 4, 4, 4, 0};
  std::string line;
  for (std::size_t i = 0; i < values.size(); ++i) {
    // A value takes its own length plus its gap, so 30 and 1.5 start the line as "30.00", nine
    // blanks, "1.50".
    line += model::format(values[i], "0.00");
    line += std::string(static_cast<std::size_t>(kGaps[i]), ' ');
  }
  return line;
}

std::string connectionExportPath(const std::string& chosen) {
  // Any dot suffix counts as an extension: "beam.v2" stays, "beam" becomes "beam.txt".
  if (std::filesystem::path(chosen).extension().empty()) return chosen + ".txt";
  return chosen;
}

void writeConnectionExport(const std::string& path, const ConnectionExportValues& values) {
  model::TextFile file(path, model::FileMode::Output);
  file.printLine(connectionExportHeader());
  file.printLine(connectionExportLine(values));
  file.close();
}

}  // namespace drenmak
