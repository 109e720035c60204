#pragma once

#include "app/form.h"

namespace drenmak {

class Form32 final : public Form {
 public:
  explicit Form32(Program& program);
};

}  // namespace drenmak
