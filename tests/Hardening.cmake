# The monkey, and the installed game. The monkey: seeded random play over every screen under the same build as the other tests.
# Five runs of 10,000 events each (50,000 in all) run side by side; scripts/monkey.sh plays more.
if(TARGET salon)
  foreach(_seed 1 2 3 4 5)
    set(_data ${CMAKE_CURRENT_BINARY_DIR}/monkey-${_seed})
    add_test(NAME monkey_seed_${_seed}
             COMMAND sh -c "rm -rf '${_data}' && exec '$<TARGET_FILE:salon>' --headless --data '${_data}' --monkey 10000 --seed ${_seed}")
    set_tests_properties(monkey_seed_${_seed} PROPERTIES LABELS "slow;monkey" TIMEOUT 1500)
  endforeach()
endif()
include(${CMAKE_CURRENT_LIST_DIR}/fuzz/Fuzz.cmake)

# The installed game, with the source and build trees out of reach.
if(TARGET salon)
  add_test(NAME installed_game_plays_to_the_spa
           COMMAND sh ${CMAKE_CURRENT_LIST_DIR}/install/installed-game.sh ${PROJECT_BINARY_DIR} ${PROJECT_SOURCE_DIR})
  set_tests_properties(installed_game_plays_to_the_spa PROPERTIES SKIP_RETURN_CODE 77 LABELS install)
endif()
