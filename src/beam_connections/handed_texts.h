#pragma once
// Texts a dialog hands back as they stand, each into its box of the dialog that receives them.

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "model/application.h"
#include "model/controls.h"

namespace drenmak {

// A text left out (nullopt) is not handed; an empty one empties its box.
inline std::vector<model::Application::Handed> handedTexts(
    std::vector<std::pair<model::TextBox*, std::optional<std::string>>> texts) {
  std::vector<model::Application::Handed> values;
  for (auto& [box, text] : texts)
    if (text) values.push_back({box, [text = *text] { return text; }});
  return values;
}

}  // namespace drenmak
