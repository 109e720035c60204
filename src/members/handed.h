#pragma once
// Values a dialog of this folder hands to another: a field's text as it stands, or a fixed text.

#include <string>
#include <utility>

#include "model/application.h"
#include "model/controls.h"

namespace drenmak {

inline model::Application::Handed copied(model::Control& target, model::TextBox& source) {
  return {&target, [&source] { return source.text(); }};
}

inline model::Application::Handed fixed(model::Control& target, std::string text) {
  return {&target, [text = std::move(text)] { return text; }};
}

}  // namespace drenmak
