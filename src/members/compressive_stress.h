#pragma once

#include "app/form.h"

namespace drenmak {

class Form11 final : public Form {
 public:
  explicit Form11(Program& program);
};

}  // namespace drenmak
