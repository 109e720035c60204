#pragma once

#include "app/form.h"

namespace drenmak {

class Form49 final : public Form {
 public:
  explicit Form49(Program& program);
};

}  // namespace drenmak
