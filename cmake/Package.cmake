# `make package`: the .debs of what `cmake --install` places, under /usr, one
# a component: the game, the script driver, the server (so a server host
# installs no SDL and a player's machine no libpq) and the
# architecture-independent data they share. Library dependencies come from
# dpkg-shlibdeps on the programs each package holds; what no library names
# (the data package, the fonts fontconfig finds by name, libcurl opened at
# the first request, the server's user)
# is declared here.
set(CPACK_GENERATOR DEB)
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_ALL ${SPELLSPIN_COMPONENTS})
set(CPACK_PACKAGE_NAME spellspin)
set(CPACK_PACKAGE_VENDOR "Spell Spin")
set(CPACK_PACKAGE_CONTACT "Spell Spin maintainers <maintainers@spellspin.example>")
set(CPACK_PACKAGE_HOMEPAGE_URL "${SPELLSPIN_SITE_URL}")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_COMPRESSION_TYPE xz)

set(data_depends "spellspin-data (= ${PROJECT_VERSION})")
set(font_depends "fonts-dejavu-core, fonts-wqy-microhei")
# libcurl is opened when the first request goes out, so no program names it
# and dpkg-shlibdeps gives no version. 7.85 is the first that takes the
# protocols a request may use as a list (CURLOPT_PROTOCOLS_STR), which keeps
# requests to http and https; an older one refuses it without a word.
set(curl_depends "libcurl4 (>= 7.85.0)")

set(CPACK_DEBIAN_GAME_PACKAGE_NAME spellspin)
set(CPACK_DEBIAN_GAME_PACKAGE_SECTION games)
set(CPACK_DEBIAN_GAME_PACKAGE_DEPENDS "${data_depends}, ${font_depends}, ${curl_depends}")
set(CPACK_COMPONENT_GAME_DESCRIPTION "timed word-building game with onset and rime tiles
Spell Spin pairs onset tiles (the leading consonants of a word) with rime
tiles (the vowel and what follows) into words against the clock. Every 50
points raise the level and add time; hard mode, practice and a daily
challenge change the rules. It plays in a window with mouse, touch or
keyboard, in English, French and Chinese.")

set(CPACK_DEBIAN_SCRIPT_PACKAGE_NAME spellspin-script)
set(CPACK_DEBIAN_SCRIPT_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_SCRIPT_PACKAGE_DEPENDS "${data_depends}, ${font_depends}, ${curl_depends}")
set(CPACK_COMPONENT_SCRIPT_DESCRIPTION "Spell Spin without a window, driven by a script
spellspin-script plays the word-building game Spell Spin headless from a
script of one command a line: press a button, wait, read a label, render a
frame into a picture, let a bot play. It is meant for tests, QA and
reproducing bug reports.")

set(CPACK_DEBIAN_SERVER_PACKAGE_NAME spellspin-server)
set(CPACK_DEBIAN_SERVER_PACKAGE_SECTION net)
set(CPACK_DEBIAN_SERVER_PACKAGE_DEPENDS "adduser")
set(CPACK_COMPONENT_SERVER_DESCRIPTION "game server of the word-building game Spell Spin
spellspin-server keeps the players' accounts, totals, owned themes, best
scores, online lists and the daily challenge of Spell Spin, in SQLite or
PostgreSQL, and can serve the game's browser build. The package runs it as
a systemd service under a user of its own.")
set(CPACK_DEBIAN_SERVER_PACKAGE_CONTROL_EXTRA
    ${PROJECT_SOURCE_DIR}/packaging/server/conffiles ${PROJECT_SOURCE_DIR}/packaging/server/postinst
    ${PROJECT_SOURCE_DIR}/packaging/server/prerm ${PROJECT_SOURCE_DIR}/packaging/server/postrm)
set(CPACK_DEBIAN_SERVER_PACKAGE_CONTROL_STRICT_PERMISSION ON)

set(CPACK_DEBIAN_DATA_PACKAGE_NAME spellspin-data)
set(CPACK_DEBIAN_DATA_PACKAGE_SECTION games)
set(CPACK_DEBIAN_DATA_PACKAGE_ARCHITECTURE all)
set(CPACK_COMPONENT_DATA_DESCRIPTION "data files of the word-building game Spell Spin
The screens, art, themes and word list that the game Spell Spin and its
script driver share, the same on every architecture.")
include(CPack)
