#pragma once

#include "app/form.h"

namespace drenmak {

class Form41 final : public Form {
 public:
  explicit Form41(Program& program);
};

}  // namespace drenmak
