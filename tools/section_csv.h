#pragma once
// Reading and writing the section table sources (data/sections/*.csv) for the build tools.
// Layout of a source: a line of column names, then the title record (the column headings shown
// to the user), then one line per profile. Fields are separated by commas; a field may be
// enclosed in double quotes ("" inside stands for one quote).

#include <charconv>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

namespace sectioncsv {

struct Source {
  std::vector<std::string> columns;               // names of the columns
  std::vector<std::vector<std::string>> records;  // records[0] is the title record
  std::vector<int> lines;                         // source line of each record, for messages
};

inline std::vector<std::string> splitLine(const std::string& line, const std::string& where) {
  std::vector<std::string> fields;
  std::string field;
  bool quoted = false;
  for (std::size_t i = 0; i < line.size(); ++i) {
    const char ch = line[i];
    if (quoted) {
      if (ch == '"' && i + 1 < line.size() && line[i + 1] == '"') {
        field += '"';
        ++i;
      } else if (ch == '"') {
        quoted = false;
      } else {
        field += ch;
      }
    } else if (ch == '"') {
      quoted = true;
    } else if (ch == ',') {
      fields.push_back(field);
      field.clear();
    } else {
      field += ch;
    }
  }
  if (quoted) throw std::runtime_error(where + ": unterminated quoted field");
  fields.push_back(field);
  return fields;
}

inline Source read(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error(path.string() + ": cannot open");
  Source src;
  std::string line;
  int lineNo = 0;
  while (std::getline(in, line)) {
    ++lineNo;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty()) continue;
    const std::string where = path.string() + ":" + std::to_string(lineNo);
    auto fields = splitLine(line, where);
    if (src.columns.empty()) {
      src.columns = std::move(fields);
      continue;
    }
    if (fields.size() != src.columns.size()) {
      throw std::runtime_error(where + ": " + std::to_string(fields.size()) + " fields, expected " +
                               std::to_string(src.columns.size()));
    }
    src.records.push_back(std::move(fields));
    src.lines.push_back(lineNo);
  }
  if (src.columns.empty()) throw std::runtime_error(path.string() + ": empty file");
  if (src.records.empty()) throw std::runtime_error(path.string() + ": no title record");
  return src;
}

// The whole text must be one finite number in plain decimal notation.
inline std::optional<double> number(std::string_view text) {
  double value = 0;
  const auto* end = text.data() + text.size();
  const auto [ptr, ec] = std::from_chars(text.data(), end, value);
  if (text.empty() || ec != std::errc() || ptr != end || !std::isfinite(value)) return std::nullopt;
  return value;
}

inline std::string quoteIfNeeded(const std::string& field) {
  if (field.find_first_of(",\"\n") == std::string::npos) return field;
  std::string out = "\"";
  for (char ch : field) {
    if (ch == '"') out += '"';
    out += ch;
  }
  return out + "\"";
}

inline std::string format(const Source& src) {
  std::ostringstream out;
  auto writeLine = [&out](const std::vector<std::string>& fields) {
    for (std::size_t i = 0; i < fields.size(); ++i) {
      if (i != 0) out << ',';
      out << quoteIfNeeded(fields[i]);
    }
    out << '\n';
  };
  writeLine(src.columns);
  for (const auto& record : src.records) writeLine(record);
  return out.str();
}

}  // namespace sectioncsv
