# One program of the suite from its folders: the Qt-free engine `<name>_engine`, the command-line
# tool `<name>-cli` over `<name>_cli_lib` (cli/, main.cpp apart), and, with the GUI, the forms
# `<name>_forms` (with the program's version and icon), the registry of forms `<name>_app`
# (app/, main.cpp apart) and the program `<name>` itself.
#
#   suite_program(NAME <name> ENGINE_SOURCES <files...> FORM_SOURCES <files...>
#                 [CLI_TOOL_ONLY <regex>])
#
# The engine and form sources are given by the caller (each program keeps them in its own
# folders); the tool and the GUI entry are cli/ and app/ of the calling folder. With
# CLI_TOOL_ONLY, the cli/ files it does not match form the Qt-free `<name>_cli_core` (the
# option checks, the set-up of a run and its output, which the Python module shares) and the
# matching ones, the commands themselves, stay in `<name>_cli_lib`.
function(suite_program)
  cmake_parse_arguments(P "" "NAME;CLI_TOOL_ONLY" "ENGINE_SOURCES;FORM_SOURCES" ${ARGN})
  set(_dir ${CMAKE_CURRENT_SOURCE_DIR})
  string(TOUPPER ${P_NAME} _upper)

  add_library(${P_NAME}_engine STATIC ${P_ENGINE_SOURCES})
  target_include_directories(${P_NAME}_engine PUBLIC ${SUITE_SOURCE_DIR})
  target_link_libraries(${P_NAME}_engine PUBLIC common)
  suite_warnings(${P_NAME}_engine)
  suite_engine_library(${P_NAME}_engine)

  file(GLOB _cli CONFIGURE_DEPENDS ${_dir}/cli/*.cpp)
  if(_cli)
    find_package(CLI11 REQUIRED)
    find_package(nlohmann_json REQUIRED)
    list(FILTER _cli EXCLUDE REGEX "/main\\.cpp$")
    set(_cli_deps ${P_NAME}_engine cli_support CLI11::CLI11 nlohmann_json::nlohmann_json)
    if(P_CLI_TOOL_ONLY)
      set(_core ${_cli})
      list(FILTER _core EXCLUDE REGEX "${P_CLI_TOOL_ONLY}")
      list(FILTER _cli INCLUDE REGEX "${P_CLI_TOOL_ONLY}")
      add_library(${P_NAME}_cli_core STATIC ${_core})
      target_link_libraries(${P_NAME}_cli_core PUBLIC ${_cli_deps})
      suite_warnings(${P_NAME}_cli_core)
      set(_cli_deps ${P_NAME}_cli_core)
    endif()
    add_library(${P_NAME}_cli_lib STATIC ${_cli})
    target_link_libraries(${P_NAME}_cli_lib PUBLIC ${_cli_deps})
    suite_warnings(${P_NAME}_cli_lib)
    add_executable(${P_NAME}-cli ${_dir}/cli/main.cpp)
    target_link_libraries(${P_NAME}-cli PRIVATE ${P_NAME}_cli_lib)
    suite_warnings(${P_NAME}-cli)
  endif()

  if(NOT (SUITE_GUI AND TARGET Qt6::Widgets) OR NOT P_FORM_SOURCES)
    return()
  endif()
  add_library(${P_NAME}_forms STATIC ${P_FORM_SOURCES})
  set_target_properties(${P_NAME}_forms PROPERTIES AUTOMOC ON)
  target_link_libraries(${P_NAME}_forms PUBLIC ui ${P_NAME}_engine)
  target_compile_definitions(${P_NAME}_forms PRIVATE
    ${_upper}_VERSION="${PROJECT_VERSION_MAJOR}.${PROJECT_VERSION_MINOR}.${PROJECT_VERSION_PATCH}.0")
  # The program's icon, built into the forms as ":/<name>.svg".
  qt_add_resources(${P_NAME}_forms "${P_NAME}_icon" PREFIX "/" BASE ${SUITE_SOURCE_DIR}/data
    FILES ${SUITE_SOURCE_DIR}/data/${P_NAME}.svg)
  suite_warnings(${P_NAME}_forms)

  # Every form created once and the navigation between them (the GUI tests link it too).
  file(GLOB _app CONFIGURE_DEPENDS ${_dir}/app/*.cpp)
  list(FILTER _app EXCLUDE REGEX "/main\\.cpp$")
  add_library(${P_NAME}_app STATIC ${_app})
  set_target_properties(${P_NAME}_app PROPERTIES AUTOMOC ON)
  target_link_libraries(${P_NAME}_app PUBLIC ${P_NAME}_forms)
  suite_warnings(${P_NAME}_app)

  add_executable(${P_NAME} ${_dir}/app/main.cpp)
  target_link_libraries(${P_NAME} PRIVATE ${P_NAME}_app)
  suite_warnings(${P_NAME})
endfunction()
