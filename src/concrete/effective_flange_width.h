#pragma once

#include "app/form.h"

namespace drenmak {

class Form72 final : public Form {
 public:
  explicit Form72(Program& program);
};

}  // namespace drenmak
