# The game, one library per folder, lowest first; each links only the layers below it:
#   engine <- state <- platform <- common <- the screens <- session <- autoplay <- app <- salon
# host/<target>/ (what the phone's host and ad network supply, here for the desktop) sits on
# platform beside the game; session and app link it. See cmake/Layers.cmake for how a wrong-way
# include fails to build.

# salon_folder_layer(<folder> LINKS <target>...): the library salon_<folder> of every .cpp file in
# <folder>/ (its subfolders included), publishing the folder itself.
function(salon_folder_layer folder)
  cmake_parse_arguments(F "" "" "LINKS;EXCLUDE" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${folder}/*.cpp)
  foreach(excluded ${F_EXCLUDE})
    list(REMOVE_ITEM sources ${PROJECT_SOURCE_DIR}/${folder}/${excluded})
  endforeach()
  string(REPLACE "/" "_" name ${folder})
  salon_layer(salon_${name} SOURCES ${sources} PUBLISH ${folder} LINKS ${F_LINKS})
endfunction()

# Globals, stored settings, screen numbers, the look record.
salon_folder_layer(state LINKS engine)
# The ad helper and listener, the plugin and host interfaces, the native alert. (platform/jni,
# the phone's JNI bridge, builds on its own where there is a JDK: cmake/Jni.cmake.)
file(GLOB _platform_sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/platform/*.cpp)
salon_layer(salon_platform SOURCES ${_platform_sources} PUBLISH platform LINKS salon_state)

add_subdirectory(host/desktop)

# The activity kit: skeleton layer, scene flow, hints, tool panel, rub-to-reveal, the bride.
salon_folder_layer(common LINKS salon_platform)

# The screens: one library per folder, salon_<folder>, each on salon_common alone, so a screen
# folder cannot include another (screens reach each other by number, through the screen table).
# A new activity only adds its folder here.
set(SALON_SCREEN_DIRS menus spa bath hair makeover nails photo)
set(SALON_SCREEN_LIBRARIES)
foreach(dir ${SALON_SCREEN_DIRS})
  salon_folder_layer(${dir} LINKS salon_common)
  list(APPEND SALON_SCREEN_LIBRARIES salon_${dir})
endforeach()

# Options, the script and its runner, the recorders of what the game asks, the dump, the monkey.
salon_folder_layer(session LINKS salon_common salon_host_desktop)
# One player per activity, playing it by touch, and the demo built on them.
salon_folder_layer(autoplay LINKS salon_session ${SALON_SCREEN_LIBRARIES})
# Start-up: the game as an application, the screen table, the asset roots, one run of `salon`.
salon_folder_layer(app LINKS salon_autoplay salon_session ${SALON_SCREEN_LIBRARIES} salon_host_desktop
  EXCLUDE main.cpp)
target_compile_definitions(salon_app PUBLIC
  SALON_SOURCE_ASSETS="${PROJECT_SOURCE_DIR}/assets" SALON_GENERATED_ASSETS="${SALON_GENERATED_ASSETS}")

# Every folder of the game's own code (tests read the sources).
set(GAME_DIRS state platform common ${SALON_SCREEN_DIRS} session autoplay app)
# The whole game, for tests and tools that drive it.
add_library(salon_game ALIAS salon_app)

add_executable(salon ${PROJECT_SOURCE_DIR}/app/main.cpp)
target_link_libraries(salon PRIVATE salon_app salon_warnings engine_counting_allocator)
if(TARGET salon_assets)
  add_dependencies(salon salon_assets)
endif()

# Each layer sees what is below it and nothing above or beside it (tests "Layers.<library>").
if(BUILD_TESTING)
  salon_layer_check(engine SEES engine/core/Node.h HIDES state/Globals.h platform/AdHelper.h)
  salon_layer_check(salon_state SEES state/Globals.h engine/core/Node.h
    HIDES app/SalonApp.h platform/AdHelper.h common/GameLayer.h session/Options.h)
  salon_layer_check(salon_platform SEES platform/AdHelper.h state/Globals.h
    HIDES common/GameLayer.h app/SalonApp.h host/desktop/DesktopHost.h)
  salon_layer_check(salon_host_desktop SEES host/desktop/DesktopHost.h platform/AdPlugin.h
    HIDES common/GameLayer.h app/SalonApp.h session/Options.h)
  salon_layer_check(salon_common SEES common/GameLayer.h platform/AdHelper.h state/Globals.h
    HIDES app/SalonApp.h app/ScreenTable.h host/desktop/DesktopHost.h session/Options.h)
  salon_layer_check(salon_session SEES session/Options.h common/GameLayer.h host/desktop/DesktopHost.h
    HIDES autoplay/Demo.h app/SalonApp.h menus/HomeScreen.h)
  salon_layer_check(salon_autoplay SEES autoplay/Demo.h session/Script.h spa/SpaView.h
    HIDES app/SalonApp.h app/ScreenTable.h)
  # A screen folder sees common/ and below, never the layers above or another screen folder.
  foreach(lib ${SALON_SCREEN_LIBRARIES})
    set(hidden app/SalonApp.h app/ScreenTable.h host/desktop/DesktopHost.h session/Options.h autoplay/Demo.h)
    foreach(other ${SALON_SCREEN_LIBRARIES})
      string(REPLACE "salon_" "" other_dir ${other})
      file(GLOB other_headers RELATIVE ${PROJECT_SOURCE_DIR} ${PROJECT_SOURCE_DIR}/${other_dir}/*.h)
      if(other_headers)
        list(GET other_headers 0 first_header)
        if(other STREQUAL lib)
          list(APPEND seen ${first_header})
        else()
          list(APPEND hidden ${first_header})
        endif()
      endif()
    endforeach()
    salon_layer_check(${lib} SEES common/GameLayer.h ${seen} HIDES ${hidden})
    unset(seen)
  endforeach()
endif()
