#include "app/form.h"

namespace drenmak {

bool Form::anyVisible(std::initializer_list<model::Dialog*> dialogs) {
  bool any = false;
  for (model::Dialog* d : dialogs) any = d->visible() || any;
  return any;
}

}  // namespace drenmak
