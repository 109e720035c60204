#pragma once

#include "app/form.h"

namespace drenmak {

class Form27 final : public Form {
 public:
  explicit Form27(Program& program);
};

}  // namespace drenmak
