#pragma once

#include "app/form.h"

namespace drenmak {

class Form55 final : public Form {
 public:
  explicit Form55(Program& program);
};

}  // namespace drenmak
