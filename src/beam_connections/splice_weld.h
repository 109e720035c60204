#pragma once

#include "app/form.h"

namespace drenmak {

class Form74 final : public Form {
 public:
  explicit Form74(Program& program);
};

}  // namespace drenmak
