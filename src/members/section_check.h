#pragma once

#include "app/form.h"

namespace drenmak {

class Form15 final : public Form {
 public:
  explicit Form15(Program& program);
};

}  // namespace drenmak
