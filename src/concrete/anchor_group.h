#pragma once

#include "app/form.h"

namespace drenmak {

class Form59 final : public Form {
 public:
  explicit Form59(Program& program);
};

}  // namespace drenmak
