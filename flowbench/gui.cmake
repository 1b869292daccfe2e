# The Qt forms of flowbench, the registry of its forms and the program itself (included when
# Qt 6 is available).
file(GLOB FLOWBENCH_FORM_SOURCES CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/forms/*.cpp)
if(FLOWBENCH_FORM_SOURCES)
  add_library(flowbench_forms STATIC ${FLOWBENCH_FORM_SOURCES})
  set_target_properties(flowbench_forms PROPERTIES AUTOMOC ON)
  target_link_libraries(flowbench_forms PUBLIC ui flowbench_engine)
  target_compile_definitions(flowbench_forms PRIVATE
    FLOWBENCH_VERSION="${PROJECT_VERSION_MAJOR}.${PROJECT_VERSION_MINOR}.${PROJECT_VERSION_PATCH}.0")
  # The program's icon, built into the forms as ":/flowbench.svg".
  qt_add_resources(flowbench_forms "flowbench_icon" PREFIX "/" BASE ${SUITE_SOURCE_DIR}/data
    FILES ${SUITE_SOURCE_DIR}/data/flowbench.svg)
  suite_warnings(flowbench_forms)

  # Every form created once, and the navigation between them (tests build the program from it).
  file(GLOB FLOWBENCH_APP_SOURCES CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/app/*.cpp)
  list(FILTER FLOWBENCH_APP_SOURCES EXCLUDE REGEX "/main\\.cpp$")
  add_library(flowbench_app STATIC ${FLOWBENCH_APP_SOURCES})
  set_target_properties(flowbench_app PROPERTIES AUTOMOC ON)
  target_link_libraries(flowbench_app PUBLIC flowbench_forms)
  suite_warnings(flowbench_app)

  add_executable(flowbench ${CMAKE_CURRENT_SOURCE_DIR}/app/main.cpp)
  target_link_libraries(flowbench PRIVATE flowbench_app)
  suite_warnings(flowbench)
endif()
