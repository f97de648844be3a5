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

// The line in sight above the panel, right under the design where the panel
// stands below it: the few things to buy after a press, what the panel will
// hold before one, that it is stale once a field changes; and beside it one
// step to the whole panel, by its button or, in the window, its key; and
// one to take it away: the window saves a PDF of its design and of the
// panel, the page prints both.
inline constexpr int bar_gap = 2;
inline constexpr std::string_view show_all = "Tutto il pannello";
inline constexpr std::string_view show_all_key = "F6";  // shown after show_all, in brackets
inline constexpr std::string_view save_pdf = "Salva PDF";
inline constexpr std::string_view print = "Stampa";
inline constexpr std::string_view pdf_file = "cosa-comprare.pdf";
inline constexpr std::string_view pdf_files = "PDF (*.pdf)";

// Before the first press: what the panel will hold, and for what supply.
inline constexpr std::string_view before_first_press =
    "Premi \u00ABCalcola\u00BB: qui compaiono le parti da comprare per l'alimentatore appena dimensionato, "
    "un solo ramo positivo dietro il ponte (per \u00B1V si dimensiona un ramo, con il suo valore).";
// Once a field changes after a press, until the next one.
inline constexpr std::string_view stale = "I valori sono cambiati: questa risposta \u00E8 per quelli di prima. "
                                          "Premi \u00ABCalcola\u00BB.";
// A dual rail typed where one voltage goes: the design cannot read it. The
// other rail of a centre-tapped secondary behind one bridge is sized as the
// first, and the transformer's VA are both windings' (Petra-toroid's and
// Efiter's notes on dual secondaries).
inline constexpr std::string_view dual_rail =
    "Il pannello dimensiona un solo ramo positivo: per \u00B1V scrivi V e la corrente di un ramo. "
    "L'altro ramo vuole un condensatore uguale e un secondo avvolgimento uguale; "
    "il trasformatore porta la somma dei VA dei due avvolgimenti.";

// Each text of the panel with its figures in braces, by name; a no-break
// space (U+00A0) joins each number to its unit.

// The line of inputs, and behind the user's own transformer.
inline constexpr std::string_view inputs =
    "Per {volts}\u00A0V, {amperes}\u00A0A, {ripple}\u00A0% di ondulazione, {hertz}\u00A0Hz{own}:";

// The few things to buy, in one line, in sight after each press.
inline constexpr std::string_view shopping = "Da comprare: {items}";
inline constexpr std::string_view shopping_separator = " \u00B7 ";
inline constexpr std::string_view shopping_capacitor = "condensatore {farads}\u00A0uF {volts}";
inline constexpr std::string_view shopping_bridge = "ponte da {amperes}\u00A0A {volts}\u00A0V";
inline constexpr std::string_view shopping_no_bridge = "ponte: nessuno dei comuni";
inline constexpr std::string_view shopping_transformer = "trasformatore {volts}\u00A0Veff {amperes}\u00A0A {va}\u00A0VA";
inline constexpr std::string_view shopping_own_enough = "il tuo trasformatore basta";  // then, where needed, short_proof
inline constexpr std::string_view shopping_own_not_enough = "il tuo trasformatore non basta: {instead}";
inline constexpr std::string_view shopping_soft_start = "NTC {ohms}\u00A0\u03A9";
inline constexpr std::string_view shopping_primary_fuse = "fusibile T\u00A0{rating}";
inline constexpr std::string_view shopping_secondary_fuse = "sul secondario T\u00A0{rating}";
inline constexpr std::string_view shopping_short_proof = ", resistente al cortocircuito";

// The user's own transformer's verdict, first: enough or not for a load that
// draws the current typed, from the figures shown beside it; where not, the
// transformer the panel finds for the supply. No larger one of the user's is
// named: stiffer, it would draw more.
inline constexpr std::string_view own_verdict =
    "Il tuo trasformatore ({volts}\u00A0Veff, {va}\u00A0VA) {verdict} per {amperes}\u00A0A: "
    "{drawn}\u00A0A eff. su {rated} nominali.";
inline constexpr std::string_view own_enough = "basta";
inline constexpr std::string_view own_not_enough = "non basta";
inline constexpr std::string_view own_instead = " Basta uno da {volts}\u00A0Veff, {amperes}\u00A0A, {va}\u00A0VA.";
inline constexpr std::string_view own_instead_short = "uno da {volts}\u00A0Veff {amperes}\u00A0A";
// How the design's two figures lead to the panel's.
inline constexpr std::string_view relation =
    "Dal progetto ({farads}\u00A0uF, {volts}\u00A0Veff) a qui: il condensatore tiene il suo -{tolerance}\u00A0% "
    "di tolleranza, il trasformatore le sue perdite a pieno carico.";

// The rows, in the order shown: a label, the figure to buy, and why, apart.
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
    // The user's regulator's, only where one is given.
    regulator_margin,
    regulator_input,
    regulator_heat,
    heat_sink,
    row_count
};
inline constexpr std::size_t rows_without_regulator = regulator_margin;
inline constexpr std::array<std::string_view, row_count> labels{
    "Condensatore per un resistore",
    "Condensatore: tensione",
    "Condensatore: corrente",
    "Condensatore per un regolatore o un amplificatore",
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
    "Regolatore: margine",
    "Regolatore: ingresso massimo",
    "Regolatore: potenza",
    "Regolatore: dissipatore",
};

inline constexpr std::string_view capacitor_value = "{e12}\u00A0uF (E12)";
inline constexpr std::string_view capacitor_why = "almeno {nominal}\u00A0uF nominali (-{tolerance}\u00A0%)";
inline constexpr std::string_view regulator_capacitor_why = "almeno {nominal}\u00A0uF nominali; per un carico che "
                                                            "assorbe la sua corrente a ogni tensione";
inline constexpr std::string_view capacitor_volts = "{rated}\u00A0V";
inline constexpr std::string_view capacitor_beyond_volts = "oltre {rated}\u00A0V";
inline constexpr std::string_view capacitor_volts_why = "fino a {working}\u00A0V a vuoto";
inline constexpr std::string_view capacitor_ripple_value = "{amperes}\u00A0A eff. a {hertz}\u00A0Hz";
inline constexpr std::string_view capacitor_ripple_why = "corrente di ondulazione, per l'uno o l'altro carico";
// Where no capacitance holds a regulator's current at the lowest mains.
inline constexpr std::string_view no_regulator_capacitor = "nessuno basta";
inline constexpr std::string_view no_regulator_capacitor_why =
    "il trasformatore non d\u00E0 al regolatore la sua corrente a rete -{tolerance}\u00A0%";
inline constexpr std::string_view no_regulator_voltage = "si annulla a rete -{tolerance}\u00A0%";
inline constexpr std::string_view diode_mean_value = "{amperes}\u00A0A ciascuno";
inline constexpr std::string_view diode_peak_value = "{amperes}\u00A0A";
inline constexpr std::string_view diode_surge_value = "{amperes}\u00A0A, I\u00B2t\u00A0{i2t}\u00A0A\u00B2s";
inline constexpr std::string_view with_soft_start = "col limitatore d'accensione";
inline constexpr std::string_view diode_reverse_value = "almeno {volts}\u00A0V";
inline constexpr std::string_view bridge_value = "da {amperes}\u00A0A, {volts}\u00A0V";
inline constexpr std::string_view bridge_why = "{capacitive}\u00A0A col condensatore{heat_sink}, IFSM\u00A0{surge}\u00A0A, "
                                               "I\u00B2t\u00A0{i2t}\u00A0A\u00B2s{from_surge}";
inline constexpr std::string_view on_heat_sink = " e dissipatore";
inline constexpr std::string_view i2t_from_surge = " dall'IFSM";
inline constexpr std::string_view no_bridge = "nessuno dei comuni basta";
inline constexpr std::string_view no_bridge_why = "fino a {amperes}\u00A0A, IFSM\u00A0{surge}\u00A0A, "
                                                  "I\u00B2t\u00A0{i2t}\u00A0A\u00B2s";
inline constexpr std::string_view transformer_value = "{volts}\u00A0Veff a pieno carico";
inline constexpr std::string_view transformer_why = "Veff calcolata: {computed}";
inline constexpr std::string_view transformer_current_value = "{amperes}\u00A0A eff., {va}\u00A0VA";
inline constexpr std::string_view own_transformer = "il tuo: {volts}\u00A0Veff, {va}\u00A0VA";
inline constexpr std::string_view own_short_crest =
    "; a rete -{tolerance}\u00A0% d\u00E0 {crest}\u00A0V di cresta a vuoto";
inline constexpr std::string_view own_current = "{drawn}\u00A0A eff. su {rated}: {verdict} per {amperes}\u00A0A";
// Behind a transformer that gives more than typed, what a resistor of the
// typed volts over amperes draws instead.
inline constexpr std::string_view own_resistor =
    "un resistore di {ohms}\u00A0\u03A9 ne assorbe {amperes}\u00A0A: {drawn}\u00A0A eff., {verdict}";
inline constexpr std::string_view own_known_regulation = "dalla tensione a vuoto";
inline constexpr std::string_view regulation_band = "da {stiffest} a {softest}";
inline constexpr std::string_view regulation_why = "{band}, rete \u00B1{tolerance}\u00A0%";
inline constexpr std::string_view load_volts = "minima {lowest}\u00A0V, media {mean}\u00A0V";
inline constexpr std::string_view own_asked = "chiesti {volts}\u00A0V";

// The switch-on and the fuses.
inline constexpr std::string_view soft_start_not_needed = "non serve";
inline constexpr std::string_view soft_start_value = "NTC {ohms}\u00A0\u03A9 (EPCOS {series})";
inline constexpr std::string_view soft_start_why = "a freddo, fino a {amperes}\u00A0A, in serie al primario";
inline constexpr std::string_view soft_start_wanted = "servirebbe, ma nessuno delle serie citate";
inline constexpr std::string_view soft_start_wanted_why =
    "nessun NTC delle serie EPCOS S235, S236, S237 regge {joules}\u00A0J a ogni accensione";
inline constexpr std::string_view fuse = "T\u00A0{rating}{ceramic}, 5\u00D720\u00A0mm, {volts}\u00A0V";
inline constexpr std::string_view fuse_ceramic = " ceramico (H)";
inline constexpr std::string_view fuse_opens_why =
    "primario {primary}\u00A0A eff. a {mains}\u00A0V; regge l'accensione (I\u00B2t\u00A0{i2t}\u00A0A\u00B2s) "
    "e apre il cortocircuito in uscita ({short}\u00A0A) entro 10\u00A0s";
inline constexpr std::string_view fuse_survives_why =
    "primario {primary}\u00A0A eff. a {mains}\u00A0V; regge l'accensione (I\u00B2t\u00A0{i2t}\u00A0A\u00B2s), "
    "ma non apre il cortocircuito in uscita ({short}\u00A0A)";
inline constexpr std::string_view no_fuse = "nessuno";
inline constexpr std::string_view no_fuse_survives_why =
    "nessun fusibile 5\u00D720 regge l'accensione (I\u00B2t\u00A0{i2t}\u00A0A\u00B2s) entro il limite dei "
    "costruttori, T\u00A0{most}; primario {primary}\u00A0A eff. a {mains}\u00A0V";
inline constexpr std::string_view no_fuse_small_enough_why =
    "nessun fusibile 5\u00D720 \u00E8 tanto piccolo: il limite dei costruttori \u00E8 {most}\u00A0A; "
    "primario {primary}\u00A0A eff. a {mains}\u00A0V";
inline constexpr std::string_view no_fuse_large_enough_why =
    "nessun fusibile 5\u00D720 porta tanto (fino a T\u00A0{most}): {amperes}\u00A0A eff.";
inline constexpr std::string_view secondary_not_needed = "non serve";
inline constexpr std::string_view secondary_not_needed_why = "apre il cortocircuito quello sul primario";
inline constexpr std::string_view secondary_opens_why =
    "porta {amperes}\u00A0A eff.; apre il cortocircuito in uscita ({short}\u00A0A) entro 10\u00A0s";
inline constexpr std::string_view short_proof = "nessuno: un trasformatore venduto come resistente al "
                                                "cortocircuito (IEC\u00A061558)";
inline constexpr std::string_view short_proof_why =
    "nessuno che porti {amperes}\u00A0A eff. apre il cortocircuito in uscita ({short}\u00A0A)";
inline constexpr std::string_view no_secondary_fuse_survives_why =
    "nessun fusibile 5\u00D720 regge l'accensione (I\u00B2t\u00A0{i2t}\u00A0A\u00B2s)";
inline constexpr std::string_view depends_on_mains = "secondo la Veff di rete";
inline constexpr std::string_view depends_on_mains_why = "che il pannello non ha potuto leggere";

// Where the circuit's models stop meaning anything, one for each failure
// of the parts' sizing, with the diodes' limits from the models' ratings.
inline constexpr std::string_view no_advice = "Nessun consiglio: {why}";
inline constexpr std::string_view inputs_not_positive =
    "tensione, corrente e ondulazione devono essere maggiori di zero, l'ondulazione minore del 100 %.";
inline constexpr std::string_view current_beyond_diodes = "oltre {amperes} A i modelli dei diodi non valgono.";
inline constexpr std::string_view voltage_beyond_diodes = "oltre {volts} V inversi i modelli dei diodi non valgono.";
inline constexpr std::string_view beyond_series = "nessun condensatore in commercio ha questa capacit\u00E0.";
inline constexpr std::string_view capacitor_drained =
    "il regolatore scarica del tutto il condensatore: la simulazione non vale.";
inline constexpr std::string_view not_converged = "la simulazione del circuito non converge.";

// The user's own transformer: the fields that give it, beside the panel,
// under their heading; and what the panel says of a field it cannot take,
// naming the field, before it answers for the transformer it finds itself.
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
inline constexpr std::string_view own_problem =
    "Il tuo trasformatore: {problem} La risposta \u00E8 per quello che il pannello trova{found}.";
inline constexpr std::string_view own_found = ": {volts}\u00A0Veff, {amperes}\u00A0A, {va}\u00A0VA";
inline constexpr std::string_view own_missing = "manca il campo {field}.";
// Said of any field beside the panel, naming it.
inline constexpr std::string_view field_not_a_number = "{field} \u00AB{text}\u00BB non \u00E8 un numero.";
inline constexpr std::string_view field_not_positive = "{field} deve essere maggiore di zero.";
inline constexpr std::string_view field_out_of_range = "{field} va da {lowest} a {highest}.";
inline constexpr std::string_view own_no_load_not_above = "la tensione a vuoto deve superare quella a pieno carico.";
inline constexpr std::string_view own_no_load_too_high =
    "la tensione a vuoto non pu\u00F2 superare il triplo di quella a pieno carico.";
inline constexpr std::string_view own_beyond_diodes =
    "a vuoto mette sui diodi oltre {volts}\u00A0V inversi, dove i loro modelli non valgono.";

// The mains' voltage, beside the user's transformer's fields, for the
// switch-on and the fuses: blank, the voltage of Europe's mains, which the
// field shows greyed; any public mains' voltage, up to what a 5 x 20 mm fuse
// is rated for.
inline constexpr std::string_view mains_field = "Veff di rete";
inline constexpr double default_mains_volts = 230;
inline constexpr Field_range mains_range{100, 250};

// The user's regulator, after the capacitor: its kind, "nessuno" first,
// then the parts in the order of the program's catalogue; its output
// voltage, a negative part's by its magnitude, as the panel sizes one rail;
// the air around it, blank for inside a box, which the field shows greyed.
inline constexpr std::string_view regulator_heading = "Il tuo regolatore (facoltativo)";
inline constexpr std::string_view regulator_kind_field = "Tipo";
inline constexpr std::array<std::string_view, 7> regulator_kinds{
    "nessuno",
    "78xx (fisso, positivo)",
    "79xx (fisso, negativo)",
    "LM317 (regolabile, positivo)",
    "LM337 (regolabile, negativo)",
    "LM2940 (1\u00A0A, basso dropout)",
    "LM1085 (3\u00A0A, basso dropout)",
};
inline constexpr std::array<std::string_view, 2> regulator_fields{
    "Tensione d'uscita (V)",
    "Aria intorno (\u00B0C)",
};
inline constexpr std::array<Field_range, 2> regulator_ranges{{{1.2, 60}, {-40, 100}}};
inline constexpr double default_air_celsius = 45;
inline constexpr std::string_view regulator_problem = "Il tuo regolatore: {problem} La risposta \u00E8 senza regolatore.";
inline constexpr std::string_view regulator_unanswered = "per questo alimentatore il pannello non trova una risposta.";
// How the inputs' line names it: a fixed part by its number where its
// output is one it is made for ("7812"), any other by its family.
inline constexpr std::string_view with_own = ", con {items}";
inline constexpr std::string_view with_own_joiner = " e ";
inline constexpr std::string_view own_transformer_item = "il tuo trasformatore";
inline constexpr std::string_view own_regulator_item = "il tuo {name} a {volts}\u00A0V";

// Its rows. The margin: the bottom of the ripple at the worst against its
// output and dropout, the dropout said as the maker gives it.
inline constexpr std::string_view regulator_capacitor_why_for_own =
    "almeno {nominal}\u00A0uF nominali; tiene l'ingresso del regolatore sopra {needed}\u00A0V";
inline constexpr std::string_view regulator_capacitor_none_for_own_why =
    "nessuno fino a dieci volte quello per un resistore tiene l'ingresso sopra {needed}\u00A0V: vedi il margine";
inline constexpr std::string_view regulator_asked = "chiesti {needed}\u00A0V: {output}\u00A0V d'uscita e {dropout}\u00A0V di dropout";
inline constexpr std::string_view margin_value = "+{margin}\u00A0V: basta";
inline constexpr std::string_view short_value = "mancano {short}\u00A0V: non basta";
inline constexpr std::string_view short_type_volts = "; scrivi almeno {volts}\u00A0V";
inline constexpr std::string_view short_own_transformer = "; serve un trasformatore da almeno {volts}\u00A0Veff";
inline constexpr std::string_view margin_why =
    "ingresso minimo {lowest}\u00A0V (rete -{tolerance}\u00A0%, trasformatore pi\u00F9 morbido, condensatore "
    "-{capacitor}\u00A0%, piena corrente) contro {output}\u00A0V d'uscita e {dropout}\u00A0V di dropout {dropout_as}";
inline constexpr std::array<std::string_view, 3> dropout_as{
    "(tipico: il costruttore non d\u00E0 un massimo)",
    "(raccomandato: il costruttore non d\u00E0 un massimo)",
    "(massimo del costruttore)",
};
// The input's ceiling: without load at the highest mains, against the limit.
inline constexpr std::string_view input_within = "{highest}\u00A0V: entro {limit}\u00A0V";
inline constexpr std::string_view input_over = "{highest}\u00A0V: oltre {limit}\u00A0V";
inline constexpr std::string_view input_over_fix =
    "; un trasformatore da al pi\u00F9 {volts}\u00A0Veff col condensatore da {farads}\u00A0uF, o un regolatore per "
    "ingressi pi\u00F9 alti";
inline constexpr std::string_view input_over_part_only = "; serve un regolatore per ingressi pi\u00F9 alti";
inline constexpr std::string_view input_why =
    "a vuoto, rete +{tolerance}\u00A0%, trasformatore pi\u00F9 morbido; {limit}";
inline constexpr std::array<std::string_view, 3> input_limit_as{
    "limite tipico all'ingresso",
    "limite raccomandato all'ingresso",
    "limite del costruttore all'ingresso",
};
inline constexpr std::string_view input_difference =
    "il costruttore ammette {difference}\u00A0V tra ingresso e uscita, qui {output}\u00A0V d'uscita";
// The heat: the most it burns, where; and where the part may not give the current.
inline constexpr std::string_view heat_value = "{watts}\u00A0W a {amperes}\u00A0A";
inline constexpr std::string_view heat_at_full_value = "{watts}\u00A0W a piena corrente";
inline constexpr std::string_view heat_why =
    "ingresso medio {input}\u00A0V a rete +{tolerance}\u00A0%, {transformer}, condensatore +{capacitor}\u00A0%{quiescent}";
// Behind which transformer it burns the most: the stiffest at full load,
// the softest at lighter ones.
inline constexpr std::array<std::string_view, 2> heat_behind{
    "trasformatore pi\u00F9 rigido",
    "trasformatore pi\u00F9 morbido",
};
inline constexpr std::string_view heat_quiescent = "; {milliamperes}\u00A0mA a massa compresi";
inline constexpr std::string_view beyond_rating = "; oltre i suoi {rated}\u00A0A";
inline constexpr std::string_view beyond_full_current =
    "; con {difference}\u00A0V tra ingresso e uscita il costruttore garantisce la piena corrente solo fino a "
    "{full}\u00A0V (a {at}\u00A0V, {least}\u00A0A)";
inline constexpr std::string_view heat_after_margin = "dopo il margine";
inline constexpr std::string_view heat_after_margin_why = "senza margine il regolatore non regola";
// The heat sink, by the common ones' figures, from free air.
inline constexpr std::string_view no_sink_needed = "nessuno";
inline constexpr std::string_view no_sink_needed_why =
    "in aria libera la giunzione arriva a {junction}\u00A0\u00B0C, entro {limit}\u00A0\u00B0C, con aria a "
    "{air}\u00A0\u00B0C";
inline constexpr std::string_view sink_value = "al pi\u00F9 {most}\u00A0K/W: {name} ({sink}\u00A0K/W)";
inline constexpr std::string_view no_common_sink = "nessuno dei comuni: serve al pi\u00F9 {most}\u00A0K/W";
inline constexpr std::string_view no_sink_at_all = "nessuno basta: il regolatore scalda troppo";
inline constexpr std::string_view sink_why =
    "giunzione entro {limit}\u00A0\u00B0C con aria a {air}\u00A0\u00B0C; giunzione-linguetta "
    "{junction_case}\u00A0K/W, linguetta-dissipatore {grease}\u00A0K/W con pasta{pad}{cooler}";
inline constexpr std::array<std::string_view, 3> sink_pad{
    "",
    "; la linguetta \u00E8 all'ingresso: un isolante aggiunge il suo",
    "; la linguetta \u00E8 all'uscita: un isolante aggiunge il suo",
};
inline constexpr std::string_view cooler =
    "; scalda meno un trasformatore da {volts}\u00A0Veff col condensatore da {farads}\u00A0uF";
inline constexpr std::array<std::string_view, 5> sink_names{
    "a clip", "a dita", "verticale da circuito stampato", "42\u00A0\u00D7\u00A042\u00A0\u00D7\u00A017\u00A0mm",
    "profilato da 89\u00A0mm, lungo 50\u00A0mm",
};
// In the line of things to buy.
inline constexpr std::string_view shopping_regulator_free = "{name} senza dissipatore";
inline constexpr std::string_view shopping_regulator_sink = "{name} su dissipatore {sink}\u00A0K/W";
inline constexpr std::string_view shopping_regulator_no_sink = "{name}: nessun dissipatore comune basta";
inline constexpr std::string_view shopping_regulator_short = "{name}: mancano {short}\u00A0V";
inline constexpr std::string_view shopping_regulator_over = "{name}: ingresso oltre {limit}\u00A0V";

} // namespace design::buying_panel
