#pragma once
// The section database as the data controls see it.

#include <memory>
#include <string>

#include "model/controls.h"

namespace drenmak {

// Opens `table` of the database named `database` (found in the current directory first, then
// in `exeDir`); throws model::HandlerStop naming the file or the table when it cannot.
std::unique_ptr<model::RecordSet> openSectionTable(const std::string& database,
                                                   const std::string& table,
                                                   const std::string& exeDir);

}  // namespace drenmak
