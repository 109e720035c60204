#pragma once

#include "app/form.h"

namespace drenmak {

class Form33 final : public Form {
 public:
  explicit Form33(Program& program);
};

}  // namespace drenmak
