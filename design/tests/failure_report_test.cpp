// SPDX-License-Identifier: MIT
#include "failure_report.h"

#include <gtest/gtest.h>

namespace {

// Each case gives describe_failure an error kind, the field whose text failed (if any), that text
// and the user's decimal separator, and expects both sentences of the report: the error names only
// the kind, and the cause names the field or the calculation.
TEST(DescribeFailure, NamesTheKindAndTheCauseInWholeSentences)
{
    const struct {
        const char *name;
        Error_kind kind;
        // Empty for a failure of the calculation itself, whose cause names no field and whose text
        // is then empty.
        std::optional<Field> field;
        const char *text;
        // Text rather than a single char, as the separator can be a multi-byte character such as
        // U+066B.
        const char *separator;
        const char *error;
        // The separator hint is expected only where the text would read as a number with the other
        // separator: "1.5" under a comma gets it, but "1.2.3" and "1.5 V" do not.
        const char *cause;
    } cases[] = {
        {"a field as it starts", Error_kind::type_mismatch, voltage, " ", ",", "Tipo non corrispondente.",
         "Il valore di tensione non è un numero."},
        {"a letter", Error_kind::type_mismatch, current, "12x", ",", "Tipo non corrispondente.",
         "Il valore di corrente non è un numero."},
        {"beyond the double range", Error_kind::overflow, voltage, "1e400", ",", "Overflow.",
         "Il valore di tensione è fuori dall'intervallo dei numeri ammessi."},
        {"a point where the user's separator is a comma", Error_kind::type_mismatch, ripple, "1.5", ",",
         "Tipo non corrispondente.",
         "Il valore di ondulazione non è un numero. Come separatore decimale si usa la virgola, non il punto."},
        {"a comma where the user's separator is a point", Error_kind::type_mismatch, voltage, " 12,5 ", ".",
         "Tipo non corrispondente.",
         "Il valore di tensione non è un numero. Come separatore decimale si usa il punto, non la virgola."},
        {"a point where the user's separator is U+066B", Error_kind::type_mismatch, current, "1.5", "\u066B",
         "Tipo non corrispondente.",
         "Il valore di corrente non è un numero. Come separatore decimale si usa il segno «\u066B», non il punto."},
        // Only a text that is a number with the other separator gets the word.
        {"two separators", Error_kind::type_mismatch, voltage, "1.2.3", ",", "Tipo non corrispondente.",
         "Il valore di tensione non è un numero."},
        {"the other separator in a word", Error_kind::type_mismatch, voltage, "1.5 V", ",",
         "Tipo non corrispondente.", "Il valore di tensione non è un numero."},
        {"the calculation: division by zero", Error_kind::division_by_zero, std::nullopt, "", ",",
         "Divisione per zero.", "Il calcolo non è possibile con i valori immessi."},
        {"the calculation: overflow", Error_kind::overflow, std::nullopt, "", ".", "Overflow.",
         "Il calcolo non è possibile con i valori immessi."},
        {"the calculation: invalid argument", Error_kind::invalid_argument, std::nullopt, "", ".",
         "Argomento non valido.", "Il calcolo non è possibile con i valori immessi."},
    };
    for (const auto &c : cases) {
        // Names the case in any failure, since every case runs in this one loop.
        SCOPED_TRACE(c.name);
        const Failure_report report = describe_failure(c.kind, c.field, c.text, c.separator);
        // The error sentence follows the kind alone: an overflow reads "Overflow." whether a field
        // or the calculation caused it.
        EXPECT_EQ(report.error, c.error);
        EXPECT_EQ(report.cause, c.cause);
    }
}

} // namespace
