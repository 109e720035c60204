#pragma once

#include "app/form.h"

namespace drenmak {

class formKS final : public Form {
 public:
  explicit formKS(Program& program);
};

}  // namespace drenmak
