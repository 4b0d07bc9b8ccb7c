# Where the game finds Resources/, and the rules that install the programs and
# Resources/ so `cmake --install` gives a tree that finds them too:
# <prefix>/bin/<program> and <prefix>/share/spellspin/Resources.
include(GNUInstallDirs)
set(spellspin_resources_destination ${CMAKE_INSTALL_DATADIR}/spellspin/Resources)
# Relative to the program as well, so a tree installed with another --prefix,
# or moved afterwards, still finds its own files.
file(RELATIVE_PATH spellspin_resources_from_program ${CMAKE_INSTALL_FULL_BINDIR}
     ${CMAKE_INSTALL_FULL_DATADIR}/spellspin/Resources)
target_compile_definitions(spellspin_platform PRIVATE
  SPELLSPIN_SOURCE_RESOURCES_DIR="${PROJECT_SOURCE_DIR}/Resources"
  SPELLSPIN_INSTALLED_RESOURCES_DIR="${CMAKE_INSTALL_FULL_DATADIR}/spellspin/Resources"
  SPELLSPIN_RESOURCES_FROM_PROGRAM="${spellspin_resources_from_program}")

foreach(program spellspin-script spellspin-server spellspin)
  if(TARGET ${program})
    install(TARGETS ${program} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
  endif()
endforeach()
install(DIRECTORY ${PROJECT_SOURCE_DIR}/Resources/ DESTINATION ${spellspin_resources_destination})
