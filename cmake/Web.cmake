# The browser build (SPELLSPIN_WEB, with the emscripten toolchain): the game's
# libraries, which need nothing but the C++ library and nlohmann-json there
# (the theme files are read by the browser's XML parser through the
# platform), the web backend and the page around them.
if(NOT EMSCRIPTEN)
  message(FATAL_ERROR "SPELLSPIN_WEB wants the emscripten toolchain: emcmake cmake -DSPELLSPIN_WEB=ON ...")
endif()

# nlohmann-json is header-only: the compiler sees a folder holding only its
# headers, never the rest of the system's include folder, whose headers are
# for this machine and not for WebAssembly.
find_path(SPELLSPIN_JSON_INCLUDE nlohmann/json.hpp PATHS /usr/include NO_CMAKE_FIND_ROOT_PATH REQUIRED)
set(json_only ${CMAKE_BINARY_DIR}/json-include)
file(MAKE_DIRECTORY ${json_only})
file(CREATE_LINK ${SPELLSPIN_JSON_INCLUDE}/nlohmann ${json_only}/nlohmann SYMBOLIC)
add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED)
target_include_directories(nlohmann_json::nlohmann_json SYSTEM INTERFACE ${json_only})

include(CheckIncludeFileCXX)
set(CMAKE_REQUIRED_FLAGS -std=c++20)
check_include_file_cxx(source_location SPELLSPIN_HAS_SOURCE_LOCATION)
unset(CMAKE_REQUIRED_FLAGS)
if(NOT SPELLSPIN_HAS_SOURCE_LOCATION)
  include_directories(BEFORE SYSTEM ${CMAKE_CURRENT_LIST_DIR}/web-compat)
endif()

# Built for size, across the whole program: a phone fetches the game on each
# new version, and the first screen waits for its half of the code.
add_compile_options(-Oz -flto)
add_link_options(-Oz -flto)

foreach(dir contracts platform net board scores themes game menu)
  if(EXISTS ${PROJECT_SOURCE_DIR}/src/${dir}/CMakeLists.txt)
    add_subdirectory(src/${dir})
  endif()
endforeach()
# The page's files are preloaded under /Resources: that is where this
# build's files are installed.
target_compile_definitions(spellspin_platform PRIVATE SPELLSPIN_INSTALLED_RESOURCES_DIR="/Resources")
add_subdirectory(src/app/web)
