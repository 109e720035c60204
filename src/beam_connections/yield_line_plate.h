#pragma once

#include "app/form.h"

namespace drenmak {

class Form64 final : public Form {
 public:
  explicit Form64(Program& program);
};

}  // namespace drenmak
