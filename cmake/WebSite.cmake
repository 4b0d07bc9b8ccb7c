# Puts the browser build's page together beside the linked spellspin.js,
# .wasm and .data: the page, its manifest and icons, the screenshots the
# manifest shows, the art, the service worker with the list of files it
# caches and a digest of their contents, and a brotli form of each file the
# server compresses.
# Run as a script: cmake -DSITE=... -DPAGE=... -DART=... -DSHOTS=... -DBROTLI=... -P WebSite.cmake
file(COPY ${PAGE}/index.html ${PAGE}/boot.js ${PAGE}/page.css ${PAGE}/manifest.webmanifest DESTINATION ${SITE})
file(COPY_FILE ${ART}/appIcon.svg ${SITE}/icon.svg ONLY_IF_DIFFERENT)
file(REMOVE_RECURSE ${SITE}/icons ${SITE}/screenshots)
file(COPY ${PAGE}/icons DESTINATION ${SITE})
file(GLOB shots ${SHOTS}/*.png)
file(COPY ${shots} DESTINATION ${SITE}/screenshots)
file(REMOVE_RECURSE ${SITE}/art)
file(GLOB art_files ${ART}/*.svg)
file(COPY ${art_files} DESTINATION ${SITE}/art)

set(cached ./ index.html boot.js page.css manifest.webmanifest icon.svg icons/icon-192.png icons/icon-512.png
    icons/maskable-512.png icons/apple-touch-icon.png spellspin.js spellspin.wasm spellspin.data)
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

# Brotli at its best quality, once here: the server sends it to the browsers
# that take it (the wasm about a fifth smaller than gzip) and gzips the rest
# itself. A file's old .br is replaced, so none is older than its file.
file(GLOB_RECURSE compressed ${SITE}/*.html ${SITE}/*.js ${SITE}/*.css ${SITE}/*.wasm ${SITE}/*.data ${SITE}/*.svg
     ${SITE}/*.webmanifest)
execute_process(COMMAND ${BROTLI} --force --best ${compressed} COMMAND_ERROR_IS_FATAL ANY)
# brotli gives each .br its file's time cut to the second, which reads as
# older than the file: the server would take it for an earlier build's.
foreach(file ${compressed})
  file(TOUCH_NOCREATE ${file}.br)
endforeach()
