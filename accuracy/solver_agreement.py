# SPDX-License-Identifier: MIT
""""Cosa comprare" held against ngspice, off the study's grid.

For each case, parts_figures (the core's own circuit solver) gives the
panel's figures, the transformers it solved behind and the capacitors it
found; this script builds the same circuits as ngspice netlists
(simulate.Supply) and compares, within the agreement the core states
(supply::solver_agreement, which parts_figures prints):
  the regulator's ripple at the capacitance found, within 2 %;
  the crest reached, the mean and the lowest load voltages, within 0.5 %;
  RMS currents, diode peaks and the switch-on's first pulse (its peak and
  its I2t, behind the soft start where one is fitted), within 3 %;
  with the user's regulator, the mean input at which it burns the most
  (behind the transformer and at the load current the panel found), within
  0.5 %, and the bottom of the ripple it is given, as the lowest load
  voltage above.
A rating to buy is the figure solved, that agreement the worse: the figure
solved is compared, and the rating must cover what ngspice gives. The
lowest load voltages are held against the lowest of five transformers across
the band of the bought one's size, and the larger one. The steady states
are simulated with the study's diode models whole, the switch-on without
their stored charge (see without_stored_charge). A panel figure that must
cover several circuits is held against the largest of them.

usage: /usr/bin/python3 accuracy/solver_agreement.py BUILD_DIR [--write]
Exits 1 on a figure out of its agreement or a rating short of ngspice;
--write stores the largest deviation of each figure in
accuracy/agreement.csv, from which document.py writes the agreement table of
docs/accuracy.md.
"""

import concurrent.futures
import csv
import os
import re
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import simulate  # noqa: E402

AGREEMENT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "agreement.csv")
# The last, 110 V 3 A, behind a transformer of about 500 VA.
CASES = ((9, 0.3, 7, 50), (24, 2.5, 15, 60), (150, 0.05, 3, 50), (6.5, 4, 25, 60), (36, 0.7, 4, 50), (110, 3, 10, 50))
# Behind the user's own transformer (its Veff at full load, its VA and, where
# known, its Veff without load), of several sizes: too small, just enough,
# larger, with and without the voltage without load.
OWN_CASES = ((12, 1, 10, 50, 12, 30), (12, 1, 10, 50, 12, 30, 14.1), (9, 0.3, 7, 50, 9, 5),
             (24, 2.5, 15, 60, 24, 100, 26), (36, 0.7, 4, 50, 30, 50), (110, 3, 10, 50, 90, 500, 93))
# With the user's regulator (its place in the catalogue and its output):
# a 7805 and a 7812 at 1 A, an LM317 at 1.5 A, an LM1085 at 3 A, at 50 and
# 60 Hz, behind the transformers found and the user's own; the last an
# LM2940 behind a small soft one, where it burns the most below full load.
REGULATOR_CASES = ((12, 1, 10, 50, "regulator", 0, 5), (18, 1, 10, 60, "regulator", 0, 12),
                   (12, 1.5, 10, 50, "regulator", 2, 5), (9, 3, 10, 60, "regulator", 5, 5),
                   (12, 1, 10, 60, 12, 30, "regulator", 0, 5), (9, 3, 10, 50, 9, 60, 11, "regulator", 5, 5),
                   (13.2, 0.3, 10, 60, 12, 3, 18, "regulator", 4, 5))
BAND_POINTS = 5


def own_fields(case):
    """The user's own transformer's figures in a case, if any."""
    return case[4:case.index("regulator")] if "regulator" in case else case[4:]


def panel(tool, case):
    out = subprocess.run([tool], input=" ".join(map(str, case)) + "\n", capture_output=True, text=True,
                         check=True).stdout
    return {name: float(value) for name, value in (pair.split("=") for pair in out.split())}


def simulated(case, p):
    """The circuits the panel rates for, each simulated to steady state."""
    volts, amperes, ripple, hertz = case[:4]
    mains = p["mains_tolerance"]
    tolerance = p["capacitor_tolerance"]
    rated_volts = p["bought_volts"]
    bought = (p["bought_regulation"], p["bought_amperes"])
    softest = (p["softest_regulation"], p["bought_amperes"])
    larger = (p["larger_regulation"], p["larger_amperes"])
    lowest = p["lowest_regulation"]
    band = [(lowest + (softest[0] - lowest) * k / (BAND_POINTS - 1), p["bought_amperes"]) for k in range(BAND_POINTS)]

    def supply(transformer, mains_factor, load):
        regulation, rated_amperes = transformer
        secondary = rated_volts * (1 + regulation) * mains_factor
        return simulate.Supply(hertz, secondary, regulation * rated_volts / rated_amperes, load, volts, amperes)

    capacitors = {"resistor": p["capacitor_e12_farads"], "regulator": p["regulator_e12_farads"]}
    runs = {}
    for load, farads in capacitors.items():
        runs["nominal", load] = lambda s=supply(bought, 1, load), c=farads: s.steady(c)
        runs["peak", load] = lambda s=supply(larger, 1 + mains, load), c=farads: s.steady(c * (1 + tolerance))
        for k, transformer in enumerate(band + [larger]):
            runs["low", k, load] = lambda s=supply(transformer, 1 - mains, load), c=farads: s.steady(c * (1 - tolerance))
    if "regulator" in case:
        # Where the user's regulator burns the most: at the highest mains,
        # with the capacitor 20 % over, at the load current found.
        heat = supply(softest if p["regulator_watts_behind_softest"] else larger, 1 + mains, "regulator")
        heat.amperes = p["regulator_watts_amperes"]
        runs["heat"] = lambda s=heat, c=capacitors["regulator"]: s.steady(c * (1 + tolerance))
    else:
        for end, transformer in (("softest", softest), ("larger", larger)):
            runs["ripple", end] = lambda s=supply(transformer, 1 - mains, "regulator"): s.steady(p["regulator_farads"])
    runs["surge"] = lambda s=switching_on(supply(larger, 1 + mains, "resistor"), p["surge_added_ohms"]): first_pulse(
        s, capacitors["resistor"] * (1 + tolerance))
    with concurrent.futures.ThreadPoolExecutor(os.cpu_count()) as pool:
        return dict(zip(runs, pool.map(lambda run: run(), runs.values())))


def switching_on(supply, soft_start_ohms):
    """The supply switched on: the diodes without their stored charge, and
    the soft start, where one is fitted, in series with the winding as the
    secondary sees it."""
    supply.winding_ohms += soft_start_ohms
    return without_stored_charge(supply)


def first_pulse(supply, farads):
    """The first pulse into the empty capacitor, switched on at the crest:
    its peak, and its I2t, which ends before the source's first zero, a
    quarter period on; the next pulse comes from the other pair of diodes."""
    quarter = 0.25 / supply.hertz
    extra = f".meas tran i2t INTEG par('i(Vsense_diode)*i(Vsense_diode)') FROM=0 TO={quarter}\n"
    for steps in (supply.steps, supply.steps * 3 // 2, supply.steps * 2):
        netlist = supply.netlist(steps, farads, 0, 90, 2, 0, 0).replace(".end\n", extra + ".end\n")
        with tempfile.NamedTemporaryFile("w", suffix=".cir") as circuit:
            circuit.write(netlist)
            circuit.flush()
            out = subprocess.run(["ngspice", "-b", circuit.name], capture_output=True, text=True).stdout
        values = dict(re.findall(r"^(\w+)\s*=\s*(\S+)", out, re.MULTILINE))
        if "idiode" in values and "i2t" in values:
            return {"peak": float(values["idiode"]), "i2t": float(values["i2t"])}
    raise RuntimeError(f"ngspice gave up on\n{netlist}")


def without_stored_charge(supply):
    """The diodes as the solver models them for the switch-on: without the
    charge their conduction stores (TT). At a switch-on from zero in one
    step, that charge adds a spike of a microsecond or two to the first
    step's current, as high as the simulator's first step is short: nothing
    a diode's surge rating, given over a half period of the mains, measures."""
    supply.diode = re.sub(r"TT=\S+", "TT=0", supply.diode)
    return supply


def comparisons(case, p, s):
    """(figure, solved, simulated, kind, rating) for every figure of the panel:
    a rating to buy at least (1), a voltage the load gets at least (-1), or
    neither (0)."""
    peak = [s["peak", load] for load in ("resistor", "regulator")]
    amperes = 1 + p["agreement_amperes"]
    lowest = 1 - p["agreement_volts"]

    def lowest_behind(load):
        return min(s["low", k, load]["vmin"] for k in range(BAND_POINTS + 1))

    behind = ", soft start" if p["soft_start_ohms"] > 0 else ""
    # Behind the user's own transformer the crest is what it gives, not what was typed.
    crest = [] if own_fields(case) else [("crest reached", case[0], s["nominal", "resistor"]["vmax"], "volts", 0)]
    if "regulator" in case:
        # Its capacitor is sized for its headroom, not for the ripple; where
        # the bottom falls short, it burns nothing the panel gives.
        regulating = [] if p["regulator_watts"] == 0 else [
            ("regulator's mean input at its most heat", p["regulator_watts_input_volts"] / (1 + p["agreement_volts"]),
             s["heat"]["vmean"], "volts", 1)]
    else:
        regulating = [("regulator ripple %", case[2], max(s["ripple", end]["ripple"] for end in ("softest", "larger")),
                       "ripple", 0)]
    return crest + regulating + [
        ("mean volts, resistor", p["resistor_mean_volts"], s["nominal", "resistor"]["vmean"], "volts", 0),
        ("mean volts, regulator", p["regulator_mean_volts"], s["nominal", "regulator"]["vmean"], "volts", 0),
        ("lowest volts, resistor", p["resistor_min_volts"] / lowest, lowest_behind("resistor"), "volts", -1),
        ("lowest volts, regulator", p["regulator_min_volts"] / lowest, lowest_behind("regulator"), "volts", -1),
        ("capacitor RMS A", p["capacitor_ripple_amperes"] / amperes, max(x["icap"] for x in peak), "amperes", 1),
        ("secondary RMS A", p["transformer_amperes"] / amperes, max(x["isec"] for x in peak), "amperes", 1),
        ("diode mean A", p["diode_mean_amperes"] / amperes, max(x["idiode_mean"] for x in peak), "amperes", 1),
        ("diode peak A", p["diode_peak_amperes"] / amperes, max(x["idiode"] for x in peak), "amperes", 1),
        ("switch-on surge A" + behind, p["diode_surge_amperes"] / amperes, s["surge"]["peak"], "amperes", 1),
        ("switch-on I2t A2s" + behind, p["diode_surge_i2t"] / amperes ** 2, s["surge"]["i2t"], "i2t", 1),
    ]


def main():
    if len(sys.argv) not in (2, 3) or sys.argv[2:] not in ([], ["--write"]):
        sys.exit(__doc__)
    tool = os.path.join(sys.argv[1], "accuracy", "parts_figures")
    worst = {}
    tolerances = {}
    failed = False
    for case in CASES + OWN_CASES + REGULATOR_CASES:
        p = panel(tool, case)
        tolerances = {kind: p["agreement_" + kind] for kind in ("ripple", "volts", "amperes")}
        # An I2t is a current squared: the currents' agreement, squared.
        tolerances["i2t"] = (1 + p["agreement_amperes"]) ** 2 - 1
        for figure, solved, simulated_value, kind, rating in comparisons(case, p, simulated(case, p)):
            deviation = solved / simulated_value - 1
            worst[figure] = max(worst.get(figure, (0, kind))[0], abs(deviation)), kind
            if abs(deviation) > tolerances[kind]:
                failed = True
                print(f"{case} {figure}: panel {solved:.5g}, ngspice {simulated_value:.5g} ({100 * deviation:+.2f} %)")
            margin = 1 + tolerances[kind] if rating > 0 else 1 - p["agreement_volts"]
            if rating and rating * (solved * margin - simulated_value) < 0:
                failed = True
                print(f"{case} {figure}: the rating {solved * margin:.5g} does not cover ngspice's "
                      f"{simulated_value:.5g}")
    if "--write" in sys.argv:
        with open(AGREEMENT, "w", newline="") as out:
            writer = csv.writer(out, lineterminator="\n")
            writer.writerow(["figure", "largest_deviation_percent", "tolerance_percent"])
            for figure, (deviation, kind) in worst.items():
                writer.writerow([figure, f"{100 * deviation:.2f}", f"{100 * tolerances[kind]:g}"])
    sys.exit(1 if failed else 0)


if __name__ == "__main__":
    main()
