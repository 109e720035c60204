#pragma once
// Texts a dialog hands back as they stand, each into its box of the dialog that receives them,
// and the bolt steps of the moment-connection wizards they go to.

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

// A moment-connection wizard's bolt steps, as its bolt step flag names them; 0 is none.
inline constexpr int kWebBoltStep = 1, kFlangeBoltStep = 2;

// The bolt row (Row::Web or Row::Flange) of a step; none for no step.
template <class Row>
std::optional<Row> boltRowOf(int step) {
  if (step == kWebBoltStep) return Row::Web;
  if (step == kFlangeBoltStep) return Row::Flange;
  return std::nullopt;
}

}  // namespace drenmak
