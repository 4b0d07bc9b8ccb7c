# `make package`: a .deb of what `cmake --install` places, under /usr, with the
# Debian packages the programs need at run time. The fonts are among them:
# the game finds DejaVu Sans and WenQuanYi Micro Hei by name through fontconfig.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME spellspin)
set(CPACK_PACKAGE_VENDOR "Spell Spin")
set(CPACK_PACKAGE_CONTACT "Spell Spin maintainers <maintainers@spellspin.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Timed word-building game with onset and rime tiles")
set(CPACK_PACKAGE_DESCRIPTION
    "Spell Spin pairs onset and rime tiles into words against the clock, in a window played with mouse, touch or keyboard. The package also holds spellspin-script, which plays the game without a window from a script, and spellspin-server, the game's server.")
set(CPACK_PACKAGE_HOMEPAGE_URL "${SPELLSPIN_SITE_URL}")
# Debian's own place for packaged programs; the game finds its Resources
# relative to the program, so the tree works under any prefix.
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "libsdl2-2.0-0, libsdl2-image-2.0-0, libsdl2-ttf-2.0-0, libfontconfig1, fonts-dejavu-core, fonts-wqy-microhei, libsqlite3-0, libcurl4, libpugixml1v5, libmicrohttpd12, libsodium23, libpq5")
include(CPack)
