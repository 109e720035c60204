#pragma once

#include "app/form.h"

namespace drenmak {

class Form39 final : public Form {
 public:
  explicit Form39(Program& program);
};

}  // namespace drenmak
