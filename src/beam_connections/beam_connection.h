#pragma once

#include "app/form.h"

namespace drenmak {

class Form1 final : public Form {
 public:
  explicit Form1(Program& program);
};

}  // namespace drenmak
