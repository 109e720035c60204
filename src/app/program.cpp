#include "app/program.h"

namespace drenmak {

Program::Program(model::Platform& platform, std::string exeDir)
    : model::Application(platform), exeDir_(std::move(exeDir)) {}

Program::~Program() = default;

void Program::start() { startupDirectory = platform().currentDirectory(); }

}  // namespace drenmak
