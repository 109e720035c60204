#pragma once

#include "app/form.h"

namespace drenmak {

class Form54 final : public Form {
 public:
  explicit Form54(Program& program);
};

}  // namespace drenmak
