# SPDX-License-Identifier: MIT
# fast_float reads numbers and fmt writes them for calc/: header-only
# libraries from Debian, the same code for the desktop and the browser. The
# browser's build must see nothing else of /usr/include, so both builds take
# just these two folders, linked into the build tree.
set(number_libraries ${CMAKE_BINARY_DIR}/number_libraries)
file(MAKE_DIRECTORY ${number_libraries})
foreach(library fast_float fmt)
    find_path(${library}_folder ${library} PATHS /usr/include NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH REQUIRED)
    file(CREATE_LINK ${${library}_folder}/${library} ${number_libraries}/${library} SYMBOLIC)
endforeach()
add_library(number_libraries INTERFACE)
target_include_directories(number_libraries SYSTEM INTERFACE ${number_libraries})
# fmt without std::locale, which it would need only for formats this program
# never uses: the decimal separator is always passed in.
target_compile_definitions(number_libraries INTERFACE FMT_HEADER_ONLY FMT_STATIC_THOUSANDS_SEPARATOR=0)
