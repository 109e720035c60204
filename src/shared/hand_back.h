#pragma once
// The hand-back of the shared dialogs that serve the calculator that asked for them (the profile
// picker, the moment, shear, flange force and gravity dialogs, the web plate chooser).

#include <vector>

#include "app/program.h"
#include "model/application.h"

namespace drenmak {

// `calculator` is on the screen and asked for `from` (its button opened it, directly or through
// a dialog it opened): a shared dialog's dispatch serves it. Another calculator on the screen is
// no business of `from`. Testing a calculator that is not loaded loads it hidden.
bool askedBy(Program& program, model::Dialog& from, model::Dialog& calculator);

// Hands `values` back from `from` into `calculator`, only when it asked for `from` or a
// calculator that asked holds it (hands it values). A calculator that did not open `from` itself
// is tied to it here, so that `from` closes with it (or, by `atClose`, only empties). False when
// nothing was written.
bool handBackTo(Program& program, model::Dialog& from, model::Dialog& calculator,
                std::vector<model::Application::Handed> values,
                model::Application::AtClose atClose = model::Application::AtClose::Close);

// What a dialog's own closing writes into the opening that opened it (the box that opened it
// cleared): no design worked out from that opening's values, so a value typed over since does
// not hold it back. Nothing when `opener` is not the opening that handed `from` its values.
void handOnClose(Program& program, model::Dialog& from, model::Dialog& opener,
                 std::vector<model::Application::Handed> values);

}  // namespace drenmak
