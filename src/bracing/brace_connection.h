#pragma once

#include "app/form.h"

namespace drenmak {

class Form37 final : public Form {
 public:
  explicit Form37(Program& program);
};

}  // namespace drenmak
