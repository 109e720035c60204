#pragma once

#include "app/form.h"

namespace drenmak {

class Form6 final : public Form {
 public:
  explicit Form6(Program& program);
};

}  // namespace drenmak
