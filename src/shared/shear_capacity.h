#pragma once

#include "app/form.h"

namespace drenmak {

class Form2 final : public Form {
 public:
  explicit Form2(Program& program);
};

}  // namespace drenmak
