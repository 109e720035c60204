#pragma once

#include "app/form.h"

namespace drenmak {

class Form62 final : public Form {
 public:
  explicit Form62(Program& program);
};

}  // namespace drenmak
