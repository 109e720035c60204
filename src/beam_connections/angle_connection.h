#pragma once

#include "app/form.h"

namespace drenmak {

class Form12 final : public Form {
 public:
  explicit Form12(Program& program);
};

}  // namespace drenmak
