# The Debian package of the suite, built by `cpack -G DEB` in the build folder: the eight
# executables, their menu entries, icons, document types and data, installed under /usr.
set(CPACK_PACKAGE_NAME corvessa)
set(CPACK_PACKAGE_VENDOR "Corvessa")
set(CPACK_PACKAGE_CONTACT "Corvessa maintainers <maintainers@corvessa.invalid>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "desktop programs for teaching digital logic")
set(CPACK_PACKAGE_DESCRIPTION
    "Corvessa is a suite of programs for teaching digital logic: a Boolean evaluator (circuits, \
equations, truth tables, Karnaugh maps, multiplexers), a digital simulator, a Karnaugh map and \
Quine-McCluskey tutor, a multi-output minimiser with its two-level minimiser, a wiring diagram \
editor and a finite state machine designer, started from the suite's launcher.")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The Qt libraries come from dpkg-shlibdeps; what is loaded at run time rather than linked is named:
# the X11 platform plugin, the SVG icon engine, and the fonts the pictures are drawn with.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, libqt6svg6, fonts-liberation")
# The desktop's databases of types, menu entries and icons are brought up to date by their own
# packages' triggers when these files arrive or go.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "shared-mime-info, desktop-file-utils, hicolor-icon-theme, xdg-utils")
include(CPack)
