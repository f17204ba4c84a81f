# Warnings and sanitizers for every target of the project; third-party
# targets opt out by not linking mirelk_options.
add_library(mirelk_options INTERFACE)
target_compile_options(mirelk_options INTERFACE
  -Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor -Wold-style-cast
  -Wcast-align -Wunused -Woverloaded-virtual -Wnull-dereference
  -Wimplicit-fallthrough)

if(MIRELK_SANITIZE)
  set(_san -fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  add_compile_options(${_san})
  add_link_options(${_san})
  # A sanitizer program carries millions of relocations, which a position-
  # independent one applies at every start: linked at a fixed address it starts
  # in half the time, and the suite starts one process per case.
  add_link_options("$<$<STREQUAL:$<TARGET_PROPERTY:TYPE>,EXECUTABLE>:-no-pie>")
endif()

# mold links the large sanitizer test programs several times faster than the
# default linker; the output is the same program.
include(CheckLinkerFlag)
check_linker_flag(CXX -fuse-ld=mold MIRELK_HAVE_MOLD)
if(MIRELK_HAVE_MOLD)
  add_link_options(-fuse-ld=mold)
endif()

# Debug sections go compressed into every linked program: a quarter less on
# disk for the sanitizer programs, read as they are by gdb and the
# sanitizers' symbolizer.
check_linker_flag(CXX -Wl,--compress-debug-sections=zlib MIRELK_HAVE_COMPRESSED_DEBUG)
if(MIRELK_HAVE_COMPRESSED_DEBUG)
  add_link_options(-Wl,--compress-debug-sections=zlib)
endif()

# Static libraries are thin archives: they name their object files instead
# of holding a second copy of them. Nothing installs them.
foreach(_lang C CXX ASM)
  set(CMAKE_${_lang}_ARCHIVE_CREATE "<CMAKE_AR> qcT <TARGET> <LINK_FLAGS> <OBJECTS>")
  set(CMAKE_${_lang}_ARCHIVE_APPEND "<CMAKE_AR> qT <TARGET> <LINK_FLAGS> <OBJECTS>")
endforeach()
