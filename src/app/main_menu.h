#pragma once

#include "app/form.h"

namespace drenmak {

class Form4 final : public Form {
 public:
  explicit Form4(Program& program);
};

}  // namespace drenmak
