#pragma once

#include "app/form.h"

namespace drenmak {

class Form48 final : public Form {
 public:
  explicit Form48(Program& program);
};

}  // namespace drenmak
