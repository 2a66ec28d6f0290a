# The desktop edition as a program: its name and version, installing and packaging.
if(TARGET salon)
  target_compile_definitions(salon PRIVATE SALON_GAME_NAME="${PROJECT_NAME}" SALON_VERSION="${PROJECT_VERSION}")
endif()
if(TARGET salon_app)
  # The build tree's asset folders are for a program run from the build tree only.
  target_compile_definitions(salon_app PRIVATE SALON_BUILD_DIR="${PROJECT_BINARY_DIR}")
endif()
include(GNUInstallDirs)
set(SALON_PACKAGE glamorette)
# A game goes to games/ (Debian's /usr/games), its data to share/glamorette.
set(SALON_INSTALL_GAMESDIR games CACHE STRING "Where the program installs, relative to the prefix")
set(SALON_INSTALL_DATADIR ${CMAKE_INSTALL_DATADIR}/${SALON_PACKAGE})
# The installed game finds its assets relative to its own folder, wherever the tree is moved.
file(RELATIVE_PATH SALON_INSTALLED_ASSETS ${CMAKE_INSTALL_PREFIX}/${SALON_INSTALL_GAMESDIR}
  ${CMAKE_INSTALL_PREFIX}/${SALON_INSTALL_DATADIR})
if(TARGET salon)
  target_compile_definitions(salon PRIVATE SALON_INSTALLED_ASSETS="${SALON_INSTALLED_ASSETS}")
endif()
set(SALON_APP_ID net.glamorette.glamorette)
# The day of this version, for the changelog and the AppStream release.
set(SALON_RELEASE_DATE 2027-01-01)
set(SALON_RELEASE_DATE_RFC2822 "Fri, 01 Jan 2027 00:00:00 +0000")
set(SALON_DOCDIR ${CMAKE_INSTALL_DATADIR}/doc/${SALON_PACKAGE})

# Installing: the program, every asset folder (the generated stand-ins with the dropped-in art of
# assets/ over them, whole folders, so a new folder installs without a word here), the desktop
# entry, its icons, the AppStream metadata, the manual page, bash completion, the licence.
if(TARGET salon)
  install(TARGETS salon RUNTIME DESTINATION ${SALON_INSTALL_GAMESDIR})
  # Packaged or `cmake --install --strip`: what Debian's strip leaves, no comment or note sections.
  if(CMAKE_STRIP)
    install(CODE "
    if(CMAKE_INSTALL_DO_STRIP)
      execute_process(COMMAND \"${CMAKE_STRIP}\" --remove-section=.comment --remove-section=.note
        --strip-unneeded \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${SALON_INSTALL_GAMESDIR}/salon\")
    endif()")
  endif()
  # The font is the system's Liberation Sans under the name the game asks for (fonts-liberation).
  install(DIRECTORY ${SALON_GENERATED_ASSETS}/ DESTINATION ${SALON_INSTALL_DATADIR}
    PATTERN "arial.ttf" EXCLUDE)
  if(EXISTS ${PROJECT_SOURCE_DIR}/assets)
    install(DIRECTORY ${PROJECT_SOURCE_DIR}/assets/ DESTINATION ${SALON_INSTALL_DATADIR}
      PATTERN "README*" EXCLUDE PATTERN "arial.ttf" EXCLUDE)
  endif()
  # Relative inside /usr (Debian's rule for links within one top-level folder), absolute for any
  # other prefix, which has no fonts of its own.
  file(RELATIVE_PATH _font_from_usr /usr/${SALON_INSTALL_DATADIR}/Resources ${SALON_LIBERATION_SANS})
  install(CODE "
    set(_link \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${SALON_INSTALL_DATADIR}/Resources/arial.ttf\")
    if(CMAKE_INSTALL_PREFIX STREQUAL \"/usr\")
      set(_to \"${_font_from_usr}\")
    else()
      set(_to \"${SALON_LIBERATION_SANS}\")
    endif()
    file(REMOVE \"\${_link}\")
    file(CREATE_LINK \"\${_to}\" \"\${_link}\" SYMBOLIC)
    message(STATUS \"Installing: \${_link} -> \${_to}\")")

  # The desktop entry names the installed program by its full path, known only when installing.
  set(SALON_PROGRAM "@SALON_PROGRAM@")
  configure_file(${PROJECT_SOURCE_DIR}/packaging/glamorette.desktop.in ${PROJECT_BINARY_DIR}/packaging/desktop.in @ONLY)
  install(CODE "
    file(READ \"${PROJECT_BINARY_DIR}/packaging/desktop.in\" _entry)
    string(REPLACE \"@SALON_PROGRAM@\" \"\${CMAKE_INSTALL_PREFIX}/${SALON_INSTALL_GAMESDIR}/salon\" _entry \"\${_entry}\")
    set(_to \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_DATADIR}/applications/${SALON_APP_ID}.desktop\")
    file(WRITE \"\${_to}\" \"\${_entry}\")
    message(STATUS \"Installing: \${_to}\")")
  configure_file(${PROJECT_SOURCE_DIR}/packaging/glamorette.metainfo.xml.in
    ${PROJECT_BINARY_DIR}/packaging/${SALON_APP_ID}.metainfo.xml @ONLY)
  install(FILES ${PROJECT_BINARY_DIR}/packaging/${SALON_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

  # The icons, drawn by the asset generator like every other picture of the game, and one by hand
  # for any size.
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
  foreach(_n ${SALON_ICON_SIZES})
    install(FILES ${_icons}/glamorette-${_n}.png DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${_n}x${_n}/apps
      RENAME ${SALON_APP_ID}.png)
  endforeach()
  install(FILES ${PROJECT_SOURCE_DIR}/packaging/glamorette.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
    RENAME ${SALON_APP_ID}.svg)

  # The manual page (section 6, games) is made from `salon --help`, so the two never disagree.
  set(_man ${PROJECT_BINARY_DIR}/packaging/salon.6)
  add_custom_command(OUTPUT ${_man}.gz
    COMMAND salon --help > ${PROJECT_BINARY_DIR}/packaging/help.txt
    COMMAND ${CMAKE_COMMAND} -DHELP=${PROJECT_BINARY_DIR}/packaging/help.txt
      -DTEMPLATE=${PROJECT_SOURCE_DIR}/packaging/salon.6.in -DOUT=${_man} -DVERSION=${PROJECT_VERSION}
      -DDATE=${SALON_RELEASE_DATE} -P ${PROJECT_SOURCE_DIR}/packaging/ManualPage.cmake
    COMMAND gzip -9nf ${_man}
    DEPENDS salon ${PROJECT_SOURCE_DIR}/packaging/salon.6.in ${PROJECT_SOURCE_DIR}/packaging/ManualPage.cmake
    COMMENT "Writing the manual page"
    VERBATIM)
  install(FILES ${_man}.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
  install(FILES ${PROJECT_SOURCE_DIR}/packaging/salon.bash-completion
    DESTINATION ${CMAKE_INSTALL_DATADIR}/bash-completion/completions RENAME salon)

  # The changelog in Debian's form, compressed as Debian keeps it; the licence in its DEP-5 form.
  configure_file(${PROJECT_SOURCE_DIR}/packaging/changelog.in ${PROJECT_BINARY_DIR}/packaging/changelog @ONLY)
  add_custom_command(OUTPUT ${PROJECT_BINARY_DIR}/packaging/changelog.gz
    COMMAND gzip -9nkf ${PROJECT_BINARY_DIR}/packaging/changelog
    DEPENDS ${PROJECT_BINARY_DIR}/packaging/changelog
    VERBATIM)
  install(FILES ${PROJECT_BINARY_DIR}/packaging/changelog.gz ${PROJECT_SOURCE_DIR}/packaging/copyright
    DESTINATION ${SALON_DOCDIR})

  # Everything the install takes that is not the program: built by default and by the play script.
  add_custom_target(salon_install_files ALL
    DEPENDS ${_icon_files} ${_man}.gz ${PROJECT_BINARY_DIR}/packaging/changelog.gz)
endif()

# Packaging: `cpack -G DEB` in the build folder makes a .deb whose dependencies dpkg-shlibdeps
# reads from the program itself: Debian's runtime libraries only (packaging/build-deb.sh builds
# it with Debian's hardening flags).
set(CPACK_PACKAGE_NAME ${SALON_PACKAGE})
set(CPACK_PACKAGE_VENDOR "Glamorette")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "bridal salon touch game for children")
set(CPACK_PACKAGE_DESCRIPTION "A children's touch game: pick a bride and a level, then play
seven salon activities on her: spa facial, bath, makeup, hair, hands and
nails, dress-up and photo shoot. The mouse is the finger.")
set(CPACK_PACKAGE_CONTACT "Glamorette developers <dev@glamorette.net>")
set(CPACK_PACKAGE_INSTALL_DIRECTORY ${SALON_PACKAGE})
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The game's font is a link to the system's Liberation Sans.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation")
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://glamorette.net")
set(CPACK_GENERATOR DEB)
include(CPack)
