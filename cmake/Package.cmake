# The Debian package of VELTO, built by CPack from the install rules:
#   cmake --build --preset release --target package   ->  build/release/velto_<version>_<arch>.deb
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME velto)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR ${VELTO_MAKER})
set(CPACK_PACKAGE_CONTACT "VELTO developers <velto@torvek.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "axial capacity and settlement of one driven pile")
# Lines of the long description stay below 80 columns, as Debian's tools show them unwrapped.
string(JOIN "\n" CPACK_PACKAGE_DESCRIPTION
  "VELTO computes the axial capacity and the short-term settlement of one driven"
  "pile. For every penetration of the pile tip it gives skin friction, end"
  "bearing and ultimate capacity with the FHWA, USACE, Revised Lambda, API RP 2A"
  "and user-specified methods, generates t-z and Q-w load-transfer curves and"
  "solves the load-settlement curve of the pile head."
  ""
  "The package holds the desktop program VELTO7, the command-line program velto"
  "for scripting and batch runs, the computation engine, the user guide, the"
  "technical manual and example projects.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# Library dependencies are read from the binaries; xdg-open starts the text editor and opens
# exported workbooks.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "xdg-utils")
# The Python module velto needs Python and numpy; the programs do not.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "python3, python3-numpy")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)

include(CPack)
