#pragma once

#include "app/form.h"

namespace drenmak {

class Form16 final : public Form {
 public:
  explicit Form16(Program& program);
};

}  // namespace drenmak
