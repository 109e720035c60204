#pragma once

#include "app/form.h"

namespace drenmak {

class Form23 final : public Form {
 public:
  explicit Form23(Program& program);
};

}  // namespace drenmak
