#pragma once

#include "app/form.h"

namespace drenmak {

class Form77 final : public Form {
 public:
  explicit Form77(Program& program);
};

}  // namespace drenmak
