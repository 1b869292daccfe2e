// flowbench-cli: the headless companion of flowbench.
#include <iostream>
#include <string>
#include <vector>

#include "flowbench/cli/tool.h"

int main(int argc, char** argv) {
  return flowbench::cli::Run_Tool(std::vector<std::string>(argv + 1, argv + argc), std::cout,
                                  std::cerr);
}
