#pragma once

#include "app/form.h"

namespace drenmak {

class Form3 final : public Form {
 public:
  explicit Form3(Program& program);
};

}  // namespace drenmak
