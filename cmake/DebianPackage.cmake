# `cpack -G DEB` in a build folder (or scripts/package-deb.sh) makes yugemi_<version>_<arch>.deb
# from what `cmake --install` puts in place, under /usr. The run-time libraries are worked out
# from the program by dpkg-shlibdeps; the fonts are named here because the program finds them
# through fontconfig, which no library dependency shows.
set(YUGEMI_FONT_PACKAGES "fonts-ipafont-gothic;fonts-quicksand" CACHE STRING "The font packages the game draws its texts with (Quicksand: the Latin letters of English)")

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME yugemi)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "The Yugemi team")
set(CPACK_PACKAGE_CONTACT "The Yugemi team <team@yugemi.jp>")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${YUGEMI_HOMEPAGE})
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
string(REPLACE ";" ", " font_depends "${YUGEMI_FONT_PACKAGES}")
set(CPACK_DEBIAN_PACKAGE_DEPENDS "${font_depends}")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "dbus-user-session")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "shop-management game: sell yugemi stew in sets of five")
set(CPACK_PACKAGE_DESCRIPTION
  "Yugemi (ゆげみ屋) is a single-player shop-management game. Build a set of five
pieces of yugemi from the recipes you own, put it on sale and collect the
takings; research new recipes in the lab, invest in the shop and the lab, hire
staff and chase the daily objectives. Everything runs on the wall clock, so
the shop keeps selling while the game is closed, and a desktop notification
says when a sale is over. It plays with the mouse, the keyboard or a gamepad.")
# The package's folders and files are root's, with the usual modes.
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
  OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
include(CPack)
