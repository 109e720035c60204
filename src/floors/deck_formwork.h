#pragma once

#include "app/form.h"

namespace drenmak {

class Form60 final : public Form {
 public:
  explicit Form60(Program& program);
};

}  // namespace drenmak
