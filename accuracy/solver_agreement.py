# SPDX-License-Identifier: MIT
""""Cosa comprare" held against ngspice, off the study's grid.

For each case, parts_figures (the core's own circuit solver) gives the
panel's figures and the transformer, capacitors and winding it found; this
script builds the same circuits as ngspice netlists (simulate.Supply) at the
ends the panel rates for, and compares:
  ripple within 2 % of the simulated ripple (the regulator's capacitance),
  load voltages and the crest within 0.5 %,
  RMS currents, diode peaks and the switch-on surge within 3 %.
The steady states are simulated with the study's diode models whole, the
switch-on without their stored charge (see without_stored_charge).
A panel figure that must cover several circuits is held against the largest
of them.

usage: /usr/bin/python3 accuracy/solver_agreement.py BUILD_DIR [--write]
Exits 1 on a figure out of tolerance; --write stores the largest deviation
of each figure in accuracy/agreement.csv, from which document.py writes the
agreement table of docs/accuracy.md.
"""

import concurrent.futures
import csv
import os
import re
import subprocess
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import simulate  # noqa: E402

AGREEMENT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "agreement.csv")
CASES = ((9, 0.3, 7, 50), (24, 2.5, 15, 60), (150, 0.05, 3, 50), (6.5, 4, 25, 60), (36, 0.7, 4, 50))
TOLERANCES = {"ripple": 0.02, "volts": 0.005, "amperes": 0.03}


def panel(tool, case):
    out = subprocess.run([tool], input="%s %s %s %s\n" % case, capture_output=True, text=True, check=True).stdout
    return {name: float(value) for name, value in (pair.split("=") for pair in out.split())}


def simulated(case, p):
    """The circuits the panel rates for, each simulated to steady state."""
    volts, amperes, ripple, hertz = case
    mains = p["mains_tolerance"]
    tolerance = p["capacitor_tolerance"]
    ends = {"nominal": (p["regulation"], p["winding_ohms"]), "stiff": (p["regulation_stiff"], p["stiff_winding_ohms"]),
            "soft": (p["regulation_soft"], p["soft_winding_ohms"])}

    def supply(end, mains_factor, load):
        regulation, ohms = ends[end]
        secondary = p["transformer_volts"] * (1 + regulation) * mains_factor
        return simulate.Supply(hertz, secondary, ohms, load, volts, amperes)

    capacitors = {"resistor": p["capacitor_e12_farads"], "regulator": p["regulator_e12_farads"]}
    runs = {}
    for load, farads in capacitors.items():
        runs["nominal", load] = lambda s=supply("nominal", 1, load), c=farads: s.steady(c)
        runs["peak", load] = lambda s=supply("stiff", 1 + mains, load), c=farads: s.steady(c * (1 + tolerance))
        runs["low", load] = lambda s=supply("soft", 1 - mains, load), c=farads: s.steady(c * (1 - tolerance))
    regulator_farads = p["regulator_nominal_farads"] * (1 - tolerance)
    for end in ("soft", "stiff"):
        runs["ripple", end] = lambda s=supply(end, 1 - mains, "regulator"): s.steady(regulator_farads)
    runs["surge"] = lambda s=without_stored_charge(supply("stiff", 1 + mains, "resistor")): s.surge(
        capacitors["resistor"] * (1 + tolerance))
    with concurrent.futures.ThreadPoolExecutor(os.cpu_count()) as pool:
        return dict(zip(runs, pool.map(lambda run: run(), runs.values())))


def without_stored_charge(supply):
    """The diodes as the solver models them for the switch-on: without the
    charge their conduction stores (TT). At a switch-on from zero in one
    step, that charge adds a spike of a microsecond or two to the first
    step's current, as high as the simulator's first step is short: nothing
    a diode's surge rating, given over a half period of the mains, measures."""
    supply.diode = re.sub(r"TT=\S+", "TT=0", supply.diode)
    return supply


def comparisons(case, p, s):
    """(figure, panel, simulated, kind) for every figure of the panel."""
    peak = [s["peak", load] for load in ("resistor", "regulator")]
    return [
        ("crest reached", case[0], s["nominal", "resistor"]["vmax"], "volts"),
        ("mean volts, resistor", p["resistor_mean_volts"], s["nominal", "resistor"]["vmean"], "volts"),
        ("mean volts, regulator", p["regulator_mean_volts"], s["nominal", "regulator"]["vmean"], "volts"),
        ("lowest volts, resistor", p["resistor_min_volts"], s["low", "resistor"]["vmin"], "volts"),
        ("lowest volts, regulator", p["regulator_min_volts"], s["low", "regulator"]["vmin"], "volts"),
        ("regulator ripple %", case[2], max(s["ripple", end]["ripple"] for end in ("soft", "stiff")), "ripple"),
        ("capacitor RMS A", p["capacitor_ripple_amperes"], max(x["icap"] for x in peak), "amperes"),
        ("secondary RMS A", p["transformer_amperes"], max(x["isec"] for x in peak), "amperes"),
        ("diode mean A", p["diode_mean_amperes"], max(x["idiode_mean"] for x in peak), "amperes"),
        ("diode peak A", p["diode_peak_amperes"], max(x["idiode"] for x in peak), "amperes"),
        ("switch-on surge A", p["diode_surge_amperes"], s["surge"], "amperes"),
    ]


def main():
    if len(sys.argv) not in (2, 3) or sys.argv[2:] not in ([], ["--write"]):
        sys.exit(__doc__)
    tool = os.path.join(sys.argv[1], "accuracy", "parts_figures")
    worst = {}
    failed = False
    for case in CASES:
        p = panel(tool, case)
        for figure, shown, simulated_value, kind in comparisons(case, p, simulated(case, p)):
            deviation = shown / simulated_value - 1
            worst[figure] = max(worst.get(figure, (0, kind))[0], abs(deviation)), kind
            if abs(deviation) > TOLERANCES[kind]:
                failed = True
                print(f"{case} {figure}: panel {shown:.5g}, ngspice {simulated_value:.5g} ({100 * deviation:+.2f} %)")
    if "--write" in sys.argv:
        with open(AGREEMENT, "w", newline="") as out:
            writer = csv.writer(out, lineterminator="\n")
            writer.writerow(["figure", "largest_deviation_percent", "tolerance_percent"])
            for figure, (deviation, kind) in worst.items():
                writer.writerow([figure, f"{100 * deviation:.2f}", f"{100 * TOLERANCES[kind]:g}"])
    sys.exit(1 if failed else 0)


if __name__ == "__main__":
    main()
