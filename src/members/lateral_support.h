#pragma once

#include "app/form.h"

namespace drenmak {

class Form71 final : public Form {
 public:
  explicit Form71(Program& program);
};

}  // namespace drenmak
