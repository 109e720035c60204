#pragma once

#include "app/form.h"

namespace drenmak {

class Form25 final : public Form {
 public:
  explicit Form25(Program& program);
};

}  // namespace drenmak
