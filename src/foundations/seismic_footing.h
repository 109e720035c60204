#pragma once

#include "app/form.h"

namespace drenmak {

class Form7 final : public Form {
 public:
  explicit Form7(Program& program);
};

}  // namespace drenmak
