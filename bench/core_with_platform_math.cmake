# SPDX-License-Identifier: MIT
# The press built once more from the same sources, with the platform's log,
# atan, sin and pow in place of the reproducible ones: what the core's
# timings are held against.
set(core_sources
    calc/filter.cpp calc/number_text.cpp calc/run_time_error.cpp
    diagram/waveform_diagram.cpp design/failure_report.cpp press/press_calcola.cpp)
list(TRANSFORM core_sources PREPEND ${PROJECT_SOURCE_DIR}/)
add_library(press_with_platform_math STATIC ${core_sources} ${CMAKE_CURRENT_LIST_DIR}/platform_math.cpp)
target_link_libraries(press_with_platform_math PRIVATE number_libraries)
target_include_directories(press_with_platform_math PUBLIC
    ${PROJECT_SOURCE_DIR}/calc ${PROJECT_SOURCE_DIR}/diagram ${PROJECT_SOURCE_DIR}/design ${PROJECT_SOURCE_DIR}/press)
target_compile_options(press_with_platform_math PUBLIC -ffp-contract=off)
