/*
 * Links a bolt check to the dialogs around it through the program's ties: the shear chooser is
 * shown before it is handed over, and both wizards are looked at when a check is activated.
 */
#include "bolts/wizard_link.h"

#include <initializer_list>
#include <string>

#include "beam_connections/bfp_wizard.h"
#include "beam_connections/wufw_wizard.h"
#include "shared/shear_estimate_chooser.h"

namespace drenmak {

void estimateShear(Form& check) {
  Program& p = check.app();
  Form20& chooser = p.form20();
  chooser.show();
  p.handOver(check, chooser, {Form::fixed(chooser.Option1, "1")},
             model::Application::AtClose::Close);
}

void WizardTie::activated() {
  if (load_ == check_.loads()) return;
  // Stored before the wizards are looked at, so an opening that finds none on the screen is used
  // up too.
  load_ = check_.loads();
  Program& p = check_.app();
  Form& check = check_;
  for (model::Dialog* wizard : std::initializer_list<model::Dialog*>{&p.form27(), &p.form32()})
    if (wizard->isShown()) p.tie(*wizard, check, model::Application::AtClose::EmptyResults);
}

}  // namespace drenmak
