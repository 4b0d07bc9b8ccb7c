# Puts the browser build's page together beside the linked spellspin.js,
# .wasm, .deferred.wasm and .data: the page, its manifest and icons, the
# screenshots the manifest shows, the art, the layouts of the screens after
# the first and the word list (which the page fetches after the first
# screen), the service worker with the list of files it caches and a digest
# of their contents, and a brotli form of each file the server compresses.
# Run as a script: cmake -DSITE=... -DPAGE=... -DRESOURCES=... -DART=... -DSHOTS=... -DBROTLI=... -P WebSite.cmake
file(COPY ${PAGE}/index.html ${PAGE}/boot.js ${PAGE}/page.css ${PAGE}/manifest.webmanifest DESTINATION ${SITE})
file(COPY_FILE ${ART}/appIcon.svg ${SITE}/icon.svg ONLY_IF_DIFFERENT)
file(REMOVE_RECURSE ${SITE}/icons ${SITE}/screenshots)
file(COPY ${PAGE}/icons DESTINATION ${SITE})
file(GLOB shots ${SHOTS}/*.png)
file(COPY ${shots} DESTINATION ${SITE}/screenshots)
file(REMOVE_RECURSE ${SITE}/art)
file(GLOB art_files ${ART}/*.svg)
file(COPY ${art_files} DESTINATION ${SITE}/art)
file(REMOVE_RECURSE ${SITE}/screens)
file(GLOB later_screens ${RESOURCES}/screens/*.json)
list(REMOVE_ITEM later_screens ${RESOURCES}/screens/MainMenu.json)
file(COPY ${later_screens} DESTINATION ${SITE}/screens)
file(COPY_FILE ${RESOURCES}/words.txt ${SITE}/words.txt ONLY_IF_DIFFERENT)

set(cached ./ index.html boot.js page.css manifest.webmanifest icon.svg icons/icon-192.png icons/icon-512.png
    icons/maskable-512.png icons/apple-touch-icon.png spellspin.js spellspin.wasm spellspin.data words.txt)
if(EXISTS ${SITE}/spellspin.deferred.wasm)
  list(APPEND cached spellspin.deferred.wasm)
endif()
file(GLOB screen_names RELATIVE ${SITE} ${SITE}/screens/*.json)
list(SORT screen_names)
list(APPEND cached ${screen_names})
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
     ${SITE}/*.webmanifest ${SITE}/*.json ${SITE}/*.txt)
execute_process(COMMAND ${BROTLI} --force --best ${compressed} COMMAND_ERROR_IS_FATAL ANY)
# brotli gives each .br its file's time cut to the second, which reads as
# older than the file: the server would take it for an earlier build's.
foreach(file ${compressed})
  file(TOUCH_NOCREATE ${file}.br)
endforeach()
