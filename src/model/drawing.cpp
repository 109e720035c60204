/*
 * Keeps a process-wide map from picture name to drawing: adding under a used name replaces its
 * drawing, lookup gives null for an unknown name, and names come back sorted.
 */
#include "model/drawing.h"

namespace model {

PictureLibrary& PictureLibrary::instance() {
  static PictureLibrary lib;
  return lib;
}

void PictureLibrary::add(const std::string& name, Drawing d) { pictures_[name] = std::move(d); }

const Drawing* PictureLibrary::find(const std::string& name) const {
  auto it = pictures_.find(name);
  return it == pictures_.end() ? nullptr : &it->second;
}

std::vector<std::string> PictureLibrary::names() const {
  std::vector<std::string> out;
  for (const auto& [n, d] : pictures_) out.push_back(n);
  return out;
}

}  // namespace model
