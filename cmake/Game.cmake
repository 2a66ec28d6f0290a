# The game itself, one folder per subsystem; app/main.cpp is the `salon` executable.
set(GAME_DIRS app common platform menus spa bath hair makeover nails photo)
set(GAME_SOURCES)
foreach(dir ${GAME_DIRS})
  file(GLOB_RECURSE _src CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${dir}/*.cpp)
  list(APPEND GAME_SOURCES ${_src})
endforeach()
list(FILTER GAME_SOURCES EXCLUDE REGEX "/app/main\\.cpp$")
# The JNI bridge builds only where there is a JDK (cmake/Jni.cmake).
list(FILTER GAME_SOURCES EXCLUDE REGEX "/platform/jni/")
if(GAME_SOURCES)
  add_library(salon_game STATIC ${GAME_SOURCES})
  target_include_directories(salon_game PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(salon_game PUBLIC engine PRIVATE salon_warnings)
  if(TARGET host)
    target_link_libraries(salon_game PUBLIC host)
  endif()
  target_compile_definitions(salon_game PUBLIC
    SALON_SOURCE_ASSETS="${PROJECT_SOURCE_DIR}/assets" SALON_GENERATED_ASSETS="${SALON_GENERATED_ASSETS}")
endif()
if(EXISTS ${PROJECT_SOURCE_DIR}/app/main.cpp)
  add_executable(salon ${PROJECT_SOURCE_DIR}/app/main.cpp)
  target_link_libraries(salon PRIVATE salon_game salon_warnings engine_counting_allocator)
  if(TARGET salon_assets)
    add_dependencies(salon salon_assets)
  endif()
endif()

# Which real screens exist is decided by __has_include (common/PlaceholderScreens.h), which
# ccache's direct mode cannot see: a screen that lands would leave the files that choose built
# with its stand-in. Naming the present screens on their command line rebuilds them.
if(TARGET salon_game)
  file(STRINGS ${PROJECT_SOURCE_DIR}/common/PlaceholderScreens.h _screen_lines REGEX "__has_include")
  set(_present_screens)
  foreach(_line ${_screen_lines})
    # Two steps: the match must be made before its result is read.
    if(_line MATCHES "__has_include\\(\"([^\"]+)\"\\)")
      set(_header ${CMAKE_MATCH_1})
      if(EXISTS ${PROJECT_SOURCE_DIR}/${_header})
        string(REGEX REPLACE "[^A-Za-z0-9]" "_" _screen ${_header})
        list(APPEND _present_screens ${_screen})
      endif()
    endif()
  endforeach()
  string(REPLACE ";" "," _present_screens "${_present_screens}")
  set_source_files_properties(${PROJECT_SOURCE_DIR}/common/SceneFlow.cpp ${PROJECT_SOURCE_DIR}/app/SalonApp.cpp
    TARGET_DIRECTORY salon_game PROPERTIES COMPILE_DEFINITIONS "SALON_PRESENT_SCREENS=${_present_screens}")
endif()
