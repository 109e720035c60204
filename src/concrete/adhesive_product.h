#pragma once

#include "app/form.h"

namespace drenmak {

class Form50 final : public Form {
 public:
  explicit Form50(Program& program);
};

}  // namespace drenmak
