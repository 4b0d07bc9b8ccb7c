# Puts the browser build's page together beside the linked spellspin.js,
# .wasm and .data: the page, its manifest and icon, the art, and the service
# worker with the list of files it caches and a digest of their contents.
# Run as a script: cmake -DSITE=... -DPAGE=... -DART=... -P WebSite.cmake
file(COPY ${PAGE}/index.html ${PAGE}/boot.js ${PAGE}/page.css ${PAGE}/manifest.webmanifest DESTINATION ${SITE})
file(COPY_FILE ${ART}/appIcon.svg ${SITE}/icon.svg ONLY_IF_DIFFERENT)
file(REMOVE_RECURSE ${SITE}/art)
file(GLOB art_files ${ART}/*.svg)
file(COPY ${art_files} DESTINATION ${SITE}/art)

set(cached ./ index.html boot.js page.css manifest.webmanifest icon.svg spellspin.js spellspin.wasm spellspin.data)
file(GLOB art_names RELATIVE ${SITE} ${SITE}/art/*.svg)
list(SORT art_names)
list(APPEND cached ${art_names})
set(contents "")
set(quoted "")
foreach(name ${cached})
  if(NOT name STREQUAL "./")
    file(SHA256 ${SITE}/${name} digest)
    string(APPEND contents "${name} ${digest}\n")
  endif()
  list(APPEND quoted "'${name}'")
endforeach()
string(SHA256 DIGEST "${contents}")
string(SUBSTRING ${DIGEST} 0 16 DIGEST)
list(JOIN quoted ", " FILES)
configure_file(${PAGE}/sw.js.in ${SITE}/sw.js @ONLY)
