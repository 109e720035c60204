#pragma once

#include "app/form.h"

namespace drenmak {

class Form53 final : public Form {
 public:
  explicit Form53(Program& program);
};

}  // namespace drenmak
