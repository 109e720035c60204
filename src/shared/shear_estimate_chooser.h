#pragma once

#include "app/form.h"

namespace drenmak {

class Form20 final : public Form {
 public:
  explicit Form20(Program& program);
};

}  // namespace drenmak
