#pragma once

#include "app/form.h"

namespace drenmak {

class Form61 final : public Form {
 public:
  explicit Form61(Program& program);
};

}  // namespace drenmak
