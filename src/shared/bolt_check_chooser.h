#pragma once

#include "app/form.h"

namespace drenmak {

class Form18 final : public Form {
 public:
  explicit Form18(Program& program);
};

}  // namespace drenmak
