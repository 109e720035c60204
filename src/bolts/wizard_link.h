#pragma once
// What the two bolt checks share with the dialogs they open and the wizards they serve.

#include "app/form.h"

namespace drenmak {

// The shear estimate chooser, opened for a bolt check on its first choice; it closes with the
// check.
void estimateShear(Form& check);

// A bolt check shown beside a moment-connection wizard hands its bolts back to that wizard when it
// closes: it is tied to the wizard on the screen, unless a hand-over from it is alive already.
void tieToWizard(Form& check);

}  // namespace drenmak
