#pragma once

#include "app/form.h"

namespace drenmak {

class Form9 final : public Form {
 public:
  explicit Form9(Program& program);
};

}  // namespace drenmak
