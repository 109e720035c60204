#pragma once

#include "app/form.h"

namespace drenmak {

class Form10 final : public Form {
 public:
  explicit Form10(Program& program);
};

}  // namespace drenmak
