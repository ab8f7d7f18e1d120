# A Debian package of the installed files (scripts/package). Its run-time
# dependencies are read from the libraries the program links, as Debian's
# own packages name them.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tarmelo)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
# A placeholder address, like those in app/ProductInfo.h.
set(CPACK_PACKAGE_CONTACT "The Tarmelo developers <developers@tarmelo.example.org>")
# CPack puts the summary on the first line and indents the text below it.
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "vocabulary trainer")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "Tarmelo keeps a course of foreign words with their translations, spellings,
example expressions and word groups, and practises it with word cards,
multiple-choice tests, spelling and word games. Courses can be filled from
StarDict dictionaries and CSV files.")
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${TARMELO_WEB_SITE})
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_STRIP_FILES ON)
# The toolkit's own texts (OK, Cancel) in the learner's language.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS wx3.2-i18n)
include(CPack)
