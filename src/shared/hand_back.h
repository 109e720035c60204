#pragma once
// The hand-back of the shared dialogs that serve whichever calculator they find open (the
// profile picker, the moment, shear and gravity dialogs).

#include <vector>

#include "app/program.h"
#include "model/application.h"

namespace drenmak {

// Hands `values` back from `from` into `calculator`. A calculator that did not open `from`
// itself is tied to it here, so that `from` closes with it. False when nothing was written.
bool handBackTo(Program& program, model::Dialog& from, model::Dialog& calculator,
                std::vector<model::Application::Handed> values);

// What a dialog's own closing writes into the opening that opened it (the box that opened it
// cleared): no design worked out from that opening's values, so a value typed over since does
// not hold it back. Nothing when `opener` is not the opening that handed `from` its values.
void handOnClose(Program& program, model::Dialog& from, model::Dialog& opener,
                 std::vector<model::Application::Handed> values);

// As handBackTo, but only into a calculator that asked for `from` (whose button opened it,
// directly or through a dialog it opened) or that such a calculator holds; another calculator
// on the screen is no business of `from`.
bool handBackToAsker(Program& program, model::Dialog& from, model::Dialog& calculator,
                     std::vector<model::Application::Handed> values);

}  // namespace drenmak
