# `cpack` makes a Debian package of what `cmake --install` puts in place.

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME kelvane)
set(CPACK_PACKAGE_VENDOR "the Kelvane developers")
set(CPACK_PACKAGE_CONTACT "Kelvane developers <developers@kelvane.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "arcs of any angle as straight PCB tracks")
set(CPACK_PACKAGE_DESCRIPTION [=[
Kelvane turns an arc of any centre, radius and angles into straight tracks
and writes them as PCB text, one FT record per track, for PCB layout
programs whose own arcs only come in quarter circles. It has a window
with a preview, and the kelvane-arc command for scripts.]=])
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION electronics)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Besides the libraries: Qt's window system plugins and the windows' font.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, fonts-liberation2")
# Qt's own translations, for the standard buttons in the program's languages.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n")
# The board programs whose files it writes.
set(CPACK_DEBIAN_PACKAGE_SUGGESTS "pcb-rnd, kicad")
include(CPack)
