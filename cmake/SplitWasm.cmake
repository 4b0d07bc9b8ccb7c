# Splits the linked game's code in two: <wasm> keeps what the first screen
# runs, <name>.deferred.wasm takes the functions LIST names (by the first 12
# hex digits of each name's SHA-1, so the list stays short and holds no
# symbols), which the page fetches once the first screen is drawn. Both lose
# their function names.
# Run as a script after the link: cmake -DWASM=... -DLIST=... -DWASM_OPT=... -DWASM_SPLIT=... -P SplitWasm.cmake
cmake_policy(SET CMP0057 NEW)
set(features --enable-mutable-globals)
execute_process(COMMAND ${WASM_OPT} ${features} ${WASM}.orig --print-function-map
                OUTPUT_VARIABLE function_map ERROR_VARIABLE unwritten COMMAND_ERROR_IS_FATAL ANY)
file(STRINGS ${LIST} listed REGEX "^[0-9a-f]+$")
string(REPLACE "\n" ";" function_map "${function_map}")
set(deferred "")
foreach(line IN LISTS function_map)
  string(REGEX REPLACE "^[0-9]+:" "" name "${line}")
  string(SHA1 digest "${name}")
  string(SUBSTRING ${digest} 0 12 digest)
  if(digest IN_LIST listed)
    string(APPEND deferred "${name}\n")
  endif()
endforeach()
if(deferred STREQUAL "")
  message(FATAL_ERROR "none of the functions ${LIST} names is in this build: run tools/web/deferred_functions.js")
endif()
string(REGEX REPLACE "\\.wasm$" ".deferred.wasm" secondary ${WASM})
file(WRITE ${WASM}.deferred-names "${deferred}")
execute_process(COMMAND ${WASM_SPLIT} ${features} --split --split-funcs=@${WASM}.deferred-names ${WASM}.orig
                        -o1 ${WASM} -o2 ${secondary} COMMAND_ERROR_IS_FATAL ANY)
foreach(part ${WASM} ${secondary})
  execute_process(COMMAND ${WASM_OPT} ${features} --strip-debug ${part} -o ${part} COMMAND_ERROR_IS_FATAL ANY)
endforeach()
file(REMOVE ${WASM}.orig ${WASM}.deferred-names)
