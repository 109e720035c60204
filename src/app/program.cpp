#include "app/program.h"

#include "app/section_tables.h"

namespace drenmak {

Program::Program(model::Platform& platform, std::string exeDir)
    : model::Application(platform), exeDir_(std::move(exeDir)) {
  if (!platform.tables)
    platform.tables = [dir = exeDir_](const std::string& database, const std::string& table) {
      return openSectionTable(database, table, dir);
    };
}

Program::~Program() = default;

void Program::start() { startupDirectory = platform().currentDirectory(); }

}  // namespace drenmak
