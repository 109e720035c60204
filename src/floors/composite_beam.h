#pragma once

#include "app/form.h"

namespace drenmak {

class Form22 final : public Form {
 public:
  explicit Form22(Program& program);
};

}  // namespace drenmak
