#pragma once

#include "app/form.h"

namespace drenmak {

class Form31 final : public Form {
 public:
  explicit Form31(Program& program);
};

}  // namespace drenmak
