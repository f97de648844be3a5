// SPDX-License-Identifier: MIT
#include "supply_solver.h"

#include "reproducible_math.h"

#include <cmath>
#include <limits>

namespace supply {

Supply_solver::Supply_solver(const Filter_inputs &inputs, const Diode_model &diode)
    : hertz_(inputs.frequency == Mains_frequency::hz_50 ? 50 : 60), diode_(diode),
      load_ohms_(inputs.dc_voltage / inputs.load_current), load_amperes_(inputs.load_current),
      typed_volts_(inputs.dc_voltage)
{
}

Steady_state_result Supply_solver::solve(const Transformer &transformer, double mains, double farads, Load load)
{
    Circuit circuit = circuit_of(transformer, mains, load);
    circuit.farads = farads;
    return solve(circuit);
}

Steady_state_result Supply_solver::solve_regulator(const Transformer &transformer, double mains, double farads,
                                                   double amperes)
{
    Circuit circuit = circuit_of(transformer, mains, Load::regulator);
    circuit.farads = farads;
    circuit.load_amperes = amperes;
    return solve(circuit);
}

Steady_state_result Supply_solver::solve(const Circuit &circuit)
{
    const Steady_state_result result = steady_state(circuit, start_for(circuit));
    if (result.state.min_volts <= 0)
        throw Drained{};
    settled_.push_back({circuit, result.state.crest_volts, result.slopes.crest_volts});
    return result;
}

Switch_on_pulse Supply_solver::switch_on(const Transformer &transformer, double mains, double farads,
                                         double added_ohms) const
{
    Circuit circuit = circuit_of(transformer, mains, Load::resistor);
    circuit.winding_ohms += added_ohms;
    circuit.farads = farads;
    return switch_on_pulse(circuit);
}

Short_circuit Supply_solver::short_circuit(const Transformer &transformer, double mains) const
{
    return supply::short_circuit(circuit_of(transformer, mains, Load::resistor));
}

// The source behind the transformer at `mains` times its voltage: the
// open-circuit crest, and the winding's resistance giving the regulation.
Circuit Supply_solver::circuit_of(const Transformer &transformer, double mains, Load load) const
{
    Circuit circuit;
    circuit.source_crest_volts = transformer.open_circuit_crest(mains);
    circuit.hertz = hertz_;
    circuit.winding_ohms = transformer.winding_ohms();
    circuit.diode = diode_;
    circuit.load = load;
    circuit.load_ohms = load_ohms_;
    circuit.load_amperes = load_amperes_;
    return circuit;
}

// Where a solve starts: where the nearest circuit solved so far settled,
// moved along its slopes to this one; the typed voltage at first. The
// nearest is the one whose crest, winding and capacitance differ least in
// ratio, with the same load where there is one, drawing the nearest current.
double Supply_solver::start_for(const Circuit &circuit) const
{
    using reproducible::quick_log;
    const Settled *nearest = nullptr;
    double nearest_distance = std::numeric_limits<double>::infinity();
    for (const Settled &solved : settled_) {
        const Circuit &other = solved.circuit;
        const double distance = std::abs(quick_log(circuit.source_crest_volts / other.source_crest_volts)) +
                                std::abs(quick_log(circuit.winding_ohms / other.winding_ohms)) +
                                std::abs(quick_log(circuit.farads / other.farads)) +
                                (circuit.load == other.load ? 0 : 100) +
                                (circuit.load == Load::regulator && other.load == Load::regulator
                                     ? std::abs(quick_log(circuit.load_amperes / other.load_amperes))
                                     : 0);
        if (distance < nearest_distance) {
            nearest = &solved;
            nearest_distance = distance;
        }
    }
    if (!nearest)
        return typed_volts_;
    const Circuit &other = nearest->circuit;
    const Slopes &slopes = nearest->crest_slopes;
    return nearest->crest_volts + slopes.source_crest_volts * (circuit.source_crest_volts - other.source_crest_volts) +
           slopes.winding_ohms * (circuit.winding_ohms - other.winding_ohms) +
           slopes.farads * (circuit.farads - other.farads);
}

} // namespace supply
