#pragma once

#include "app/form.h"

namespace drenmak {

class Form57 final : public Form {
 public:
  explicit Form57(Program& program);
};

}  // namespace drenmak
