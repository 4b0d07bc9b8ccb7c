# cmake -DDRIVER=exe -DSCRIPT=file.script [-DEXPECTED=file.expected] -P RunScript.cmake
# Runs a scenario script in the script driver. It passes when the driver exits
# 0 and, when an expected-output file exists, prints exactly that output.
# A first line "# args: …" gives the driver extra arguments (e.g. --seed 5).
file(STRINGS "${SCRIPT}" first_line LIMIT_COUNT 1)
set(extra_args --seed 1)
if(first_line MATCHES "^# args: (.*)$")
  separate_arguments(extra_args UNIX_COMMAND "${CMAKE_MATCH_1}")
endif()
execute_process(
  COMMAND "${DRIVER}" --store :memory: ${extra_args} "${SCRIPT}"
  OUTPUT_VARIABLE actual
  ERROR_VARIABLE errors
  RESULT_VARIABLE code
  TIMEOUT 120)
if(NOT code EQUAL 0)
  message(FATAL_ERROR "${SCRIPT} failed (${code}):\n${errors}\n--- output ---\n${actual}")
endif()
if(EXPECTED AND EXISTS "${EXPECTED}")
  file(READ "${EXPECTED}" expected)
  if(NOT actual STREQUAL expected)
    file(WRITE "${SCRIPT}.actual" "${actual}")
    message(FATAL_ERROR "${SCRIPT}: output differs from ${EXPECTED}\n--- expected ---\n${expected}\n--- actual ---\n${actual}")
  endif()
endif()
