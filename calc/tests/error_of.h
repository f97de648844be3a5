// SPDX-License-Identifier: MIT
#pragma once

#include "run_time_error.h"

#include <optional>

// The kind of run-time error `call` throws, or none where it returns.
std::optional<Error_kind> error_of(auto &&call)
{
    try {
        call();
    } catch (const Run_time_error &error) {
        return error.kind();
    }
    return std::nullopt;
}
