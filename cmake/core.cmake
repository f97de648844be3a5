# SPDX-License-Identifier: MIT
# The core, standard C++ that every edition builds alike: the calculation,
# the diagram, the window's design, the supply as a circuit and one press
# of "Calcola", with the libraries that read and write numbers.
include(${CMAKE_CURRENT_LIST_DIR}/number_libraries.cmake)
set(core_libraries calc diagram design supply press)
foreach(library IN LISTS core_libraries)
    add_subdirectory(${CMAKE_CURRENT_LIST_DIR}/../${library} ${library})
endforeach()
