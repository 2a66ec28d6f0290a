# The game in a real window under a virtual X display of its own (Xvfb, the server xvfb-run
# starts): a resized window letterboxes the frame and a click lands on what is seen. Only where
# Xvfb and Xlib are at hand.
find_program(SALON_XVFB Xvfb)
find_package(X11)
if(NOT SALON_XVFB OR NOT X11_FOUND)
  return()
endif()
set(_xvfb sh ${CMAKE_CURRENT_LIST_DIR}/with-xvfb.sh)

# The window driver's own resize test, which the offscreen driver cannot resize.
add_test(NAME engine.window_x11.WindowDriverTest
         COMMAND ${_xvfb} env SDL_VIDEODRIVER=x11 $<TARGET_FILE:engine_tests> --gtest_filter=WindowDriverTest.*)
set_tests_properties(engine.window_x11.WindowDriverTest PROPERTIES LABELS "engine;window")

if(TARGET salon)
  add_executable(salon_xwindow_probe ${CMAKE_CURRENT_LIST_DIR}/XWindowProbe.cpp)
  target_link_libraries(salon_xwindow_probe PRIVATE X11::X11 salon_warnings)
  foreach(_mode play script shots demo)
    add_test(NAME window_resized_letterboxes.${_mode}
             COMMAND ${_xvfb} sh ${CMAKE_CURRENT_LIST_DIR}/resized-window.sh $<TARGET_FILE:salon_xwindow_probe>
               $<TARGET_FILE:salon> ${_mode})
    set_tests_properties(window_resized_letterboxes.${_mode} PROPERTIES LABELS window TIMEOUT 300)
  endforeach()
endif()
