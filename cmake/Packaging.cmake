# The Debian package, made by CPack (scripts/package runs it): one .deb of everything the
# install rules put in place, under /usr. Its Depends come from dpkg-shlibdeps, so they name
# the Qt libraries the programs were linked against, at the versions the build machine has.
set(BRG_PACKAGE_MAINTAINER "The brg-form developers <support@brg-form.invalid>"
  CACHE STRING "Maintainer field of the Debian package")

set(CPACK_GENERATOR DEB)
# The description has quotes; without this they would break CPackConfig.cmake.
set(CPACK_VERBATIM_VARIABLES ON)
set(CPACK_PACKAGE_NAME brg-form)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "The brg-form developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "fill in the Russian arrival notification form on screen")
set(CPACK_PACKAGE_DESCRIPTION [[
brg-form fills in, on screen, the two-sheet form "notification of arrival
of a foreign citizen at the place of stay" (2006 edition). Each sheet is
shown as printed, with a one-letter box over every box of the paper form.
Filled-in forms are saved and opened as .brg text files, saved as bitmaps
or printed at their true size.

brg-render does the same from the command line, without a window: it turns
many .brg files at once into bitmaps or PDF, or prints them, also onto
pre-printed paper forms.]])
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_RELEASE 1)
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${BRG_PACKAGE_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The guest journal's SQLite driver is a Qt plugin, loaded at run time: no library the
# programs link names it, so dpkg-shlibdeps cannot find it. Nor does any name what the
# passport reader loads at run time: Tesseract's English data and Qt's TIFF plugin.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libqt6sql6-sqlite, tesseract-ocr-eng, qt6-image-formats-plugins")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)

include(CPack)
