#pragma once

#include "app/form.h"

namespace drenmak {

class Form47 final : public Form {
 public:
  explicit Form47(Program& program);
};

}  // namespace drenmak
