#pragma once

#include "app/form.h"

namespace drenmak {

class Form14 final : public Form {
 public:
  explicit Form14(Program& program);
};

}  // namespace drenmak
