# The Qt forms of locavant and the program itself (included when Qt 6 is available).
file(GLOB_RECURSE LOCAVANT_FORM_SOURCES CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*/forms/*.cpp)
if(LOCAVANT_FORM_SOURCES)
  add_library(locavant_forms STATIC ${LOCAVANT_FORM_SOURCES})
  set_target_properties(locavant_forms PROPERTIES AUTOMOC ON)
  target_link_libraries(locavant_forms PUBLIC ui locavant_engine)
  target_compile_definitions(locavant_forms PRIVATE
    LOCAVANT_VERSION="${PROJECT_VERSION_MAJOR}.${PROJECT_VERSION_MINOR}.${PROJECT_VERSION_PATCH}.0")
  # The program's icon, built into the forms as ":/locavant.svg".
  qt_add_resources(locavant_forms "locavant_icon" PREFIX "/" BASE ${SUITE_SOURCE_DIR}/data
    FILES ${SUITE_SOURCE_DIR}/data/locavant.svg)
  suite_warnings(locavant_forms)

  # The registry of forms and the navigation between them (the GUI tests link it too).
  add_library(locavant_app STATIC ${CMAKE_CURRENT_SOURCE_DIR}/app/form_registry.cpp)
  target_link_libraries(locavant_app PUBLIC locavant_forms)
  suite_warnings(locavant_app)

  add_executable(locavant ${CMAKE_CURRENT_SOURCE_DIR}/app/main.cpp)
  target_link_libraries(locavant PRIVATE locavant_app)
  suite_warnings(locavant)
endif()
