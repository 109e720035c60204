#pragma once

#include "app/form.h"

namespace drenmak {

class Form66 final : public Form {
 public:
  explicit Form66(Program& program);
};

}  // namespace drenmak
