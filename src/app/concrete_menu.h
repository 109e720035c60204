#pragma once

#include "app/form.h"

namespace drenmak {

class Form76 final : public Form {
 public:
  explicit Form76(Program& program);
};

}  // namespace drenmak
