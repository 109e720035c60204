#pragma once

#include "app/form.h"

namespace drenmak {

class Form56 final : public Form {
 public:
  explicit Form56(Program& program);
};

}  // namespace drenmak
