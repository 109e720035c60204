#pragma once

#include "app/form.h"

namespace drenmak {

class Form29 final : public Form {
 public:
  explicit Form29(Program& program);
};

}  // namespace drenmak
