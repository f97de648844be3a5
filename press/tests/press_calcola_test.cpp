// SPDX-License-Identifier: MIT
#include "press_calcola.h"

#include "buying_panel_design.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>

namespace {

Calcola_outcome press(std::string_view voltage, std::string_view current, std::string_view ripple,
                      bool option1_selected = true, std::string_view separator = ",")
{
    return press_calcola({{voltage, current, ripple}, option1_selected, separator});
}

bool starts_with_the_axes(const Calcola_outcome &outcome)
{
    const auto axes = axis_segments();
    return outcome.segments.size() >= axes.size() && std::equal(axes.begin(), axes.end(), outcome.segments.begin());
}

TEST(PressCalcola, ShowsBothTextsAndDrawsAxesThenTheDiagram)
{
    const Calcola_outcome outcome = press("12", "1", "10");
    ASSERT_TRUE(outcome.result);
    EXPECT_FALSE(outcome.failure);
    EXPECT_EQ(outcome.result->capacitance_text, " 6773.84");
    EXPECT_EQ(outcome.result->secondary_text, " 9.52");
    // 6 axes, 202 + 201 steps of the half-waves, 173 of the discharge.
    EXPECT_EQ(outcome.segments.size(), 6u + 403 + 173);
    EXPECT_TRUE(starts_with_the_axes(outcome));
    const auto waveform = waveform_segments(outcome.result->load_resistance, outcome.result->capacitance, 12,
                                            Mains_frequency::hz_50);
    EXPECT_TRUE(std::equal(waveform.begin(), waveform.end(), outcome.segments.begin() + 6));
}

TEST(PressCalcola, TakesTheFrequencyFromOption1AndTheUsersSeparator)
{
    const Calcola_outcome at_60_hz = press("10", "0,001", "10", false);
    ASSERT_TRUE(at_60_hz.result);
    EXPECT_EQ(at_60_hz.result->capacitance_text, " 6.77");
    EXPECT_EQ(at_60_hz.result->secondary_text, " 8.1");

    const Calcola_outcome english = press("12.5", "1", "10", true, ".");
    ASSERT_TRUE(english.result);
    EXPECT_EQ(english.result->secondary_text, " 9.87");
}

struct Failing_press {
    const char *name;
    std::string_view voltage, current, ripple;
    Error_kind kind;
    std::optional<Field> unreadable_field;
    std::string_view error;
};

// Only the axes are drawn, no result is shown, and the report names the
// kind and, where one is, the first field that is not a number.
TEST(PressCalcola, StopsAtTheFirstFailureWithTheAxesDrawn)
{
    const Failing_press cases[] = {
        {"the fields as they start", " ", " ", " ", Error_kind::type_mismatch, voltage, "Tipo non corrispondente."},
        {"a letter in the current", "12", "1a", "10", Error_kind::type_mismatch, current, "Tipo non corrispondente."},
        {"two bad fields: the first read", "x", "y", "10", Error_kind::type_mismatch, voltage,
         "Tipo non corrispondente."},
        {"a ripple beyond the double range", "12", "1", "1e400", Error_kind::overflow, ripple, "Overflow."},
        {"no ripple", "12", "1", "0", Error_kind::division_by_zero, std::nullopt, "Divisione per zero."},
        {"no current before a full ripple", "12", "0", "100", Error_kind::division_by_zero, std::nullopt,
         "Divisione per zero."},
        {"a full ripple", "12", "1", "100", Error_kind::invalid_argument, std::nullopt, "Argomento non valido."},
        {"no current, no voltage", "0", "0", "10", Error_kind::overflow, std::nullopt, "Overflow."},
    };
    for (const Failing_press &each : cases) {
        SCOPED_TRACE(each.name);
        const Calcola_outcome outcome = press(each.voltage, each.current, each.ripple);
        EXPECT_FALSE(outcome.result);
        ASSERT_TRUE(outcome.failure);
        EXPECT_EQ(outcome.failure->kind, each.kind);
        EXPECT_EQ(outcome.failure->unreadable_field, each.unreadable_field);
        EXPECT_EQ(outcome.failure->report.error, each.error);
        EXPECT_EQ(outcome.segments.size(), 6u);
        EXPECT_TRUE(starts_with_the_axes(outcome));
    }
}

TEST(PressCalcola, ReportsTheSeparatorTheUserShouldType)
{
    const Calcola_outcome outcome = press("12", "1.5", "10");
    ASSERT_TRUE(outcome.failure);
    EXPECT_EQ(outcome.failure->report.cause,
              "Il valore di corrente non \u00E8 un numero. Come separatore decimale si usa la virgola, non il punto.");
}

TEST(PressCalcola, FillsWhatToBuyOnSuccessAndEmptiesItOnFailure)
{
    const Calcola_outcome sized = press("12", "1", "10");
    EXPECT_EQ(sized.buying.inputs, "Per 12\u00A0V, 1\u00A0A, 10\u00A0% di ondulazione, 50\u00A0Hz:");
    ASSERT_EQ(sized.buying.rows.size(), design::buying_panel::rows_without_regulator);
    EXPECT_EQ(sized.buying.rows[0].label, "Condensatore per un resistore");
    EXPECT_EQ(sized.buying.rows[0].value, "10000\u00A0uF (E12)");
    EXPECT_EQ(sized.buying.rows[0].why, "almeno 8468\u00A0uF nominali (-20\u00A0%)");
    EXPECT_TRUE(sized.buying.notice.empty());
    // The panel's numbers take a point whatever the user's separator, as
    // the results do.
    const Calcola_outcome with_point = press("12", "1", "10", true, ".");
    EXPECT_EQ(with_point.buying.rows, sized.buying.rows);

    EXPECT_EQ(sized.buying.rows[design::buying_panel::transformer].value, "10.8\u00A0Veff a pieno carico");
    EXPECT_EQ(sized.buying.rows[design::buying_panel::transformer].why, "Veff calcolata: 9.52");
    EXPECT_TRUE(press("12", "x", "10").buying.empty());
    EXPECT_TRUE(press("12", "x", "10").buying.notice.empty());
    // A dual rail where one voltage goes: the design cannot read it, and the
    // panel says what it sizes.
    for (const std::string_view dual : {"\u00B115", "+-15", "+/-15"}) {
        const Calcola_outcome outcome = press(dual, "1", "10");
        ASSERT_TRUE(outcome.failure) << dual;
        EXPECT_TRUE(outcome.buying.empty()) << dual;
        EXPECT_EQ(outcome.buying.notice, design::buying_panel::dual_rail) << dual;
    }
    const Calcola_outcome too_much = press("12", "7", "10");
    EXPECT_TRUE(too_much.buying.rows.empty());
    EXPECT_EQ(too_much.buying.notice, "Nessun consiglio: oltre 6 A i modelli dei diodi non valgono.");
}

// The bridge is the smallest common class for the diodes' figures: 1.2 A
// on the mean through a 2 A bridge derated to 1.6 A, and a 38 A pulse of
// 2 A2s, well within the 60 A of its IFSM and the 14.9 A2s of its half
// sine; at 24 V 2 A the 6 A class, behind the soft start its fuse asks
// for; at 300 V 1 A the 35 A class; a 500 VA supply's pulse is beyond every
// common one.
TEST(PressCalcola, NamesTheBridgeToBuyOrSaysNoneIsCommon)
{
    const struct {
        const char *volts, *amperes;
        std::string_view bridge;
    } supplies[] = {
        {"12", "1", "da 2\u00A0A, 50\u00A0V (1.6\u00A0A col condensatore, IFSM\u00A060\u00A0A, I\u00B2t\u00A014.9\u00A0A\u00B2s dall'IFSM)"},
        {"5", "0,1", "da 0.5\u00A0A, 50\u00A0V (0.4\u00A0A col condensatore, IFSM\u00A030\u00A0A, I\u00B2t\u00A05.00\u00A0A\u00B2s)"},
        {"24", "2", "da 6\u00A0A, 50\u00A0V (4.8\u00A0A col condensatore e dissipatore, IFSM\u00A0175\u00A0A, I\u00B2t\u00A0127\u00A0A\u00B2s)"},
        {"300", "1", "da 35\u00A0A, 400\u00A0V (28\u00A0A col condensatore e dissipatore, IFSM\u00A0400\u00A0A, I\u00B2t\u00A0660\u00A0A\u00B2s)"},
        {"110", "3", "nessuno dei comuni basta (fino a 35\u00A0A, IFSM\u00A0400\u00A0A, I\u00B2t\u00A0660\u00A0A\u00B2s)"},
    };
    for (const auto &s : supplies) {
        const Calcola_outcome outcome = press(s.volts, s.amperes, "10");
        ASSERT_EQ(outcome.buying.rows.size(), design::buying_panel::rows_without_regulator) << s.volts << " V " << s.amperes;
        const Buying_row &bridge = outcome.buying.rows[design::buying_panel::bridge];
        EXPECT_EQ(bridge.label, "Ponte raddrizzatore");
        EXPECT_EQ(bridge.value + " (" + bridge.why + ")", s.bridge) << s.volts << " V " << s.amperes << " A";
    }
}

// The switch-on, the soft start and the fuses are for the mains' voltage
// typed, 230 V where the field is blank, as it shows; a voltage it cannot
// take is named in the primary's fuse's row, the soft start's and the
// secondary's say they wait on it, and no other row changes.
TEST(PressCalcola, AnswersTheFusesAtTheMainsVoltage)
{
    namespace words = design::buying_panel;
    const auto protection = [](std::string_view mains) {
        const Calcola_outcome outcome = press_calcola({{"12", "1", "10"}, true, ",", {}, mains});
        std::vector<Buying_row> rows;
        for (const std::size_t row : {words::soft_start, words::primary_fuse, words::secondary_fuse})
            rows.push_back(outcome.buying.rows.at(row));
        return rows;
    };
    EXPECT_EQ(protection(""), protection("230"));
    EXPECT_NE(protection(" 120 ")[1].why.find("primario 0.205\u00A0A eff. a 120\u00A0V"), std::string::npos);
    const struct {
        std::string_view mains, problem;
    } unreadable[] = {
        {"abc", "Veff di rete \u00ABabc\u00BB non \u00E8 un numero."},
        {"230.5", "Veff di rete \u00AB230.5\u00BB non \u00E8 un numero. Come separatore decimale si usa la virgola, non il "
                  "punto."},
        {"-230", "Veff di rete deve essere maggiore di zero."},
        {"400", "Veff di rete va da 100 a 250."},
    };
    for (const auto &u : unreadable) {
        const std::vector<Buying_row> rows = protection(u.mains);
        for (const Buying_row &row : rows)
            EXPECT_EQ(row.value, "secondo la Veff di rete") << u.mains;
        EXPECT_EQ(rows[0].why, "che il pannello non ha potuto leggere");
        EXPECT_EQ(rows[1].why, u.problem);
    }
    Calcola_outcome usual = press("12", "1", "10"), other = press_calcola({{"12", "1", "10"}, true, ",", {}, "abc"});
    for (Calcola_outcome *outcome : {&usual, &other})
        for (const std::size_t row : {words::secondary_fuse, words::primary_fuse, words::soft_start})
            outcome->buying.rows.erase(outcome->buying.rows.begin() + static_cast<std::ptrdiff_t>(row));
    EXPECT_EQ(other.buying.rows, usual.buying.rows);
    EXPECT_TRUE(other.buying.notice.empty());
}

Calcola_outcome press_with_own(std::string_view volts, std::string_view va, std::string_view no_load = "")
{
    return press_calcola({{"12", "1", "10"}, true, ",", {volts, va, no_load}});
}

// Behind the user's own transformer the panel says so, compares the load's
// voltages with the one typed and says plainly whether its current is enough;
// a field it cannot take is named, and the panel answers as without it.
TEST(PressCalcola, AnswersForTheUsersOwnTransformer)
{
    namespace words = design::buying_panel;
    const Calcola_outcome found = press("12", "1", "10");
    const struct {
        std::string_view volts, va, no_load;
        std::string_view current, resistor, verdict;
    } given[] = {
        {"12", "30", "", "1.93\u00A0A eff. su 2.50: basta per 1\u00A0A",
         "un resistore di 12.0\u00A0\u03A9 ne assorbe 1.31\u00A0A: 2.41\u00A0A eff., basta",
         "Il tuo trasformatore (12\u00A0Veff, 30\u00A0VA) basta per 1\u00A0A: 1.93\u00A0A eff. su 2.50 nominali."},
        {"12", "30", "14,1", "1.83\u00A0A eff. su 2.50: basta per 1\u00A0A",
         "un resistore di 12.0\u00A0\u03A9 ne assorbe 1.31\u00A0A: 2.29\u00A0A eff., basta",
         "Il tuo trasformatore (12\u00A0Veff, 30\u00A0VA) basta per 1\u00A0A: 1.83\u00A0A eff. su 2.50 nominali."},
        {"9", "10", "", "1.58\u00A0A eff. su 1.11: non basta per 1\u00A0A", "",
         "Il tuo trasformatore (9\u00A0Veff, 10\u00A0VA) non basta per 1\u00A0A: 1.58\u00A0A eff. su 1.11 nominali. "
         "Basta uno da 10.8\u00A0Veff, 2.29\u00A0A, 24.6\u00A0VA."},
        {" 12 ", "30", " ", "1.93\u00A0A eff. su 2.50: basta per 1\u00A0A",
         "un resistore di 12.0\u00A0\u03A9 ne assorbe 1.31\u00A0A: 2.41\u00A0A eff., basta",
         "Il tuo trasformatore (12\u00A0Veff, 30\u00A0VA) basta per 1\u00A0A: 1.93\u00A0A eff. su 2.50 nominali."},
    };
    for (const auto &g : given) {
        const Calcola_outcome own = press_with_own(g.volts, g.va, g.no_load);
        ASSERT_EQ(own.buying.rows.size(), words::rows_without_regulator) << g.volts << " " << g.va;
        EXPECT_TRUE(own.buying.notice.empty()) << own.buying.notice;
        EXPECT_EQ(own.buying.inputs, "Per 12\u00A0V, 1\u00A0A, 10\u00A0% di ondulazione, 50\u00A0Hz, con il tuo trasformatore:");
        EXPECT_EQ(own.buying.verdict, g.verdict);
        EXPECT_EQ(own.buying.rows[words::transformer_current].value, g.current) << g.volts << " " << g.va;
        EXPECT_EQ(own.buying.rows[words::transformer_current].why, g.resistor) << g.volts << " " << g.va;
        EXPECT_EQ(own.buying.rows[words::transformer].value.substr(0, 7), "il tuo:");
        EXPECT_EQ(own.buying.rows[words::resistor_load].why, "chiesti 12\u00A0V");
        // The design's own results stand whatever the panel answers for.
        EXPECT_EQ(own.result->capacitance_text, found.result->capacitance_text);
    }
    EXPECT_EQ(press_with_own("12", "30", "14,1").buying.rows[words::regulation].why,
              "dalla tensione a vuoto, rete \u00B110\u00A0%");
    // A transformer whose crest at the lowest mains is below the voltage typed.
    EXPECT_NE(press_with_own("6", "10", "7").buying.rows[words::transformer].why.find(
                  "; a rete -10\u00A0% d\u00E0 8.91\u00A0V di cresta a vuoto"),
              std::string::npos);

    const std::string found_instead =
        " La risposta \u00E8 per quello che il pannello trova: 10.8\u00A0Veff, 2.29\u00A0A, 24.6\u00A0VA.";
    const struct {
        std::string_view volts, va, no_load, problem;
    } wrong[] = {
        {"12", "", "", "manca il campo VA."},
        {"", "30", "14", "manca il campo Veff a pieno carico."},
        {"12", "abc", "", "VA \u00ABabc\u00BB non \u00E8 un numero."},
        {"12", "3\t0\n", "", "VA \u00AB3 0 \u00BB non \u00E8 un numero."},
        {"14.5", "30", "", "Veff a pieno carico \u00AB14.5\u00BB non \u00E8 un numero. Come separatore decimale si usa la "
                           "virgola, non il punto."},
        {"12", "1e999", "", "VA \u00AB1e999\u00BB non \u00E8 un numero."},
        {"12", "0", "", "VA deve essere maggiore di zero."},
        {"-12", "30", "", "Veff a pieno carico deve essere maggiore di zero."},
        {"0,5", "30", "", "Veff a pieno carico va da 1 a 700."},
        {"12", "20000", "", "VA va da 0.1 a 10000."},
        {"12", "30", "2200", "Veff a vuoto va da 1 a 2100."},
        {"12", "30", "36,1", "la tensione a vuoto non pu\u00F2 superare il triplo di quella a pieno carico."},
        {"12", "30", "11", "la tensione a vuoto deve superare quella a pieno carico."},
        {"650", "100", "", "a vuoto mette sui diodi oltre 1000\u00A0V inversi, dove i loro modelli non valgono."},
        {"12", "30", "12", "la tensione a vuoto deve superare quella a pieno carico."},
        {"12", "30", "\u00E8\u00E8\u00E8\u00E8\u00E8\u00E8\u00E8\u00E8\u00E8\u00E8\u00E8\u00E8\u00E8\u00E8\u00E8\u00E8\u00E8\u00E8\u00E8\u00E8\u00E8\u00E8\u00E8\u00E8\u00E8",
         "Veff a vuoto \u00AB\u00E8\u00E8\u00E8\u00E8\u00E8\u00E8\u00E8\u00E8\u00E8\u00E8\u00E8\u00E8\u00E8\u00E8\u00E8\u00E8\u00E8\u00E8\u00E8\u00E8\u00E8\u00E8\u00E8\u00E8\u2026\u00BB non \u00E8 un numero."},
    };
    for (const auto &w : wrong) {
        const Calcola_outcome outcome = press_with_own(w.volts, w.va, w.no_load);
        EXPECT_EQ(outcome.buying.notice, "Il tuo trasformatore: " + std::string(w.problem) + found_instead);
        EXPECT_EQ(outcome.buying.rows, found.buying.rows) << w.problem;
        EXPECT_EQ(outcome.buying.inputs, found.buying.inputs) << w.problem;
        EXPECT_TRUE(outcome.buying.verdict.empty()) << w.problem;
    }
    // All blank: the panel as without the fields; a design that fails shows no panel.
    EXPECT_EQ(press_with_own(" ", "", "\t").buying.rows, found.buying.rows);
    EXPECT_TRUE(press_with_own(" ", "", "").buying.notice.empty());
    EXPECT_TRUE(press_calcola({{"12", "x", "10"}, true, ",", {"12", "abc", ""}}).buying.empty());
}

Calcola_outcome press_with_regulator(int kind, std::string_view output, std::string_view air = "")
{
    return press_calcola({{"12", "1", "10"}, true, ",", {}, {}, kind, {output, air}});
}

// The user's regulator answered in rows of its own after the others, with
// the regulator's capacitor and load answering for it; "nessuno", or a kind
// the list does not hold, is no regulator whatever its fields say; a field
// it cannot take is named, and the panel answers as without the regulator;
// the air may be below zero, and blank is inside a box.
TEST(PressCalcola, AnswersForTheUsersRegulator)
{
    namespace words = design::buying_panel;
    const Calcola_outcome without = press("12", "1", "10");
    const Calcola_outcome with = press_with_regulator(1, " 5 ");
    ASSERT_EQ(with.buying.rows.size(), words::row_count);
    for (std::size_t row = 0; row < words::row_count; ++row)
        EXPECT_EQ(with.buying.rows[row].label, words::labels[row]);
    EXPECT_EQ(with.buying.inputs, "Per 12\u00A0V, 1\u00A0A, 10\u00A0% di ondulazione, 50\u00A0Hz, con il tuo 7805 a 5\u00A0V:");
    EXPECT_EQ(with.buying.rows[words::regulator_load].why, "chiesti 7.00\u00A0V: 5\u00A0V d'uscita e 2\u00A0V di dropout");
    EXPECT_NE(with.buying.rows[words::regulator_capacitor], without.buying.rows[words::regulator_capacitor]);
    EXPECT_EQ(press_with_regulator(1, "5", "45").buying, with.buying);
    EXPECT_NE(press_with_regulator(1, "5", "-10").buying.rows[words::heat_sink], with.buying.rows[words::heat_sink]);
    // Named by its family where its output is none it is made for.
    EXPECT_NE(press_with_regulator(1, "7,5").buying.inputs.find("con il tuo 78xx a 7.5\u00A0V:"), std::string::npos);
    EXPECT_NE(press_with_regulator(3, "5").buying.inputs.find("con il tuo LM317 a 5\u00A0V:"), std::string::npos);
    for (const int none : {0, -1, 7, 1000})
        EXPECT_EQ(press_with_regulator(none, "abc", "xyz").buying, without.buying) << none;
    // Where its own searches cannot answer it (the 90 % ripple leaves a
    // capacitor it drains; at 0.01 % its search does not settle), the
    // supply is answered without it, and says so.
    for (const std::string_view ripple : {"90", "0,01"}) {
        const Calcola_outcome plain = press("12", "1", ripple);
        const Calcola_outcome unanswered = press_calcola({{"12", "1", ripple}, true, ",", {}, {}, 1, {"5", ""}});
        EXPECT_EQ(unanswered.buying.rows, plain.buying.rows) << ripple;
        EXPECT_EQ(unanswered.buying.notice, "Il tuo regolatore: per questo alimentatore il pannello non trova una "
                                            "risposta. La risposta \u00E8 senza regolatore.")
            << ripple;
    }

    const struct {
        std::string_view output, air, problem;
    } wrong[] = {
        {"", "30", "manca il campo Tensione d'uscita (V)."},
        {"cinque", "", "Tensione d'uscita (V) \u00ABcinque\u00BB non \u00E8 un numero."},
        {"5.5", "", "Tensione d'uscita (V) \u00AB5.5\u00BB non \u00E8 un numero. Come separatore decimale si usa la "
                    "virgola, non il punto."},
        {"-5", "", "Tensione d'uscita (V) deve essere maggiore di zero."},
        {"100", "", "Tensione d'uscita (V) va da 1.2 a 60."},
        {"5", "caldo", "Aria intorno (\u00B0C) \u00ABcaldo\u00BB non \u00E8 un numero."},
        {"5", "150", "Aria intorno (\u00B0C) va da -40 a 100."},
        {"5", "-50", "Aria intorno (\u00B0C) va da -40 a 100."},
    };
    for (const auto &w : wrong) {
        const Calcola_outcome outcome = press_with_regulator(2, w.output, w.air);
        EXPECT_EQ(outcome.buying.notice,
                  "Il tuo regolatore: " + std::string(w.problem) + " La risposta \u00E8 senza regolatore.");
        EXPECT_EQ(outcome.buying.rows, without.buying.rows) << w.problem;
        EXPECT_EQ(outcome.buying.inputs, without.buying.inputs) << w.problem;
        EXPECT_EQ(outcome.result->capacitance_text, without.result->capacitance_text) << w.problem;
    }
}

// An E12 value, a hair above its round number in binary, reads as the
// series' number; the nominal value beside it, a least to buy, rounds up.
TEST(PressCalcola, ShowsTheSeriesValuesAsTheSeriesNumbers)
{
    const Filter_inputs inputs{12, 1, 10, Mains_frequency::hz_50};
    const Filter_result result = compute_filter(inputs, ",");
    supply::Parts_to_buy parts = *supply::parts_to_buy({inputs, result.capacitance, {}, {}}).parts;
    const struct {
        double nominal_farads;
        std::string_view shown;
    } values[] = {{1.7e-3, "1800\u00A0uF (E12); almeno 1700\u00A0uF"},
                  {17.0005e-3, "18000\u00A0uF (E12); almeno 17001\u00A0uF"},
                  {6.7e-6, "6.80\u00A0uF (E12); almeno 6.70\u00A0uF"},
                  {0.9e-6, "1.00\u00A0uF (E12); almeno 0.900\u00A0uF"}};
    for (const auto &v : values) {
        parts.capacitor_nominal_farads = parts.regulator_nominal_farads = v.nominal_farads;
        parts.capacitor_e12_farads = parts.regulator_e12_farads = supply::e12_at_least(v.nominal_farads).value();
        const Buying_panel panel = buying_panel(inputs, result, {parts, {}, {}}, {});
        for (const std::size_t row : {design::buying_panel::capacitor, design::buying_panel::regulator_capacitor}) {
            const std::string shown = panel.rows[row].value + "; " + panel.rows[row].why;
            EXPECT_EQ(shown.substr(0, v.shown.size()), v.shown);
        }
    }
}

} // namespace
