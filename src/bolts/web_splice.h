#pragma once

#include "app/form.h"

namespace drenmak {

class Form44 final : public Form {
 public:
  explicit Form44(Program& program);
};

}  // namespace drenmak
