# `cmake --install` and `cpack`: the game, its content, a desktop entry and an icon in the usual places.
include(GNUInstallDirs)

install(TARGETS stuntbike RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY ${PROJECT_SOURCE_DIR}/content/ DESTINATION ${CMAKE_INSTALL_DATADIR}/stuntbike/content)
install(FILES ${PROJECT_SOURCE_DIR}/packaging/stuntbike.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${PROJECT_SOURCE_DIR}/packaging/stuntbike.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME stuntbike)
set(CPACK_PACKAGE_VENDOR "Stunt Bike developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Side-view motorbike stunt game")
set(CPACK_PACKAGE_INSTALL_DIRECTORY stuntbike)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "Stunt Bike developers <games@example.org>")
set(CPACK_DEBIAN_PACKAGE_SECTION games)
# The libraries the binary links come from dpkg-shlibdeps; the text font, the GL driver and libcurl (on the
# first download) are loaded at run time.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-dejavu-core, libgl1-mesa-dri, libcurl4")
include(CPack)
