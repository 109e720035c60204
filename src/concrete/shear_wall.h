#pragma once

#include "app/form.h"

namespace drenmak {

class Form68 final : public Form {
 public:
  explicit Form68(Program& program);
};

}  // namespace drenmak
