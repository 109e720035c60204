#pragma once

#include "app/form.h"

namespace drenmak {

class Form5 final : public Form {
 public:
  explicit Form5(Program& program);
};

}  // namespace drenmak
