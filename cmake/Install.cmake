# Where the programs find Resources/, and the rules that install everything
# into the packages' components, so `cmake --install` gives a tree that finds
# its own files: <prefix>/games/spellspin (Debian's games policy),
# <prefix>/bin/spellspin-script and spellspin-server, and
# <prefix>/share/spellspin/Resources.
include(GNUInstallDirs)
option(SPELLSPIN_SOURCE_RESOURCES
       "Let the programs fall back on this source tree's Resources/ (developer builds; the packages turn it off)" ON)
set(spellspin_games_dir games)
set(spellspin_resources_destination ${CMAKE_INSTALL_DATADIR}/spellspin/Resources)
# Relative to the program as well, so a tree installed with another --prefix,
# or unpacked anywhere, still finds its own files. bin/ and games/ stand at
# the same depth, so one relative path serves both.
file(RELATIVE_PATH spellspin_resources_from_program ${CMAKE_INSTALL_FULL_BINDIR}
     ${CMAKE_INSTALL_FULL_DATADIR}/spellspin/Resources)
target_compile_definitions(spellspin_platform PRIVATE
  SPELLSPIN_INSTALLED_RESOURCES_DIR="${CMAKE_INSTALL_FULL_DATADIR}/spellspin/Resources"
  SPELLSPIN_RESOURCES_FROM_PROGRAM="${spellspin_resources_from_program}")
if(SPELLSPIN_SOURCE_RESOURCES)
  target_compile_definitions(spellspin_platform PRIVATE SPELLSPIN_SOURCE_RESOURCES_DIR="${PROJECT_SOURCE_DIR}/Resources")
endif()

# The packages, each an install component (see Package.cmake).
set(spellspin_package_game spellspin)
set(spellspin_package_script spellspin-script)
set(spellspin_package_server spellspin-server)
set(spellspin_package_data spellspin-data)
set(SPELLSPIN_COMPONENTS data game script)
if(TARGET spellspin-server)
  list(APPEND SPELLSPIN_COMPONENTS server)
endif()

install(TARGETS spellspin RUNTIME DESTINATION ${spellspin_games_dir} COMPONENT game)
install(TARGETS spellspin-script RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT script)
install(DIRECTORY ${PROJECT_SOURCE_DIR}/Resources/ DESTINATION ${spellspin_resources_destination} COMPONENT data)
# The desktop menu's entry, the icon it shows (the art the window uses) and
# the software centres' description.
install(FILES ${PROJECT_SOURCE_DIR}/packaging/spellspin.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications
        COMPONENT game)
install(FILES ${PROJECT_SOURCE_DIR}/Resources/art/appIcon.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps RENAME spellspin.svg COMPONENT game)
install(FILES ${PROJECT_SOURCE_DIR}/packaging/example.spellspin.SpellSpin.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo COMPONENT game)

if(TARGET spellspin-server)
  install(TARGETS spellspin-server RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT server)
  # The service: its unit, and its options under /etc (a conffile, readable
  # by root and the service's group alone, as it may hold passwords).
  install(FILES ${PROJECT_SOURCE_DIR}/packaging/server/spellspin-server.service
          DESTINATION lib/systemd/system COMPONENT server)
  install(FILES ${PROJECT_SOURCE_DIR}/packaging/server/spellspin-server.conf
          DESTINATION ${CMAKE_INSTALL_FULL_SYSCONFDIR}/spellspin-server
          PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ COMPONENT server)
  install(FILES ${PROJECT_SOURCE_DIR}/packaging/server/lintian-overrides
          DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides RENAME spellspin-server COMPONENT server)
endif()

# Man pages from each program's own --help and --version through help2man,
# with the sections --help has no room for from packaging/man.
find_program(SPELLSPIN_HELP2MAN help2man REQUIRED)
set(spellspin_man_section_spellspin 6)
set(spellspin_man_section_spellspin-script 1)
set(spellspin_man_section_spellspin-server 1)
set(spellspin_man_component_spellspin game)
set(spellspin_man_component_spellspin-script script)
set(spellspin_man_component_spellspin-server server)
set(man_pages)
foreach(program spellspin spellspin-script spellspin-server)
  if(TARGET ${program})
    set(section ${spellspin_man_section_${program}})
    set(include ${PROJECT_SOURCE_DIR}/packaging/man/${program}.h2m)
    set(page ${CMAKE_BINARY_DIR}/man/${program}.${section})
    add_custom_command(OUTPUT ${page}.gz
      COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/man
      COMMAND ${CMAKE_COMMAND} -E env HOME=${CMAKE_BINARY_DIR}
              ${SPELLSPIN_HELP2MAN} --no-info --no-discard-stderr --section ${section} --include ${include}
              --output ${page} $<TARGET_FILE:${program}>
      COMMAND gzip -9nf ${page}
      DEPENDS ${program} ${include}
      COMMENT "Writing the man page of ${program}")
    list(APPEND man_pages ${page}.gz)
    install(FILES ${page}.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man${section}
            COMPONENT ${spellspin_man_component_${program}})
  endif()
endforeach()
add_custom_target(spellspin_man_pages ALL DEPENDS ${man_pages})

# Each package's copyright file and changelog, as Debian keeps them.
set(changelog ${CMAKE_BINARY_DIR}/changelog.gz)
add_custom_command(OUTPUT ${changelog}
  COMMAND gzip -9n -c ${PROJECT_SOURCE_DIR}/packaging/changelog > ${changelog}
  DEPENDS ${PROJECT_SOURCE_DIR}/packaging/changelog)
add_custom_target(spellspin_changelog ALL DEPENDS ${changelog})
foreach(component ${SPELLSPIN_COMPONENTS})
  install(FILES ${PROJECT_SOURCE_DIR}/packaging/copyright ${changelog}
          DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/${spellspin_package_${component}} COMPONENT ${component})
endforeach()
