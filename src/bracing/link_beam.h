#pragma once

#include "app/form.h"

namespace drenmak {

class Form43 final : public Form {
 public:
  explicit Form43(Program& program);
};

}  // namespace drenmak
