# The Debian package: cpack -G DEB in the build folder makes
# plandrix_VERSION_ARCH.deb from the install rules, with the dependencies that
# dpkg-shlibdeps finds in the program (dpkg-dev and file must be installed).

set(PLANDRIX_PACKAGE_MAINTAINER "Plandrix developers <plandrix@users.noreply.github.com>"
    CACHE STRING "The Debian package's maintainer, as name <address>")

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME plandrix)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Plandrix developers")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "plot functions and solve equations in mathematics lessons")
# Lines of at most 80 characters in the package's description, as
# dpkg and apt show it.
set(CPACK_PACKAGE_DESCRIPTION
    "Plandrix is a teaching aid for secondary-school mathematics, for
Arabic-speaking teachers and pupils. Its one window is a black sheet with a
small graph area and equation panels whose boxes, read from right to left,
look like written formulas.

Type the coefficients into the boxes and press a button: Plandrix plots a
power of a linear term (a parabola, a cubic, a hyperbola), its absolute value,
or the graph of an absolute-value equation; solves an absolute-value, an
exponential or a logarithmic equation in closed form and shows the steps; or
converts a decimal to a fraction and back. Numbers may be typed with Western
or Eastern Arabic digits.")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${PLANDRIX_PACKAGE_MAINTAINER}")
# A classroom tool for teachers and pupils rather than mathematical software
# (Debian's math section holds computer algebra and numerical tools).
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE https://github.com/plandrix/plandrix)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The window is laid out for these fonts' metrics, and they hold every
# character its texts use (Arabic letters, ✔ ✘ ⚠ ∪, subscript digits).
list(JOIN PLANDRIX_FONT_PACKAGES ", " CPACK_DEBIAN_PACKAGE_DEPENDS)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_STRIP_FILES ON)
# Whatever the packager's umask: folders in a package are 755.
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ
                                                GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
include(CPack)
