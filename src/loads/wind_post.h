#pragma once

#include "app/form.h"

namespace drenmak {

class Form58 final : public Form {
 public:
  explicit Form58(Program& program);
};

}  // namespace drenmak
