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
    soft_start,
    primary_fuse,
    secondary_fuse,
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
    "Limitatore d'accensione",
    "Fusibile sul primario",
    "Fusibile sul secondario",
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
inline constexpr std::string_view own_not_enough = "non basta";
inline constexpr std::string_view own_for_load = " per ";  // then the current typed
// Not a VA to buy instead: a larger one, stiffer, would draw more.
inline constexpr std::string_view own_what_to_buy = ": a campi vuoti il pannello dice quale trasformatore comprare";
// Behind a transformer that gives more than typed, what a resistor of the
// typed volts over amperes draws instead.
inline constexpr std::string_view own_resistor = "; un resistore di ";  // then its ohms
inline constexpr std::string_view own_resistor_draws = " ne assorbe ";    // then its current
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
// The switch-on and the fuses. Each figure follows its words.
inline constexpr std::string_view soft_start_not_needed = "non serve";
inline constexpr std::string_view soft_start_ntc = "NTC ";                 // then its cold ohms
inline constexpr std::string_view soft_start_rated = " a freddo, fino a "; // then its current
inline constexpr std::string_view soft_start_in_series = ", in serie al primario";
inline constexpr std::string_view soft_start_none_takes =
    "servirebbe, ma nessun NTC delle serie EPCOS S235, S236, S237 regge ";  // then the joules
inline constexpr std::string_view soft_start_each_switch_on = " a ogni accensione";
inline constexpr std::string_view fuse_ceramic = " ceramico (H)";
inline constexpr std::string_view fuse_primary = "primario ";              // then its current
inline constexpr std::string_view fuse_survives = "; regge l'accensione (I\u00B2t\u00A0";  // then the pulse's
inline constexpr std::string_view fuse_opens = ") e apre il cortocircuito in uscita (";  // then the short's current
inline constexpr std::string_view fuse_within = ") entro 10\u00A0s";
inline constexpr std::string_view fuse_leaves_short = "), ma non apre il cortocircuito in uscita (";
inline constexpr std::string_view no_fuse_survives =
    "nessun fusibile 5\u00D720 regge l'accensione (I\u00B2t\u00A0";  // then the pulse's
inline constexpr std::string_view no_fuse_within = ") entro il limite dei costruttori, T\u00A0";  // then it
inline constexpr std::string_view no_fuse_small_enough =
    "nessun fusibile 5\u00D720 \u00E8 tanto piccolo: il limite dei costruttori \u00E8 ";  // then the current
inline constexpr std::string_view no_fuse_large_enough = "nessun fusibile 5\u00D720 porta tanto (fino a T\u00A0";  // then it
inline constexpr std::string_view secondary_not_needed = "non serve: apre il cortocircuito quello sul primario";
inline constexpr std::string_view secondary_carries = "porta ";            // then the secondary's current
inline constexpr std::string_view secondary_opens = "; apre il cortocircuito in uscita (";
inline constexpr std::string_view no_secondary_opens = "nessuno che porti ";  // then the current drawn
inline constexpr std::string_view no_secondary_opens_short = " eff. apre il cortocircuito in uscita (";
inline constexpr std::string_view short_proof =
    "): un trasformatore venduto come resistente al cortocircuito (IEC\u00A061558)";
inline constexpr std::string_view depends_on_mains = "secondo la Veff di rete, che il pannello non ha potuto leggere";

// Said of a bridge's current where its sheet rates it only on a heat sink.
inline constexpr std::string_view on_heat_sink = " e dissipatore";
// The bridge's row where no common bridge takes the diodes' figures, with
// the largest class's; and said of a class's I2t the sheet does not give,
// taken from its IFSM.
inline constexpr std::string_view no_bridge = "nessuno dei comuni basta (fino a ";  // then "35 A, IFSM 400 A, ...)"
inline constexpr std::string_view i2t_from_surge = " dall'IFSM";
// Said of the switch-on's pulse where a soft start is fitted.
inline constexpr std::string_view with_soft_start = " col limitatore";

} // namespace design::buying_panel
