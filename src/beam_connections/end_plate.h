#pragma once

#include "app/form.h"

namespace drenmak {

class Form19 final : public Form {
 public:
  explicit Form19(Program& program);
};

}  // namespace drenmak
