#pragma once

#include "app/form.h"

namespace drenmak {

class Form26 final : public Form {
 public:
  explicit Form26(Program& program);
};

}  // namespace drenmak
