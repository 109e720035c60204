#pragma once

#include "app/form.h"

namespace drenmak {

class Form67 final : public Form {
 public:
  explicit Form67(Program& program);
};

}  // namespace drenmak
