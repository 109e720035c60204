#pragma once

#include "app/form.h"

namespace drenmak {

class Form42 final : public Form {
 public:
  explicit Form42(Program& program);
};

}  // namespace drenmak
