// SPDX-License-Identifier: MIT
#include "failure_report.h"

#include "number_text.h"

#include <array>

namespace {

std::string_view error_name(Error_kind kind)
{
    switch (kind) {
    case Error_kind::type_mismatch: return "Tipo non corrispondente.";
    case Error_kind::division_by_zero: return "Divisione per zero.";
    case Error_kind::overflow: return "Overflow.";
    case Error_kind::invalid_argument: return "Argomento non valido.";
    }
    return "Errore.";
}

// What the report calls the fields that are read: voltage, current, ripple.
constexpr std::array<std::string_view, 3> input_field_names{"tensione", "corrente", "ondulazione"};

std::string separator_name(std::string_view separator)
{
    if (separator == ",")
        return "la virgola";
    if (separator == ".")
        return "il punto";
    return "il segno \u00AB" + std::string(separator) + "\u00BB";
}

bool reads_with(std::string_view text, std::string_view separator)
{
    try {
        read_number(text, separator);
        return true;
    } catch (const Run_time_error &) {
        return false;
    }
}

} // namespace

Failure_report describe_failure(Error_kind kind, std::optional<Field> unreadable_field, std::string_view field_text,
                                std::string_view decimal_separator)
{
    Failure_report report{std::string(error_name(kind)), "Il calcolo non \u00E8 possibile con i valori immessi."};
    if (!unreadable_field)
        return report;

    report.cause = "Il valore di " + std::string(input_field_names.at(*unreadable_field));
    if (kind == Error_kind::overflow) {
        report.cause += " \u00E8 fuori dall'intervallo dei numeri ammessi.";
        return report;
    }
    report.cause += " non \u00E8 un numero." + separator_advice(field_text, decimal_separator);
    return report;
}

std::string separator_advice(std::string_view field_text, std::string_view decimal_separator)
{
    // Such a text can only read with another separator if it holds one.
    for (const std::string_view typed_separator : {",", "."})
        if (typed_separator != decimal_separator && reads_with(field_text, typed_separator))
            return " Come separatore decimale si usa " + separator_name(decimal_separator) + ", non " +
                   separator_name(typed_separator) + ".";
    return {};
}
