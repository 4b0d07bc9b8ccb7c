# cmake -DSHIPPED=site -DTESTED=test-site -P no_probes.cmake
# Fails when the shipped .js or .wasm names a probe, or when the test build's
# .js does not (then this search would prove nothing). The wasm's exports
# are minified at this size setting, so the js, which maps them to their
# names, is where a callable probe shows.
foreach(name spellspin.js spellspin.wasm)
  file(STRINGS ${SHIPPED}/${name} found REGEX "spellspin_probe")
  if(found)
    list(GET found 0 first)
    string(SUBSTRING "${first}" 0 200 first)
    message(FATAL_ERROR "${SHIPPED}/${name} holds a test probe: ${first}")
  endif()
endforeach()
file(STRINGS ${TESTED}/spellspin.js found REGEX "spellspin_probe_time_scale")
if(NOT found)
  message(FATAL_ERROR "${TESTED}/spellspin.js has no spellspin_probe_time_scale: the search finds nothing")
endif()
