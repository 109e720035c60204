#pragma once

#include "app/form.h"

namespace drenmak {

class Form70 final : public Form {
 public:
  explicit Form70(Program& program);
};

}  // namespace drenmak
