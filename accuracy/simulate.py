# SPDX-License-Identifier: MIT
"""The program's sizing checked by circuit simulation (ngspice).

For every case of the grid it asks the program's own core (the filter_results
tool, built from calc/) for the capacitance and the secondary RMS voltage,
then simulates the bridge rectifier those results describe: a sine source of
that RMS voltage, ideal or with a transformer's winding resistance, four
silicon rectifier diodes rated for the current, the capacitor, and one of two
loads: the resistor R = V / I, or a load that draws the typed current I
whatever its voltage (a linear regulator's input). Each run goes to steady
state; its last two mains periods give the figures of the table. It also
simulates the linear formula's capacitance C = I / (2 f dV), the program's
capacitance at its -20 % tolerance, the switch-on surge from an empty
capacitor, and finds by bisection the capacitance that gives exactly the
asked ripple. For the regulator load it finds what ripple to type instead so
that the program's capacitance holds the ripple needed, and simulates that.
The transformer's regulation goes by its size, as "Cosa comprare" assumes
it; every rating must also hold behind a stiffer one, of twice the size,
and a softer one: both are simulated with the program's capacitance too. Last,
one factor to type for every case is simulated on every regulator row.

usage: /usr/bin/python3 accuracy/simulate.py BUILD_DIR
Writes accuracy/results.csv, accuracy/convergence.csv and accuracy/bands.csv
(the core's bands of regulation at a few sizes, for the guide); document.py then
writes the plot docs/accuracy.png, docs/accuracy.md and the README's summary
from them. Each case's rows are kept in BUILD_DIR/accuracy/simulated while
this script stays the same, so that a run stopped half way goes on.
"""

import concurrent.futures
import csv
import hashlib
import json
import math
import os
import re
import subprocess
import sys
import tempfile
import time

VOLTS = (5, 12, 48, 300)
AMPERES = (0.1, 1, 5)
RIPPLES = (1, 5, 10, 20, 40)
HERTZ = (50, 60)
LOADS = ("resistor", "regulator")

# Silicon rectifier diodes, each for the currents it is rated for. Up to an
# ampere of load: the common 1 A, 1000 V rectifier (1N4007) as its makers'
# SPICE model gives it. Above: a 6 A, 1000 V rectifier (the 6A10 class, also
# the diodes of a 6 A bridge), fitted to a typical datasheet forward curve:
# 0.67 V at 0.1 A, 0.90 V at 6 A, 1.17 V at 30 A.
DIODES = (
    (1, "1 A rectifier (1N4007)", "D(IS=7.02767n RS=0.0341512 N=1.80803 CJO=1e-11 M=0.5 TT=1e-07 BV=1000 IBV=5e-08)"),
    (6, "6 A rectifier (6A10 class)", "D(IS=60n RS=0.008 N=1.8 CJO=1e-10 M=0.5 TT=2e-06 BV=1000 IBV=1e-05)"),
)
# A transformer's secondary RMS current under a capacitor-input filter is
# about 1.8 times the DC load current; its regulation, (no-load - full-load) /
# full-load voltage, goes by its size, the volt-amperes it then carries, as
# "Cosa comprare" assumes it (the regulation_bands tool gives the core's
# bands; docs/accuracy.md cites the figures behind them). What a part must
# be rated for must also hold behind a stiffer transformer, which draws
# higher peaks: the stiffest of twice the size, rated for twice the current,
# as a buyer who takes a larger one than asked may; and behind the softest of
# the size, which leaves the load less voltage and rises higher without
# load. Both are simulated with the program's capacitance too.
SECONDARY_CURRENT_PER_LOAD_AMPERE = 1.8
# The mains may run this much above its nominal voltage.
MAINS_TOLERANCE = 0.10
# Electrolytic capacitors are commonly sold at -20 % / +20 %.
CAPACITOR_TOLERANCE = 0.20
# The ideal source keeps a milliohm, without which the simulator cannot
# settle the diodes' switching on a floating secondary.
IDEAL_SOURCE_OHMS = 1e-3
# A capacitor's own leakage, the only load when the supply runs unloaded.
NO_LOAD_OHMS = 10e6

# Gear integration with at least this many steps a mains period (the largest
# step the simulator may take is the period over it): halving the step moves
# no figure of the table by more than a small fraction, as convergence.csv
# shows for the hardest rows. (The trapezoidal rule rings on
# the diodes' short current pulses from a stiff source.)
STEPS_PER_PERIOD = 2000
# A run is at steady state when the load's mean voltage over the measured
# periods is that of the periods before within this fraction; otherwise it
# is run again for twice as long. Through the winding resistance a large
# capacitor charges slowly: some cases take hundreds of periods.
FIRST_RUN_PERIODS = 20
STEADY = 1e-4
MEASURED_PERIODS = 2
BISECTION_TOLERANCE = 0.005  # relative, on the capacitance
# What to type instead of the ripple needed, for the regulator load: the
# needed ripple times one of these factors.
TYPED_RIPPLE_FACTORS = tuple(round(0.05 * n, 2) for n in range(20, 1, -1))

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
RESULTS = os.path.join(ROOT, "accuracy", "results.csv")
CONVERGENCE = os.path.join(ROOT, "accuracy", "convergence.csv")
BANDS = os.path.join(ROOT, "accuracy", "bands.csv")
# The sizes the guide gives the bands at, in volt-amperes.
GUIDE_SIZES = (1, 3, 6.5, 10, 30, 50, 100, 300, 500, 1000)


def diode_for(amperes):
    return next((name, model) for rating, name, model in DIODES if amperes <= rating)


def program_sizing(tool, cases):
    """Capacitance (F), secondary voltage (V RMS) and load (ohms) per case."""
    lines = "".join(f"{v} {i} {p} {f}\n" for v, i, p, f in cases)
    out = subprocess.run([tool], input=lines, capture_output=True, text=True, check=True).stdout
    return [tuple(float(x) for x in line.split()) for line in out.splitlines()]


def transformer_va(secondary_volts, load_amperes):
    return secondary_volts * SECONDARY_CURRENT_PER_LOAD_AMPERE * load_amperes


def regulation_bands(tool, volt_amperes):
    """The core's band for each size: assumed, lowest, highest, larger."""
    lines = "".join(f"{va!r}\n" for va in volt_amperes)
    out = subprocess.run([tool], input=lines, capture_output=True, text=True, check=True).stdout
    return dict(zip(volt_amperes, (tuple(float(x) for x in line.split()) for line in out.splitlines())))


def transformers_for(band):
    """Each transformer simulated, as its regulation and its rated current in
    multiples of the assumed one's."""
    assumed, lowest, highest, larger = band
    return {"transformer": (assumed, 1), "stiff transformer": (larger, 2), "soft transformer": (highest, 1)}


def winding_resistance(secondary_volts, load_amperes, regulation, rating=1):
    return regulation * secondary_volts / (SECONDARY_CURRENT_PER_LOAD_AMPERE * load_amperes * rating)


class Supply:
    """One circuit of the grid: source, diodes, load; the capacitor varies."""

    def __init__(self, hertz, secondary_volts, winding_ohms, load, volts, amperes, steps=STEPS_PER_PERIOD):
        self.hertz = hertz
        self.secondary_volts = secondary_volts
        self.winding_ohms = winding_ohms
        self.load = load
        self.volts = volts
        self.amperes = amperes
        self.steps = steps
        self.diode = diode_for(amperes)[1]

    def load_element(self):
        if self.load == "resistor":
            return f"Rload l 0 {self.volts / self.amperes}"
        if self.load == "regulator":
            return f"Iload l 0 DC {self.amperes}"
        return f"Rload l 0 {NO_LOAD_OHMS}"

    def netlist(self, steps, farads, initial_volts, phase_degrees, periods, measured_from, before_from):
        period = 1 / self.hertz
        step = period / steps
        crest = self.secondary_volts * math.sqrt(2)
        return f"""bridge rectifier with reservoir capacitor
Vsec a b SIN(0 {crest} {self.hertz} 0 0 {phase_degrees})
Rwinding a a1 {max(self.winding_ohms, IDEAL_SOURCE_OHMS)}
Vsense_secondary a1 a2 0
Vsense_diode a2 d1 0
D1 d1 out rectifier
D2 b out rectifier
D3 0 a2 rectifier
D4 0 b rectifier
Vsense_capacitor out c 0
C1 c 0 {farads} IC={initial_volts}
Vsense_load out l 0
{self.load_element()}
.model rectifier {self.diode}
.options method=gear
.tran {step} {periods * period + 2 * step} 0 {step} UIC
.meas tran vmax MAX v(out) FROM={measured_from} TO={periods * period}
.meas tran vmin MIN v(out) FROM={measured_from} TO={periods * period}
.meas tran vmean AVG v(out) FROM={measured_from} TO={periods * period}
.meas tran vmean_before AVG v(out) FROM={before_from} TO={measured_from}
.meas tran idiode MAX i(Vsense_diode) FROM={measured_from} TO={periods * period}
.meas tran idiode_mean AVG i(Vsense_diode) FROM={measured_from} TO={periods * period}
.meas tran icap RMS i(Vsense_capacitor) FROM={measured_from} TO={periods * period}
.meas tran isec RMS i(Vsense_secondary) FROM={measured_from} TO={periods * period}
.meas tran iload AVG i(Vsense_load) FROM={measured_from} TO={periods * period}
.end
"""

    def steady(self, farads):
        """The figures of the last periods, once they no longer drift."""
        period = 1 / self.hertz
        crest = self.secondary_volts * math.sqrt(2)
        # The capacitor starts near its working voltage (the crest less two
        # diodes' drop and the winding's), so that the run settles sooner.
        initial = max(crest - 1.6 - SECONDARY_CURRENT_PER_LOAD_AMPERE * self.amperes * self.winding_ohms, 0)
        periods = FIRST_RUN_PERIODS
        while True:
            v = self.run(farads, initial, 0, periods, (periods - MEASURED_PERIODS) * period,
                         (periods - 2 * MEASURED_PERIODS) * period)
            if abs(v["vmean"] - v["vmean_before"]) <= STEADY * abs(v["vmean"]):
                break
            periods *= 2
        v["ripple"] = 100 * (v["vmax"] - v["vmin"]) / v["vmax"]
        return v

    def surge(self, farads):
        """The largest diode current after switching on at the crest into an
        empty capacitor."""
        return self.run(farads, 0, 90, 2, 0, 0)["idiode"]

    def ripple(self, farads):
        return self.steady(farads)["ripple"]

    def run(self, *netlist_arguments):
        """Now and then the simulator gives up on a diode's switching ("timestep
        too small"): a step half as large again, or twice, gets it through."""
        for steps in (self.steps, self.steps * 3 // 2, self.steps * 2):
            measured = run_ngspice(self.netlist(steps, *netlist_arguments))
            if measured:
                return measured
        raise RuntimeError(f"ngspice gave up on\n{self.netlist(self.steps, *netlist_arguments)}")


def run_ngspice(netlist):
    """The measurements of one run, or None where the simulator stopped short."""
    with tempfile.NamedTemporaryFile("w", suffix=".cir") as circuit:
        circuit.write(netlist)
        circuit.flush()
        out = subprocess.run(["ngspice", "-b", circuit.name], capture_output=True, text=True).stdout
    names = ("vmax", "vmin", "vmean", "vmean_before", "idiode", "idiode_mean", "icap", "isec", "iload")
    values = dict(re.findall(r"^(\w+)\s*=\s*(\S+)", out, re.MULTILINE))
    if not all(name in values for name in names):
        return None
    return {name: float(values[name]) for name in names}


def exact_capacitance(supply, ripple, guess):
    """The capacitance whose simulated ripple is the asked one: bisection on
    log C, in a bracket widened from the program's value until it holds."""
    low, high = guess / 1.5, guess * 1.5
    while supply.ripple(low) < ripple:
        low /= 1.5
    while supply.ripple(high) > ripple:
        high *= 1.5
    while high / low > 1 + BISECTION_TOLERANCE:
        middle = math.sqrt(low * high)
        if supply.ripple(middle) > ripple:
            low = middle
        else:
            high = middle
    return math.sqrt(low * high)


def typed_ripple(case, exact_farads, sizing_of):
    """For the regulator load: the ripple to type, as a factor of the needed
    one, so that the program's capacitance is at least the exact one with a
    bisection's tolerance to spare; and that capacitance."""
    volts, amperes, ripple, hertz = case
    for factor in TYPED_RIPPLE_FACTORS:
        farads = sizing_of((volts, amperes, round(ripple * factor, 4), hertz))[0]
        if farads >= exact_farads * (1 + BISECTION_TOLERANCE):
            return factor, farads
    raise RuntimeError(f"no typed ripple holds for {case}")


def cached(path, simulate):
    """The rows simulate() gives, kept at path in the build tree for as long
    as this script is the same: a run that stops half way goes on from where
    it stopped."""
    if os.path.exists(path):
        with open(path) as stored:
            return json.load(stored)
    rows = simulate()
    with open(path + ".new", "w") as out:
        json.dump(rows, out)
    os.replace(path + ".new", path)
    return rows


def cached_case(cache, case, sizing, sizing_of):
    path = os.path.join(cache, "_".join(str(x) for x in case) + ".json")
    return cached(path, lambda: run_case(case, sizing, sizing_of))


def run_case(case, sizing, sizing_of):
    volts, amperes, ripple, hertz = case
    farads, secondary_volts, _, band = sizing
    linear_farads = amperes / (2 * hertz * ripple / 100 * volts)
    unloaded = Supply(hertz, secondary_volts, 0, "none", volts, amperes)
    no_load_volts = unloaded.steady(farads)["vmax"]
    rows = []
    sources = {"ideal": (0.0, 1), **transformers_for(band)}
    for source, (regulation, rating) in sources.items():
        winding_ohms = winding_resistance(secondary_volts, amperes, regulation, rating)
        for load in LOADS:
            supply = Supply(hertz, secondary_volts, winding_ohms, load, volts, amperes)
            program = supply.steady(farads)
            load_amperes = program["iload"]
            row = {
                "volts": volts, "amperes": amperes, "ripple_percent": ripple, "hertz": hertz,
                "source": source,
                "load": load,
                "diode": diode_for(amperes)[0],
                "regulation": f"{regulation:.6g}",
                "rated_amperes": "" if source == "ideal" else
                    f"{SECONDARY_CURRENT_PER_LOAD_AMPERE * amperes * rating:.6g}",
                "winding_ohms": f"{winding_ohms:.6g}",
                "program_uF": f"{farads * 1e6:.9g}",
                "program_secondary_volts": f"{secondary_volts:.9g}",
                "linear_uF": "",
                "exact_uF": "",
                "program_ripple_percent": f"{program['ripple']:.4f}",
                "linear_ripple_percent": "",
                "tolerance_ripple_percent": "",
                "mean_volts": f"{program['vmean']:.4f}",
                "min_volts": f"{program['vmin']:.4f}",
                "load_amperes": f"{load_amperes:.5g}",
                "capacitor_rms_amperes": f"{program['icap']:.5g}",
                "secondary_rms_amperes": f"{program['isec']:.5g}",
                "transformer_va": f"{secondary_volts * program['isec']:.5g}",
                "diode_mean_amperes": f"{program['idiode_mean']:.5g}",
                "diode_peak_amperes": f"{program['idiode']:.5g}",
                # From a stiff source only the wiring and the capacitor's own
                # resistance, which are not modelled, would limit it.
                "surge_amperes": "" if winding_ohms == 0 else f"{supply.surge(farads):.5g}",
                "no_load_volts": f"{no_load_volts:.5g}",
                # The source's crest, which an unloaded capacitor approaches as
                # its leakage falls, at the transformer's no-load voltage (its
                # regulation above the rated one) and the mains' highest.
                "capacitor_rating_volts":
                    f"{secondary_volts * math.sqrt(2) * (1 + regulation) * (1 + MAINS_TOLERANCE):.4g}",
                "typed_ripple_factor": "",
                "typed_uF": "",
                "typed_ripple_percent": "",
            }
            # The comparisons are made from the ideal source and the
            # transformer the program's picture assumes.
            if source in ("ideal", "transformer"):
                linear = supply.steady(linear_farads)
                low_tolerance = supply.steady(farads * (1 - CAPACITOR_TOLERANCE))
                exact = exact_capacitance(supply, ripple, farads)
                row["linear_uF"] = f"{linear_farads * 1e6:.6g}"
                row["exact_uF"] = f"{exact * 1e6:.6g}"
                row["linear_ripple_percent"] = f"{linear['ripple']:.4f}"
                row["tolerance_ripple_percent"] = f"{low_tolerance['ripple']:.4f}"
                if load == "regulator":
                    factor, typed_farads = typed_ripple(case, exact, sizing_of)
                    row["typed_ripple_factor"] = f"{factor:.2f}"
                    row["typed_uF"] = f"{typed_farads * 1e6:.9g}"
                    row["typed_ripple_percent"] = f"{supply.ripple(typed_farads):.4f}"
            rows.append(row)
    return rows


def one_factor_case(cache, case, rows, factor, sizing_of):
    path = os.path.join(cache, f"one_factor_{factor:.2f}_" + "_".join(str(x) for x in case) + ".json")
    return cached(path, lambda: with_one_factor(case, rows, factor, sizing_of))


# What a regulator row's ripple at the one factor reads where not even a
# hundred times the capacitance keeps the capacitor above zero volts: the
# transformer cannot carry the regulator's current.
NONE_HOLDS = "none holds"


def one_factor_ripple(supply, farads):
    """The ripple as the table writes it; infinite where the capacitor drains
    to zero volts, unless no capacitance would hold."""
    figures = supply.steady(farads)
    if figures["vmin"] > 0:
        return f"{figures['ripple']:.4f}"
    return NONE_HOLDS if supply.steady(100 * farads)["vmin"] <= 0 else "inf"


def holds(row):
    """Whether the one factor holds the row's ripple, where any capacitance can."""
    ripple = row["one_factor_ripple_percent"]
    return ripple == NONE_HOLDS or float(ripple) <= row["ripple_percent"]


def with_one_factor(case, rows, factor, sizing_of):
    """What the document tells a user to type for a regulator's load is one
    factor for every case: the case's regulator rows, from every source,
    simulated again at that factor."""
    volts, amperes, ripple, hertz = case
    farads, secondary_volts, _, band = sizing_of((volts, amperes, round(ripple * factor, 4), hertz))
    sources = {"ideal": (0.0, 1), **transformers_for(band)}
    rows = [dict(row) for row in rows]
    for row in rows:
        row["one_factor"] = f"{factor:.2f}"
        row["one_factor_ripple_percent"] = ""
        if row["load"] == "regulator":
            winding_ohms = winding_resistance(secondary_volts, amperes, *sources[row["source"]])
            supply = Supply(hertz, secondary_volts, winding_ohms, "regulator", volts, amperes)
            row["one_factor_ripple_percent"] = one_factor_ripple(supply, farads)
    return rows


# The rows where the time step matters most: the shortest current pulses
# (a stiff source, a small ripple, high voltage) and the largest currents.
CONVERGENCE_CASES = (
    ((300, 0.1, 40, 50), 0.0, "resistor"),
    ((300, 0.1, 1, 50), 0.0, "resistor"),
    ((5, 5, 1, 50), 0.0, "regulator"),
    ((5, 5, 40, 60), None, "regulator"),
    ((12, 1, 10, 50), None, "resistor"),
)
CONVERGENCE_FIGURES = ("ripple", "vmean", "vmin", "idiode", "icap", "isec")


def convergence_row(case, winding, load, sizing_of):
    """Each figure at the table's step and at half of it."""
    volts, amperes, ripple, hertz = case
    farads, secondary_volts, _, band = sizing_of(case)
    if winding is None:
        winding = winding_resistance(secondary_volts, amperes, *transformers_for(band)["transformer"])
    figures = [Supply(hertz, secondary_volts, winding, load, volts, amperes, steps).steady(farads)
               for steps in (STEPS_PER_PERIOD, 2 * STEPS_PER_PERIOD)]
    row = {"volts": volts, "amperes": amperes, "ripple_percent": ripple, "hertz": hertz,
           "source": "ideal" if winding == 0 else "transformer", "load": load}
    for name in CONVERGENCE_FIGURES:
        row[name] = f"{figures[0][name]:.5g}"
        row[name + "_half_step"] = f"{figures[1][name]:.5g}"
    return row


def convergence(pool, sizing_of):
    return list(pool.map(lambda chosen: convergence_row(*chosen, sizing_of), CONVERGENCE_CASES))


def write_csv(path, rows):
    with open(path, "w", newline="") as out:
        writer = csv.DictWriter(out, fieldnames=list(rows[0]), lineterminator="\n")
        writer.writeheader()
        writer.writerows(rows)


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    tool = os.path.join(sys.argv[1], "accuracy", "filter_results")
    started = time.monotonic()
    cases = [(v, i, p, f) for v in VOLTS for i in AMPERES for p in RIPPLES for f in HERTZ]
    # The ripples to type instead, for every case: the core's sizing of each,
    # and the band of regulation for its transformer's size.
    typed = [(v, i, round(p * factor, 4), f) for v, i, p, f in cases for factor in TYPED_RIPPLE_FACTORS]
    sized = dict(zip(cases + typed, program_sizing(tool, cases + typed)))
    sizes = {case: transformer_va(secondary, case[1]) for case, (_, secondary, _) in sized.items()}
    bands = regulation_bands(os.path.join(sys.argv[1], "accuracy", "regulation_bands"), sorted(set(sizes.values())))
    known = {case: (*sizing, bands[sizes[case]]) for case, sizing in sized.items()}
    sizing_of = known.__getitem__
    sizings = [known[case] for case in cases]
    with open(__file__, "rb") as script:
        version = hashlib.sha256(script.read()).hexdigest()[:16]
    cache = os.path.join(sys.argv[1], "accuracy", "simulated", version)
    os.makedirs(cache, exist_ok=True)
    with concurrent.futures.ThreadPoolExecutor(os.cpu_count()) as pool:
        by_case = list(pool.map(cached_case, [cache] * len(cases), cases, sizings, [sizing_of] * len(cases)))
        # The one factor to type: the smallest any row needed, or smaller
        # again until it holds behind the stiffer and the softer transformer.
        needed = min(float(row["typed_ripple_factor"]) for rows in by_case for row in rows if row["typed_ripple_factor"])
        for factor in (f for f in TYPED_RIPPLE_FACTORS if f <= needed):
            rows = [row for rows in pool.map(one_factor_case, [cache] * len(cases), cases, by_case,
                                             [factor] * len(cases), [sizing_of] * len(cases))
                    for row in rows]
            if all(holds(row) for row in rows if row["load"] == "regulator"):
                break
        write_csv(RESULTS, rows)
        write_csv(CONVERGENCE, convergence(pool, sizing_of))
    guide_bands = regulation_bands(os.path.join(sys.argv[1], "accuracy", "regulation_bands"), GUIDE_SIZES)
    write_csv(BANDS, [{"va": f"{va:g}", **{name: f"{value:.6g}" for name, value in
                                         zip(("assumed", "lowest", "highest", "larger"), guide_bands[va])}}
                      for va in GUIDE_SIZES])
    print(f"{len(rows)} simulated rows in {time.monotonic() - started:.0f} s")


if __name__ == "__main__":
    main()
