#pragma once

#include "app/form.h"

namespace drenmak {

class Form35 final : public Form {
 public:
  explicit Form35(Program& program);
};

}  // namespace drenmak
