# The desktop edition as a program: its name and version, installing and packaging.
if(TARGET salon)
  target_compile_definitions(salon PRIVATE SALON_GAME_NAME="${PROJECT_NAME}" SALON_VERSION="${PROJECT_VERSION}")
endif()
