#pragma once

#include "app/form.h"

namespace drenmak {

class Form17 final : public Form {
 public:
  explicit Form17(Program& program);
};

}  // namespace drenmak
