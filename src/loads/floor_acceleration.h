#pragma once

#include "app/form.h"

namespace drenmak {

class Form52 final : public Form {
 public:
  explicit Form52(Program& program);
};

}  // namespace drenmak
