# SPDX-License-Identifier: MIT
# Read by cpack before it packages: the package's files are dated by the last
# commit (or, outside a git checkout, by the changelog's newest entry), so
# that two builds of one commit give the same package. A SOURCE_DATE_EPOCH
# already in the environment wins.
if(NOT DEFINED ENV{SOURCE_DATE_EPOCH})
    execute_process(COMMAND git -C ${CPACK_CALCOLO_SOURCE_DIR} log -1 --format=%ct
        OUTPUT_VARIABLE last_commit_epoch OUTPUT_STRIP_TRAILING_WHITESPACE
        RESULT_VARIABLE not_a_checkout ERROR_QUIET)
    if(not_a_checkout)
        set(ENV{SOURCE_DATE_EPOCH} ${CPACK_CALCOLO_RELEASE_EPOCH})
    else()
        set(ENV{SOURCE_DATE_EPOCH} ${last_commit_epoch})
    endif()
endif()
