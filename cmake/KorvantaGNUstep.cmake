# Foundation comes from GNUstep Base; Objective-C++ is compiled by clang++ for the GCC runtime.
# Defines Korvanta::GNUstep, what a target needs to compile Objective-C++ against Foundation and
# to link it. Used by the SDK's own build and by its installed package alike.

# CMake knows no run-path flag for Objective-C++ on Linux: a program or library linked as
# Objective-C++ (all its sources .mm) would not find the shared libraries it links outside the
# system folders. It gets C's, as C++ does.
foreach(kind SHARED_LIBRARY EXECUTABLE)
  if(NOT CMAKE_${kind}_RUNTIME_OBJCXX_FLAG)
    set(CMAKE_${kind}_RUNTIME_OBJCXX_FLAG ${CMAKE_SHARED_LIBRARY_RUNTIME_C_FLAG})
    set(CMAKE_${kind}_RUNTIME_OBJCXX_FLAG_SEP ${CMAKE_SHARED_LIBRARY_RUNTIME_C_FLAG_SEP})
  endif()
endforeach()

if(TARGET Korvanta::GNUstep)
  return()
endif()
find_program(GNUSTEP_CONFIG gnustep-config REQUIRED)
execute_process(COMMAND ${GNUSTEP_CONFIG} --objc-flags OUTPUT_VARIABLE _gs_flags OUTPUT_STRIP_TRAILING_WHITESPACE)
execute_process(COMMAND ${GNUSTEP_CONFIG} --base-libs OUTPUT_VARIABLE _gs_libs OUTPUT_STRIP_TRAILING_WHITESPACE)
# The GCC runtime's objc/objc.h lies in GCC's own include folder.
execute_process(COMMAND gcc -print-file-name=include OUTPUT_VARIABLE _gcc_include OUTPUT_STRIP_TRAILING_WHITESPACE)
separate_arguments(_gs_flags UNIX_COMMAND "${_gs_flags}")
separate_arguments(_gs_libs UNIX_COMMAND "${_gs_libs}")

set(GNUSTEP_OBJCXX_FLAGS -fobjc-runtime=gcc)
set(_gs_includes)
foreach(f IN LISTS _gs_flags)
  if(f MATCHES "^-I(.+)$")
    # gnustep-config also names "." and per-user folders that may not exist.
    if(NOT CMAKE_MATCH_1 STREQUAL "." AND IS_DIRECTORY "${CMAKE_MATCH_1}")
      list(APPEND _gs_includes ${CMAKE_MATCH_1})
    endif()
  elseif(f MATCHES "^-D" OR f MATCHES "^-f(objc|constant|exceptions|no-strict)")
    list(APPEND GNUSTEP_OBJCXX_FLAGS ${f})
  endif()
endforeach()
list(APPEND _gs_includes ${_gcc_include})
list(REMOVE_DUPLICATES _gs_includes)
# Searched after the compiler's own folders: GCC's holds the runtime's objc/objc.h, but its builtin
# headers (immintrin.h...) must not replace clang's.
list(TRANSFORM _gs_includes PREPEND -idirafter)
list(APPEND GNUSTEP_OBJCXX_FLAGS ${_gs_includes})
set(GNUSTEP_LIBS)
foreach(f IN LISTS _gs_libs)
  if(f MATCHES "^-l" OR f STREQUAL "-pthread" OR (f MATCHES "^-L(.+)$" AND IS_DIRECTORY "${CMAKE_MATCH_1}"))
    list(APPEND GNUSTEP_LIBS ${f})
  endif()
endforeach()

add_library(Korvanta::GNUstep INTERFACE IMPORTED)
set_target_properties(Korvanta::GNUstep PROPERTIES
  INTERFACE_COMPILE_OPTIONS "$<$<COMPILE_LANGUAGE:OBJCXX>:${GNUSTEP_OBJCXX_FLAGS}>"
  INTERFACE_LINK_LIBRARIES "${GNUSTEP_LIBS}")
