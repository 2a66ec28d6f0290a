# Layers the compiler enforces. Every library gets an include root of its own in the build tree,
# holding links to just the source folders (or single files) it publishes, and sees only the
# roots of the libraries it links. An include of a layer above, or of a sibling screen folder,
# then finds no header and fails to build. (Sources include by "folder/File.h"; a quoted include
# looks next to the including file first, which never holds such a path.)
set(SALON_LAYER_ROOTS ${PROJECT_BINARY_DIR}/layers)

# salon_publish(<target> <path>...): <target>'s own include root shows these paths of the source
# tree (folders or files) under their own names.
function(salon_publish target)
  set(root ${SALON_LAYER_ROOTS}/${target})
  foreach(path ${ARGN})
    get_filename_component(parent ${root}/${path} DIRECTORY)
    file(MAKE_DIRECTORY ${parent})
    file(CREATE_LINK ${PROJECT_SOURCE_DIR}/${path} ${root}/${path} SYMBOLIC)
  endforeach()
  get_target_property(type ${target} TYPE)
  if(type STREQUAL "INTERFACE_LIBRARY")
    target_include_directories(${target} INTERFACE ${root})
  else()
    target_include_directories(${target} PUBLIC ${root})
  endif()
endfunction()

# salon_layer(<target> SOURCES <file>... PUBLISH <path>... LINKS <target>...): one layer's
# library from the given sources (a header-only layer when there are none).
function(salon_layer target)
  cmake_parse_arguments(L "" "" "SOURCES;PUBLISH;LINKS" ${ARGN})
  if(L_SOURCES)
    add_library(${target} STATIC ${L_SOURCES})
    target_link_libraries(${target} PUBLIC ${L_LINKS} PRIVATE salon_warnings)
  else()
    add_library(${target} INTERFACE)
    target_link_libraries(${target} INTERFACE ${L_LINKS})
  endif()
  salon_publish(${target} ${L_PUBLISH})
endfunction()

# salon_layer_check(<target> SEES <header>... HIDES <header>...): a test that compiles a probe
# with <target>'s include path and fails unless every SEES header is found and no HIDES header
# is. It guards the mechanism itself, so a stray include root (the whole source tree, say)
# cannot quietly open every layer to every other.
function(salon_layer_check target)
  cmake_parse_arguments(C "" "" "SEES;HIDES" ${ARGN})
  set(probe ${PROJECT_BINARY_DIR}/layer-probes/${target}.cpp)
  set(text "// Written by cmake/Layers.cmake.\n")
  foreach(header ${C_SEES})
    string(APPEND text "#if !__has_include(\"${header}\")\n#error ${target} should see ${header}\n#endif\n")
  endforeach()
  foreach(header ${C_HIDES})
    string(APPEND text "#if __has_include(\"${header}\")\n#error ${target} must not see ${header}\n#endif\n")
  endforeach()
  file(CONFIGURE OUTPUT ${probe} CONTENT "${text}")
  set(dirs "$<TARGET_PROPERTY:${target},INCLUDE_DIRECTORIES>")
  add_test(NAME Layers.${target}
    COMMAND ${CMAKE_CXX_COMPILER} -std=c++20 -fsyntax-only "$<$<BOOL:${dirs}>:-I$<JOIN:${dirs},;-I>>" ${probe}
    COMMAND_EXPAND_LISTS)
endfunction()
