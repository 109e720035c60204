#pragma once

#include "app/form.h"

namespace drenmak {

class Form13 final : public Form {
 public:
  explicit Form13(Program& program);
};

}  // namespace drenmak
