#pragma once

#include "app/form.h"

namespace drenmak {

class Form63 final : public Form {
 public:
  explicit Form63(Program& program);
};

}  // namespace drenmak
