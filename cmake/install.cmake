# What `cmake --install` puts where, and the Debian package CPack builds from it
# (bash scripts/package.sh): the three programs and their command-line tools, desktop entries,
# icons, man pages of the tools, the sample data and the Python package (python/CMakeLists.txt).
include(GNUInstallDirs)

foreach(_program locavant matrifix flowbench)
  if(TARGET ${_program})
    install(TARGETS ${_program} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
    install(FILES ${SUITE_SOURCE_DIR}/data/${_program}.desktop
      DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
    install(FILES ${SUITE_SOURCE_DIR}/data/${_program}.svg
      DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
  endif()
  if(TARGET ${_program}-cli)
    install(TARGETS ${_program}-cli RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
    install(FILES ${SUITE_SOURCE_DIR}/data/man/${_program}-cli.1
      DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
  endif()
endforeach()
install(DIRECTORY ${SUITE_SOURCE_DIR}/data/samples/
  DESTINATION ${CMAKE_INSTALL_DATADIR}/locavant-suite/samples)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME locavant-suite)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "Locavant suite developers <suite@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
  "facility location, distance-matrix transformation and network flow for teaching")
set(CPACK_PACKAGE_DESCRIPTION
  "Three programs that share plain-text data files: locavant (facility-location models solved by \
heuristics, Lagrangian relaxation with branch and bound and a genetic algorithm, with reports and \
manual site exchange), matrifix (distance-matrix transformation) and flowbench (minimum-cost \
circulation by the out-of-kilter method), each with a command-line tool for batch runs.")
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The programs need a windowing platform plugin, which no library links.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins")
# The Python package (installed for the system's Python) works with numpy; pandas is optional.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "python3, python3-numpy")
set(CPACK_DEBIAN_PACKAGE_SUGGESTS "python3-pandas")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_OUTPUT_FILE_PREFIX ${CMAKE_BINARY_DIR}/packages)
set(CPACK_STRIP_FILES ON)
include(CPack)
