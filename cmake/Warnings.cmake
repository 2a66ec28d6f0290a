# Warnings apply to our own targets only (salon_warnings is linked PRIVATE).
add_library(salon_warnings INTERFACE)
target_compile_options(salon_warnings INTERFACE -Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor
  -Wold-style-cast -Wcast-align -Woverloaded-virtual -Wformat=2 -Wimplicit-fallthrough)
if(SALON_WERROR)
  target_compile_options(salon_warnings INTERFACE -Werror)
endif()

if(SALON_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
endif()

# Coverage for libFuzzer in everything the fuzz targets reach (scripts/fuzz.sh).
if(SALON_FUZZ)
  add_compile_options(-fsanitize=fuzzer-no-link)
endif()
