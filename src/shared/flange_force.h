#pragma once

#include "app/form.h"

namespace drenmak {

class Form21 final : public Form {
 public:
  explicit Form21(Program& program);
};

}  // namespace drenmak
