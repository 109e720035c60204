#pragma once

#include "app/form.h"

namespace drenmak {

class Form28 final : public Form {
 public:
  explicit Form28(Program& program);
};

}  // namespace drenmak
