#pragma once

#include "app/form.h"

namespace drenmak {

class Form45 final : public Form {
 public:
  explicit Form45(Program& program);
};

}  // namespace drenmak
