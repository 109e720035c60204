#pragma once

#include "app/form.h"

namespace drenmak {

class Form46 final : public Form {
 public:
  explicit Form46(Program& program);
};

}  // namespace drenmak
