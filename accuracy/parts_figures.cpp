// SPDX-License-Identifier: MIT
// What "Cosa comprare" finds, in full precision, for the simulation that
// checks it: reads lines "VOLTS AMPERES RIPPLE_PERCENT HERTZ", each followed,
// for the user's own transformer, by "OWN_VOLTS OWN_VA" and, where known,
// "OWN_NO_LOAD_VOLTS", then, for the user's regulator, by "regulator FAMILY
// OUTPUT_VOLTS" (FAMILY its place in the catalogue); writes for each one
// line of NAME=VALUE pairs, or "failure=N". The mains are 230 V, for the
// soft start where one is fitted.
#include "filter.h"
#include "parts_to_buy.h"
#include "protection.h"

#include <cstdio>
#include <iostream>
#include <optional>
#include <sstream>
#include <string>

int main()
{
    std::string line;
    while (std::getline(std::cin, line)) {
        std::optional<supply::Own_regulator> regulator;
        if (const auto at = line.find("regulator"); at != std::string::npos) {
            std::istringstream given(line.substr(at + 9));
            int family = 0;
            double output = 0;
            if (!(given >> family >> output))
                continue;
            regulator = supply::Own_regulator{supply::regulator_parts.at(static_cast<std::size_t>(family)).family, output};
            line.erase(at);
        }
        std::istringstream fields(line);
        double volts = 0, amperes = 0, ripple = 0, hertz = 0;
        if (!(fields >> volts >> amperes >> ripple >> hertz))
            continue;
        std::optional<supply::Own_transformer> own;
        double own_volts = 0, own_va = 0, own_no_load = 0;
        if (fields >> own_volts >> own_va) {
            own = supply::Own_transformer{own_volts, own_va, {}};
            if (fields >> own_no_load)
                own->no_load_volts = own_no_load;
        }
        const Filter_inputs inputs{volts, amperes, ripple,
                                   hertz == 60 ? Mains_frequency::hz_60 : Mains_frequency::hz_50};
        const Filter_result result = compute_filter(inputs, ".");
        constexpr double mains_volts = 230;
        const supply::Parts_outcome outcome = supply::parts_to_buy({inputs, result.capacitance, own, mains_volts, regulator});
        if (!outcome.parts) {
            std::printf("failure=%d\n", static_cast<int>(*outcome.failure));
            continue;
        }
        const supply::Parts_to_buy &p = *outcome.parts;
        // The soft start in the primary, as the larger transformer's secondary sees it.
        const supply::Protection &protection = *p.protection;
        const double ratio = p.larger.rated_volts * (1 + p.larger.regulation) / mains_volts;
        const double soft_start_ohms = protection.soft_start ? protection.soft_start->cold_ohms : 0;
        const struct {
            const char *name;
            double value;
        } figures[] = {
            {"capacitor_nominal_farads", p.capacitor_nominal_farads},
            {"capacitor_e12_farads", p.capacitor_e12_farads},
            {"capacitor_working_volts", p.capacitor_working_volts},
            {"capacitor_ripple_amperes", p.capacitor_ripple_amperes},
            {"regulator_out_of_reach", p.regulator_out_of_reach ? 1.0 : 0.0},
            {"regulator_farads", p.regulator_farads},
            {"regulator_nominal_farads", p.regulator_nominal_farads},
            {"regulator_e12_farads", p.regulator_e12_farads},
            {"diode_mean_amperes", p.diode_mean_amperes},
            {"diode_peak_amperes", p.diode_peak_amperes},
            {"diode_surge_amperes", p.diode_surge_amperes},
            {"diode_surge_i2t", p.diode_surge_i2t},
            {"soft_start_ohms", soft_start_ohms},
            {"surge_added_ohms", soft_start_ohms * ratio * ratio},
            {"diode_reverse_volts", p.diode_reverse_volts},
            {"transformer_volts", p.transformer_volts},
            {"transformer_amperes", p.transformer_amperes},
            {"transformer_va", p.transformer_va},
            {"bought_volts", p.bought.rated_volts},
            {"bought_amperes", p.bought.rated_amperes},
            {"bought_regulation", p.bought.regulation},
            {"softest_regulation", p.softest.regulation},
            {"larger_amperes", p.larger.rated_amperes},
            {"larger_regulation", p.larger.regulation},
            {"lowest_regulation", p.regulation.lowest},
            {"resistor_min_volts", p.resistor_min_volts},
            {"resistor_mean_volts", p.resistor_mean_volts},
            {"regulator_min_volts", p.regulator_min_volts},
            {"regulator_mean_volts", p.regulator_mean_volts},
            {"mains_tolerance", supply::mains_tolerance},
            {"capacitor_tolerance", supply::capacitor_tolerance},
            {"agreement_ripple", supply::solver_agreement.ripple},
            {"agreement_volts", supply::solver_agreement.volts},
            {"agreement_amperes", supply::solver_agreement.amperes},
        };
        for (const auto &figure : figures)
            std::printf("%s=%.17g ", figure.name, figure.value);
        if (const auto &answer = p.regulator) {
            const struct {
                const char *name;
                double value;
            } regulating[] = {
                {"regulator_needed_volts", answer->needed_volts},
                {"regulator_lowest_input_volts", answer->lowest_input_volts},
                {"regulator_margin_volts", answer->margin_volts},
                {"regulator_highest_input_volts", answer->highest_input_volts},
                {"regulator_input_limit_volts", answer->input_limit_volts},
                {"regulator_watts", answer->watts},
                {"regulator_watts_amperes", answer->watts_amperes},
                {"regulator_watts_behind_softest", answer->watts_behind_softest ? 1.0 : 0.0},
                {"regulator_watts_input_volts", answer->watts_input_volts},
                {"regulator_most_sink_kelvin_per_watt", answer->most_sink_kelvin_per_watt},
                {"regulator_sink_kelvin_per_watt", answer->sink ? answer->sink->kelvin_per_watt : 0.0},
                {"regulator_needs_sink", answer->needs_sink ? 1.0 : 0.0},
            };
            for (const auto &figure : regulating)
                std::printf("%s=%.17g ", figure.name, figure.value);
        }
        std::printf("\n");
        std::fflush(stdout);
    }
    return 0;
}
