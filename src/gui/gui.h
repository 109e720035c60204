#pragma once
// The Qt front-end of a run: every dialog of the model as a Qt window.

#include <memory>

#include "model/application.h"
#include "model/frontend.h"

namespace gui {

// Attaches a Qt front-end to `app` (as its observer), creating the QApplication when there is
// none. It must go before `app` does.
std::unique_ptr<model::FrontEnd> attachQtFrontEnd(model::Application& app);

}  // namespace gui
