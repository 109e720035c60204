#pragma once

#include "app/form.h"

namespace drenmak {

class Form75 final : public Form {
 public:
  explicit Form75(Program& program);
};

}  // namespace drenmak
