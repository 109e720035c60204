#pragma once

#include "app/form.h"

namespace drenmak {

class Form24 final : public Form {
 public:
  explicit Form24(Program& program);
};

}  // namespace drenmak
