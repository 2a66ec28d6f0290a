# The desktop edition as a program: its name and version, installing and packaging.
if(TARGET salon)
  target_compile_definitions(salon PRIVATE SALON_GAME_NAME="${PROJECT_NAME}" SALON_VERSION="${PROJECT_VERSION}")
endif()
include(GNUInstallDirs)
set(SALON_PACKAGE glamorette)
# The installed game finds its assets relative to its own folder, wherever the tree is moved.
file(RELATIVE_PATH SALON_INSTALLED_ASSETS ${CMAKE_INSTALL_FULL_BINDIR}
  ${CMAKE_INSTALL_FULL_DATADIR}/${SALON_PACKAGE})
if(TARGET salon)
  target_compile_definitions(salon PRIVATE SALON_INSTALLED_ASSETS="${SALON_INSTALLED_ASSETS}")
endif()
set(SALON_APP_ID net.glamorette.Glamorette)

# Installing: the program, every asset folder (the generated stand-ins with the dropped-in art of
# assets/ over them, whole folders, so a new folder installs without a word here), the desktop
# entry, its icons and the AppStream metadata.
if(TARGET salon)
  install(TARGETS salon RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
  install(DIRECTORY ${SALON_GENERATED_ASSETS}/ DESTINATION ${CMAKE_INSTALL_DATADIR}/${SALON_PACKAGE})
  if(EXISTS ${PROJECT_SOURCE_DIR}/assets)
    install(DIRECTORY ${PROJECT_SOURCE_DIR}/assets/ DESTINATION ${CMAKE_INSTALL_DATADIR}/${SALON_PACKAGE}
      PATTERN "README*" EXCLUDE)
  endif()

  configure_file(${PROJECT_SOURCE_DIR}/packaging/glamorette.desktop.in ${PROJECT_BINARY_DIR}/packaging/${SALON_APP_ID}.desktop @ONLY)
  configure_file(${PROJECT_SOURCE_DIR}/packaging/glamorette.metainfo.xml.in
    ${PROJECT_BINARY_DIR}/packaging/${SALON_APP_ID}.metainfo.xml @ONLY)
  install(FILES ${PROJECT_BINARY_DIR}/packaging/${SALON_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
  install(FILES ${PROJECT_BINARY_DIR}/packaging/${SALON_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

  # The icons, drawn by the asset generator like every other picture of the game.
  set(SALON_ICON_SIZES 16 32 48 64 128 256 512)
  set(_icons ${PROJECT_BINARY_DIR}/packaging/Icons)
  set(_icon_files)
  foreach(_n ${SALON_ICON_SIZES})
    list(APPEND _icon_files ${_icons}/glamorette-${_n}.png)
  endforeach()
  get_filename_component(_font_dir ${SALON_LIBERATION_SANS} DIRECTORY)
  add_custom_command(OUTPUT ${_icon_files}
    COMMAND salon_assetgen generate ${PROJECT_SOURCE_DIR}/packaging/Icons.txt --out ${PROJECT_BINARY_DIR}/packaging
      --work ${PROJECT_BINARY_DIR}/packaging/work --font-dir ${_font_dir}
    DEPENDS salon_assetgen ${PROJECT_SOURCE_DIR}/packaging/Icons.txt
    COMMENT "Drawing the desktop icons"
    VERBATIM)
  add_custom_target(salon_icons ALL DEPENDS ${_icon_files})
  foreach(_n ${SALON_ICON_SIZES})
    install(FILES ${_icons}/glamorette-${_n}.png DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${_n}x${_n}/apps
      RENAME ${SALON_APP_ID}.png)
  endforeach()
endif()

# Packaging: `cpack -G DEB` in the build folder makes a .deb whose dependencies dpkg-shlibdeps
# reads from the program itself: Debian's runtime libraries only.
set(CPACK_PACKAGE_NAME ${SALON_PACKAGE})
set(CPACK_PACKAGE_VENDOR "Glamorette")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Bridal salon touch game for children")
set(CPACK_PACKAGE_DESCRIPTION "A children's touch game: pick a bride and a level, then play seven salon
 activities on her (spa facial, bath, makeup, hair, hands and nails, dress-up, photo shoot).")
set(CPACK_PACKAGE_CONTACT "Glamorette developers <dev@glamorette.net>")
set(CPACK_PACKAGE_INSTALL_DIRECTORY ${SALON_PACKAGE})
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_GENERATOR DEB)
include(CPack)
