#pragma once

#include "app/form.h"

namespace drenmak {

class Form38 final : public Form {
 public:
  explicit Form38(Program& program);
};

}  // namespace drenmak
