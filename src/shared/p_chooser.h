#pragma once

#include "app/form.h"

namespace drenmak {

class Form30 final : public Form {
 public:
  explicit Form30(Program& program);
};

}  // namespace drenmak
