#pragma once
// Records of in-memory section tables for tests that fill grids from the section database.

#include <string>
#include <utility>
#include <vector>

#include "db/sectiondb.h"

namespace table_records {

using Record = db::MemoryTable::Record;

inline Record texts(const std::vector<std::string>& cells) {
  Record r;
  for (const auto& c : cells) r.emplace_back(std::in_place, std::in_place_type<std::string>, c);
  return r;
}

// A designation followed by numbers.
inline Record profile(const std::string& designation, const std::vector<double>& numbers) {
  Record r = texts({designation});
  for (double x : numbers) r.emplace_back(std::in_place, std::in_place_type<double>, x);
  return r;
}

}  // namespace table_records
