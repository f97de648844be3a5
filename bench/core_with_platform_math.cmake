# SPDX-License-Identifier: MIT
# The press built once more from the core's own sources, with the platform's
# logarithms, exponentials, atan, sin and pow in place of the reproducible
# ones: what the core's timings are held against.
set(core_sources)
set(core_folders)
foreach(library IN LISTS core_libraries)
    get_target_property(sources ${library} SOURCES)
    get_target_property(folder ${library} SOURCE_DIR)
    list(TRANSFORM sources PREPEND ${folder}/)
    list(APPEND core_sources ${sources})
    list(APPEND core_folders ${folder})
endforeach()
list(FILTER core_sources EXCLUDE REGEX "/reproducible_math\\.cpp$")
add_library(press_with_platform_math STATIC ${core_sources} ${CMAKE_CURRENT_LIST_DIR}/platform_math.cpp)
target_link_libraries(press_with_platform_math PRIVATE number_libraries)
target_include_directories(press_with_platform_math PUBLIC ${core_folders})
target_compile_options(press_with_platform_math PUBLIC -ffp-contract=off)
