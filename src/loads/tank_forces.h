#pragma once

#include "app/form.h"

namespace drenmak {

class Form51 final : public Form {
 public:
  explicit Form51(Program& program);
};

}  // namespace drenmak
