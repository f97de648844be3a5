// SPDX-License-Identifier: MIT
#pragma once

// The words of "Cosa comprare", the panel that stands beside the window's
// design and says what to buy for the supply just sized.

#include "main_form_design.h"

#include <array>
#include <string_view>

namespace design::buying_panel {

inline constexpr std::string_view title = "Cosa comprare";

// It stands outside the design's client area, this many pixels from it: to
// its right where the window is wide enough, below it otherwise. It keeps
// one width, whatever it shows, so that it never moves between presses; a
// value longer than its column goes on to a second line. It is written in
// the prompts' family, small enough for a maximized window of 1920 pixels to
// hold it beside the design.
inline constexpr int gap = 16;
inline constexpr int width = 480;
inline constexpr Font font{prompt_font.family, prompt_font.stand_in, 9};

// The rows, in the order shown.
enum Row {
    capacitor,
    capacitor_voltage,
    capacitor_ripple,
    regulator_capacitor,
    diode_mean,
    diode_peak,
    diode_surge,
    diode_reverse,
    bridge,
    transformer,
    transformer_current,
    primary_fuse,
    regulation,
    resistor_load,
    regulator_load,
    row_count
};
inline constexpr std::array<std::string_view, row_count> labels{
    "Condensatore",
    "Condensatore: tensione",
    "Condensatore: corrente",
    "Condensatore per regolatore",
    "Diodi: corrente media",
    "Diodi: picco ripetitivo",
    "Diodi: picco all'accensione",
    "Diodi: tensione inversa",
    "Ponte raddrizzatore",
    "Trasformatore",
    "Trasformatore: corrente",
    "Fusibile sul primario",
    "Regolazione assunta",
    "Tensione sul resistore",
    "Tensione al regolatore",
};

// Where the circuit's models stop meaning anything, one for each failure
// of the parts' sizing; the diodes' limits follow their first words, from
// the models' ratings.
inline constexpr std::string_view no_advice_start = "Nessun consiglio: ";
inline constexpr std::string_view inputs_not_positive =
    "tensione, corrente e ondulazione devono essere maggiori di zero, l'ondulazione minore del 100 %.";
inline constexpr std::string_view current_beyond_diodes = "oltre ";  // then "6 A"
inline constexpr std::string_view voltage_beyond_diodes = "oltre ";  // then "1000 V"
inline constexpr std::string_view beyond_diodes_models = " i modelli dei diodi non valgono.";
inline constexpr std::string_view beyond_series = "nessun condensatore in commercio ha questa capacit\u00E0.";
inline constexpr std::string_view capacitor_drained =
    "il regolatore scarica del tutto il condensatore: la simulazione non vale.";
inline constexpr std::string_view not_converged = "la simulazione del circuito non converge.";

// The regulator's two rows where no capacitance holds its current at the
// lowest mains, each followed by how far below its voltage that is.
inline constexpr std::string_view no_regulator_capacitor =
    "nessuno basta: il trasformatore non d\u00E0 al regolatore la sua corrente a rete -";
inline constexpr std::string_view no_regulator_voltage = "si annulla a rete -";

// The user's own transformer: the fields that give it, beside the panel,
// under their heading; what the panel then says of it; and what it says of
// a field it cannot take, naming the field, before it answers for the
// transformer it finds itself.
inline constexpr std::string_view own_heading = "Il tuo trasformatore (facoltativo)";
inline constexpr std::array<std::string_view, 3> own_fields{
    "Veff a pieno carico",
    "VA",
    "Veff a vuoto",
};
// What each field takes: mains transformers, from the smallest sold for
// printed circuits to a workshop's; the voltage without load at most three
// times that at full load (the smallest lose about half theirs).
struct Field_range {
    double lowest, highest;
};
inline constexpr std::array<Field_range, 3> own_ranges{{{1, 700}, {0.1, 10000}, {1, 2100}}};
inline constexpr double own_most_no_load_ratio = 3;
inline constexpr std::string_view own_inputs = ", con il tuo trasformatore:";
inline constexpr std::string_view own_transformer = "il tuo: ";
inline constexpr std::string_view own_enough = "basta";
// Not a VA to buy instead: a larger one, stiffer, would draw more.
inline constexpr std::string_view own_not_enough =
    "non basta: a campi vuoti il pannello dice quale trasformatore comprare";
inline constexpr std::string_view own_known_regulation = "dalla tensione a vuoto";
inline constexpr std::string_view own_asked = "chiesti ";
inline constexpr std::string_view own_short_crest = "a rete -";
inline constexpr std::string_view own_problem = "Il tuo trasformatore: ";
inline constexpr std::string_view own_missing = "manca il campo ";
// Said of any field beside the panel, after its name.
inline constexpr std::string_view field_not_a_number = " non \u00E8 un numero";
inline constexpr std::string_view field_not_positive = " deve essere maggiore di zero";
inline constexpr std::string_view field_out_of_range = " va da ";
inline constexpr std::string_view own_no_load_not_above = "la tensione a vuoto deve superare quella a pieno carico";
inline constexpr std::string_view own_no_load_too_high =
    "la tensione a vuoto non pu\u00F2 superare il triplo di quella a pieno carico";
inline constexpr std::string_view own_beyond_diodes = "a vuoto mette sui diodi oltre ";  // then "1000 V"
inline constexpr std::string_view own_beyond_diodes_end = " inversi, dove i loro modelli non valgono";
inline constexpr std::string_view own_answer_found = "; la risposta \u00E8 per il trasformatore trovato.";

// The mains' voltage, beside the user's transformer's fields, for the
// primary's fuse: blank, the voltage of Europe's mains, which the field
// shows greyed; any public mains' voltage, up to what a 5 x 20 mm fuse is
// rated for.
inline constexpr std::string_view mains_field = "Veff di rete";
inline constexpr double default_mains_volts = 230;
inline constexpr Field_range mains_range{100, 250};
// The fuse's row where no 5 x 20 mm fuse survives the switch-on: what the
// makers fit instead, a breaker of the D curve or a limiter of the inrush.
inline constexpr std::string_view no_fuse = "nessun fusibile 5\u00D720 regge l'accensione (fino a T\u00A0";  // then "20 A"
inline constexpr std::string_view no_fuse_end =
    "): interruttore di curva D o limitatore della corrente d'accensione";

// Said of a bridge's current where its sheet rates it only on a heat sink.
inline constexpr std::string_view on_heat_sink = " e dissipatore";
// The bridge's row where no common bridge takes the diodes' figures, with
// the largest class's.
inline constexpr std::string_view no_bridge = "nessuno dei comuni basta (fino a ";  // then "35 A, IFSM 400 A)"

} // namespace design::buying_panel
