#pragma once

#include "app/form.h"

namespace drenmak {

class Form36 final : public Form {
 public:
  explicit Form36(Program& program);
};

}  // namespace drenmak
