# A Debian package of the installed tree (scripts/package.sh): the run-time dependencies worked
# out from the binary by dpkg-shlibdeps, the files Debian's policy asks for beside it.
set(doc_dir ${CMAKE_INSTALL_DATADIR}/doc/ragbrawl)
set(changelog ${CMAKE_BINARY_DIR}/changelog.gz)
add_custom_command(OUTPUT ${changelog}
    COMMAND gzip -9n -c ${CMAKE_SOURCE_DIR}/packaging/changelog > ${changelog}
    DEPENDS ${CMAKE_SOURCE_DIR}/packaging/changelog
    COMMENT "Compressing the package's changelog")
add_custom_target(ragbrawl_changelog ALL DEPENDS ${changelog})
install(FILES packaging/copyright ${changelog} DESTINATION ${doc_dir})

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME ragbrawl)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "side-view ragdoll physics fighting sandbox")
set(CPACK_PACKAGE_DESCRIPTION
    "Ragbrawl is a 2D physics fighting game. The fighter is a ragdoll stick\n figure whose bones muscles turn towards an animated skeleton, so it walks,\n jumps, punches and wields weapons, and still falls, tumbles and breaks\n apart. Waves of zombies come over an endless generated terrain that breaks\n under hits and TNT; between levels there are perks, a shop, a weapon chest\n and upgrades.")
set(CPACK_PACKAGE_CONTACT "Ragbrawl maintainers <maintainers@ragbrawl.invalid>")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://ragbrawl.invalid/")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-dejavu-core")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_STRIP_FILES ON)
include(CPack)
