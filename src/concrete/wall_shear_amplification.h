#pragma once

#include "app/form.h"

namespace drenmak {

class Form69 final : public Form {
 public:
  explicit Form69(Program& program);
};

}  // namespace drenmak
