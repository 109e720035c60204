#pragma once

#include "app/form.h"

namespace drenmak {

class Form73 final : public Form {
 public:
  explicit Form73(Program& program);
};

}  // namespace drenmak
