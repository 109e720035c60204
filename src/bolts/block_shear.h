#pragma once

#include "app/form.h"

namespace drenmak {

class Form65 final : public Form {
 public:
  explicit Form65(Program& program);
};

}  // namespace drenmak
