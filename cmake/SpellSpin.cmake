# spellspin_subsystem(NAME DEPS...): a static library of every .cpp below the
# current folder, so adding a file to a subsystem needs no CMake edit. A folder
# of headers only gives an interface library. A subfolder with its own
# CMakeLists.txt is a library of its own (a backend with dependencies of its
# own, such as SDL) and is left out, as are the files named after EXCLUDE
# (relative to the folder: those a build without their library cannot have).
function(spellspin_subsystem name)
  cmake_parse_arguments(PARSE_ARGV 1 subsystem "" "" "EXCLUDE")
  set(deps ${subsystem_UNPARSED_ARGUMENTS})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  foreach(excluded ${subsystem_EXCLUDE})
    list(REMOVE_ITEM sources ${CMAKE_CURRENT_SOURCE_DIR}/${excluded})
  endforeach()
  file(GLOB_RECURSE own_lists CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*/CMakeLists.txt)
  foreach(list_file ${own_lists})
    get_filename_component(own_dir ${list_file} DIRECTORY)
    list(FILTER sources EXCLUDE REGEX "^${own_dir}/")
  endforeach()
  if(sources)
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} PUBLIC ${deps} PRIVATE spellspin_warnings)
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} INTERFACE ${deps})
  endif()
endfunction()

# spellspin_unit_tests(NAME DEPS... [SERIAL PATTERN]): one GoogleTest program
# of every .cpp in the current folder, each test registered with CTest. Tests
# matching the GoogleTest filter PATTERN run together as one CTest test that
# runs alone, for tests whose bounds are times the product promises, which a
# machine busy with fifteen other tests can stretch.
function(spellspin_unit_tests name)
  cmake_parse_arguments(PARSE_ARGV 1 unit "" "SERIAL" "")
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(NOT sources)
    return()
  endif()
  add_executable(${name} ${sources})
  target_link_libraries(${name} PRIVATE ${unit_UNPARSED_ARGUMENTS} GTest::gtest GTest::gmock GTest::gtest_main
                        spellspin_warnings)
  include(GoogleTest)
  set(filter "")
  if(unit_SERIAL)
    set(filter TEST_FILTER "-${unit_SERIAL}")
    add_test(NAME ${name}_serial COMMAND ${name} --gtest_filter=${unit_SERIAL})
    set_tests_properties(${name}_serial PROPERTIES RUN_SERIAL TRUE
      ENVIRONMENT "SPELLSPIN_RESOURCES=${PROJECT_SOURCE_DIR}/Resources")
  endif()
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 ${filter}
    PROPERTIES ENVIRONMENT "SPELLSPIN_RESOURCES=${PROJECT_SOURCE_DIR}/Resources")
endfunction()
