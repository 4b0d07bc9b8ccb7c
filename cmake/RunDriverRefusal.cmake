# cmake -DDRIVER=exe -DARGS=a,b -DMESSAGE=regex -P RunDriverRefusal.cmake
# Runs the script driver with arguments it must refuse (split by commas): it
# passes when the driver exits non-zero and its error output matches MESSAGE.
string(REPLACE "," ";" ARGS "${ARGS}")
execute_process(
  COMMAND "${DRIVER}" --store :memory: ${ARGS}
  OUTPUT_VARIABLE output
  ERROR_VARIABLE errors
  RESULT_VARIABLE code
  TIMEOUT 60)
if(code EQUAL 0)
  message(FATAL_ERROR "the driver accepted ${ARGS}\n--- output ---\n${output}")
endif()
if(NOT errors MATCHES "${MESSAGE}")
  message(FATAL_ERROR "the driver refused ${ARGS} (${code}) without saying \"${MESSAGE}\":\n${errors}")
endif()
