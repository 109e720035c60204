#pragma once
// What the two bolt checks share with the dialogs they open and the wizards they serve.

#include "app/form.h"

namespace drenmak {

// The shear estimate chooser, opened for a bolt check on its first choice; it closes with the
// check.
void estimateShear(Form& check);

// A bolt check shown beside a moment-connection wizard hands its bolts back to that wizard when it
// closes: on the first activation of each opening it is tied to the wizard on the screen, unless a
// hand-over from that wizard is alive already. A check left open while its wizard closed is tied
// to no wizard opened after.
class WizardTie {
 public:
  explicit WizardTie(Form& check) : check_(check) {}
  // From the activate handler.
  void activated();

 private:
  Form& check_;
  long load_ = 0;
};

}  // namespace drenmak
