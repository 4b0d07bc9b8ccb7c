# The hardening a Debian package is built with, from dpkg-buildflags with
# every hardening feature on: stack protector and clash protection, fortified
# libc calls, format checks, control-flow protection, full RELRO with
# immediate binding. Its optimisation and debug flags are left to the build
# type, and its file-prefix map keeps this folder's path out of the programs.
find_program(SPELLSPIN_DPKG_BUILDFLAGS dpkg-buildflags REQUIRED)
foreach(kind CPPFLAGS CXXFLAGS LDFLAGS)
  execute_process(
    COMMAND ${CMAKE_COMMAND} -E env DEB_BUILD_MAINT_OPTIONS=hardening=+all ${SPELLSPIN_DPKG_BUILDFLAGS} --get ${kind}
    WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
    OUTPUT_VARIABLE flags OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
  separate_arguments(flags UNIX_COMMAND "${flags}")
  list(FILTER flags EXCLUDE REGEX "^-O|^-g$")
  set(spellspin_hardening_${kind} ${flags})
endforeach()
add_compile_options(${spellspin_hardening_CPPFLAGS} ${spellspin_hardening_CXXFLAGS})
add_link_options(${spellspin_hardening_LDFLAGS})
message(STATUS "Hardened with: ${spellspin_hardening_CPPFLAGS} ${spellspin_hardening_CXXFLAGS} ${spellspin_hardening_LDFLAGS}")
