#include "locavant/problem/settings_table.h"

namespace locavant {

bool Set_Setting_From_Text(Settings&, const std::string& name, const std::string&,
                           std::string& error) {
  error = "Unknown setting " + name;
  return false;
}

}  // namespace locavant
