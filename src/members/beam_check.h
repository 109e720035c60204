#pragma once

#include "app/form.h"

namespace drenmak {

class Form34 final : public Form {
 public:
  explicit Form34(Program& program);
};

}  // namespace drenmak
