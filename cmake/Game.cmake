# The game, one library per layer, lowest first; each links only the layers below it:
#   engine <- salon_state <- salon_platform <- salon_common <- the screens <- salon_app <- salon
# (host/, the desktop's host and ad network, sits on salon_platform beside the game and is linked
# by salon_app.) See cmake/Layers.cmake for how a wrong-way include fails to build.

# The shared game state: globals, stored settings, the look record. Its files live in app/ and
# are named here; a missing one is skipped.
set(SALON_STATE_FILES Globals StoredSettings ScreenNumbers LookRecord)
set(_state_sources)
set(_state_headers)
foreach(name ${SALON_STATE_FILES})
  if(EXISTS ${PROJECT_SOURCE_DIR}/app/${name}.cpp)
    list(APPEND _state_sources ${PROJECT_SOURCE_DIR}/app/${name}.cpp)
  endif()
  if(EXISTS ${PROJECT_SOURCE_DIR}/app/${name}.h)
    list(APPEND _state_headers app/${name}.h)
  endif()
endforeach()
salon_layer(salon_state SOURCES ${_state_sources} PUBLISH ${_state_headers} LINKS engine)

# (platform/jni, the phone's JNI bridge, builds on its own where there is a JDK: cmake/Jni.cmake.)
file(GLOB _platform_sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/platform/*.cpp)
salon_layer(salon_platform SOURCES ${_platform_sources} PUBLISH platform LINKS salon_state)

add_subdirectory(host)

file(GLOB _common_sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/common/*.cpp)
salon_layer(salon_common SOURCES ${_common_sources} PUBLISH common LINKS salon_platform)

# The screens: one library per folder, salon_<folder>, each on salon_common alone, so a screen
# folder cannot include another (screens reach each other by number, through the screen table).
# A new activity only adds its folder here; a folder that does not exist yet is skipped.
set(SALON_SCREEN_DIRS menus spa bath hair makeover nails photo)
# Every folder of the game's own code (tests read the sources).
set(GAME_DIRS app common platform ${SALON_SCREEN_DIRS})
set(SALON_SCREEN_LIBRARIES)
foreach(dir ${SALON_SCREEN_DIRS})
  if(NOT IS_DIRECTORY ${PROJECT_SOURCE_DIR}/${dir})
    continue()
  endif()
  file(GLOB_RECURSE _screen_sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${dir}/*.cpp)
  salon_layer(salon_${dir} SOURCES ${_screen_sources} PUBLISH ${dir} LINKS salon_common)
  list(APPEND SALON_SCREEN_LIBRARIES salon_${dir})
endforeach()

# Start-up, the screen table, the desktop session: everything in app/ but the state and main.
file(GLOB _app_sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/app/*.cpp)
list(REMOVE_ITEM _app_sources ${_state_sources} ${PROJECT_SOURCE_DIR}/app/main.cpp)
salon_layer(salon_app SOURCES ${_app_sources} PUBLISH app LINKS ${SALON_SCREEN_LIBRARIES} host)
target_compile_definitions(salon_app PUBLIC
  SALON_SOURCE_ASSETS="${PROJECT_SOURCE_DIR}/assets" SALON_GENERATED_ASSETS="${SALON_GENERATED_ASSETS}")
# The whole game, for tests and tools that drive it.
add_library(salon_game ALIAS salon_app)

add_executable(salon ${PROJECT_SOURCE_DIR}/app/main.cpp)
target_link_libraries(salon PRIVATE salon_app salon_warnings engine_counting_allocator)
if(TARGET salon_assets)
  add_dependencies(salon salon_assets)
endif()

# Each layer sees what is below it and nothing above or beside it (tests "Layers.<library>").
if(BUILD_TESTING)
  salon_layer_check(engine SEES engine/core/Node.h HIDES app/Globals.h platform/AdHelper.h)
  salon_layer_check(salon_state SEES app/Globals.h engine/core/Node.h
    HIDES app/SalonApp.h platform/AdHelper.h common/GameLayer.h)
  salon_layer_check(salon_platform SEES platform/AdHelper.h app/Globals.h
    HIDES common/GameLayer.h app/SalonApp.h host/DesktopHost.h)
  salon_layer_check(host SEES host/DesktopHost.h platform/AdPlugin.h
    HIDES common/GameLayer.h app/SalonApp.h)
  salon_layer_check(salon_common SEES common/GameLayer.h platform/AdHelper.h app/Globals.h
    HIDES app/SalonApp.h app/ScreenTable.h host/DesktopHost.h)
  # A screen folder sees common/ and below, never app/, host/ or another screen folder.
  foreach(lib ${SALON_SCREEN_LIBRARIES})
    set(hidden app/SalonApp.h app/ScreenTable.h host/DesktopHost.h)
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

