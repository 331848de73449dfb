# The Debian package, made by CPack's DEB generator (`make deb`): the program
# and the files of data/, installed under /usr. Its Depends are what
# dpkg-shlibdeps finds the program linked against, plus what Qt loads at run
# time without linking: the platform plugins and the fonts the layouts name.

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME descstat)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "${DESCSTAT_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "first exercise in descriptive statistics")
set(CPACK_PACKAGE_DESCRIPTION
  "descstat reads a sample of 100 integers from the file dann.txt, sorts it into
dann.rez and shows it in three windows: the range and the empirical
distribution function; three tables of interval frequencies with the
frequency polygon and the histogram; and the sample mean, variance and
standard deviation. The windows are in Russian.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
# Stripped as Debian strips: the compiler's .comment and .note sections go
# too, which a plain strip keeps.
set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/StripSections.cmake)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${DESCSTAT_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_SECTION math)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${DESCSTAT_HOMEPAGE}")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation2, qt6-qpa-plugins")
# Qt's own dialogs (the folder dialog) in Russian, like the program.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)

include(CPack)
