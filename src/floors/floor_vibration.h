#pragma once

#include "app/form.h"

namespace drenmak {

class Form8 final : public Form {
 public:
  explicit Form8(Program& program);
};

}  // namespace drenmak
