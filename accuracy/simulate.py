# SPDX-License-Identifier: MIT
"""The program's sizing checked by circuit simulation (ngspice).

For every case of the grid it asks the program's own core (the filter_results
tool, built from calc/) for the capacitance and the secondary RMS voltage,
then simulates the bridge rectifier those results describe: a sine source of
that RMS voltage, with and without the transformer's winding resistance, four
silicon rectifier diodes, the capacitor and the load R = V / I. Each run goes
to steady state; the last two mains periods give the ripple as a percentage
of the crest, the load's mean voltage, the peak diode current and the
capacitor's RMS ripple current. For comparison it also simulates the
capacitance of the linear formula C = I / (2 f dV), and finds by bisection
the capacitance that gives exactly the asked ripple.

usage: /usr/bin/python3 accuracy/simulate.py BUILD_DIR
Writes accuracy/results.csv and docs/accuracy.png, and prints the envelope.
"""

import concurrent.futures
import csv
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

# A common silicon rectifier diode (1 A, 1000 V class), as its makers'
# SPICE models give it.
DIODE = "D(IS=7.02767n RS=0.0341512 N=1.80803 CJO=1e-11 M=0.5 TT=1e-07 BV=1000 IBV=5e-08)"
# A transformer rated for the load loses about a tenth of its secondary
# voltage across its windings at full load; its secondary RMS current under a
# capacitor-input filter is about 1.8 times the DC load current.
REGULATION = 0.10
SECONDARY_CURRENT_PER_LOAD_AMPERE = 1.8
# The ideal source keeps a milliohm, without which the simulator cannot
# settle the diodes' switching on a floating secondary.
IDEAL_SOURCE_OHMS = 1e-3

# A run is at steady state when the load's mean voltage over the measured
# periods is that of the periods before within this fraction; otherwise it
# is run again for twice as long. Through the winding resistance a large
# capacitor charges slowly: some cases take hundreds of periods.
FIRST_RUN_PERIODS = 20
STEADY = 1e-4
MEASURED_PERIODS = 2
STEPS_PER_PERIOD = 1000
BISECTION_TOLERANCE = 0.005  # relative, on the capacitance

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
RESULTS = os.path.join(ROOT, "accuracy", "results.csv")
PLOT = os.path.join(ROOT, "docs", "accuracy.png")


def program_sizing(tool, cases):
    """Capacitance (F), secondary voltage (V RMS) and load (ohms) per case."""
    lines = "".join(f"{v} {i} {p} {f}\n" for v, i, p, f in cases)
    out = subprocess.run([tool], input=lines, capture_output=True, text=True, check=True).stdout
    return [tuple(float(x) for x in line.split()) for line in out.splitlines()]


def winding_resistance(secondary_volts, load_amperes):
    return REGULATION * secondary_volts / (SECONDARY_CURRENT_PER_LOAD_AMPERE * load_amperes)


def simulate(hertz, secondary_volts, load_ohms, farads, winding_ohms):
    """Ripple (% of crest), mean load voltage, peak diode current, capacitor RMS current."""
    periods = FIRST_RUN_PERIODS
    while True:
        v = run_ngspice(hertz, secondary_volts, load_ohms, farads, winding_ohms, periods)
        if abs(v["vmean"] - v["vmean_before"]) <= STEADY * v["vmean"]:
            break
        periods *= 2
    return {"ripple": 100 * (v["vmax"] - v["vmin"]) / v["vmax"], "mean": v["vmean"],
            "diode_peak": v["idiode"], "capacitor_rms": v["icap"]}


def run_ngspice(hertz, secondary_volts, load_ohms, farads, winding_ohms, periods):
    period = 1 / hertz
    crest = secondary_volts * math.sqrt(2)
    before = (periods - 2 * MEASURED_PERIODS) * period
    start = (periods - MEASURED_PERIODS) * period
    stop = periods * period
    # The capacitor starts near its working voltage (the crest less two
    # diodes' drop and the winding's), so that the run settles sooner.
    initial = max(crest - 1.6 - SECONDARY_CURRENT_PER_LOAD_AMPERE * crest / load_ohms * winding_ohms, 0)
    netlist = f"""bridge rectifier with reservoir capacitor
Vsec a b SIN(0 {crest} {hertz})
Rwinding a a1 {max(winding_ohms, IDEAL_SOURCE_OHMS)}
Vsense_diode a1 d1 0
D1 d1 out rectifier
D2 b out rectifier
D3 0 a1 rectifier
D4 0 b rectifier
Vsense_capacitor out c 0
C1 c 0 {farads} IC={initial}
Rload out 0 {load_ohms}
.model rectifier {DIODE}
.tran {period / STEPS_PER_PERIOD} {stop + 2 * period / STEPS_PER_PERIOD} 0 {period / STEPS_PER_PERIOD} UIC
.meas tran vmax MAX v(out) FROM={start} TO={stop}
.meas tran vmin MIN v(out) FROM={start} TO={stop}
.meas tran vmean AVG v(out) FROM={start} TO={stop}
.meas tran vmean_before AVG v(out) FROM={before} TO={start}
.meas tran idiode MAX i(Vsense_diode) FROM={start} TO={stop}
.meas tran icap RMS i(Vsense_capacitor) FROM={start} TO={stop}
.end
"""
    with tempfile.NamedTemporaryFile("w", suffix=".cir") as circuit:
        circuit.write(netlist)
        circuit.flush()
        out = subprocess.run(["ngspice", "-b", circuit.name], capture_output=True, text=True).stdout
    names = ("vmax", "vmin", "vmean", "vmean_before", "idiode", "icap")
    values = dict(re.findall(r"^(\w+)\s*=\s*(\S+)", out, re.MULTILINE))
    if not all(name in values for name in names):
        raise RuntimeError(f"ngspice measured {values} of\n{netlist}\n{out}")
    return {name: float(values[name]) for name in names}


def exact_capacitance(hertz, ripple, secondary_volts, load_ohms, winding_ohms, guess):
    """The capacitance whose simulated ripple is the asked one: bisection on
    log C, in a bracket widened from the program's value until it holds."""
    def ripple_with(farads):
        return simulate(hertz, secondary_volts, load_ohms, farads, winding_ohms)["ripple"]
    low, high = guess / 1.5, guess * 1.5
    while ripple_with(low) < ripple:
        low /= 1.5
    while ripple_with(high) > ripple:
        high *= 1.5
    while high / low > 1 + BISECTION_TOLERANCE:
        middle = math.sqrt(low * high)
        if ripple_with(middle) > ripple:
            low = middle
        else:
            high = middle
    return math.sqrt(low * high)


def run_case(case, sizing):
    volts, amperes, ripple, hertz = case
    farads, secondary_volts, load_ohms = sizing
    linear_farads = amperes / (2 * hertz * ripple / 100 * volts)
    rows = []
    for winding_ohms in (0.0, winding_resistance(secondary_volts, amperes)):
        program = simulate(hertz, secondary_volts, load_ohms, farads, winding_ohms)
        linear = simulate(hertz, secondary_volts, load_ohms, linear_farads, winding_ohms)
        exact = exact_capacitance(hertz, ripple, secondary_volts, load_ohms, winding_ohms, farads)
        rows.append({
            "volts": volts, "amperes": amperes, "ripple_percent": ripple, "hertz": hertz,
            "winding_ohms": f"{winding_ohms:.6g}",
            "program_uF": f"{farads * 1e6:.9g}",
            "linear_uF": f"{linear_farads * 1e6:.6g}",
            "exact_uF": f"{exact * 1e6:.6g}",
            "program_ripple_percent": f"{program['ripple']:.4f}",
            "linear_ripple_percent": f"{linear['ripple']:.4f}",
            "program_mean_volts": f"{program['mean']:.4f}",
            "program_diode_peak_amperes": f"{program['diode_peak']:.4f}",
            "program_capacitor_rms_amperes": f"{program['capacitor_rms']:.4f}",
        })
    return rows


def is_ideal(row):
    return float(row["winding_ohms"]) == 0


def plot(rows):
    import matplotlib
    matplotlib.use("Agg")
    import matplotlib.pyplot as plt

    figure, panels = plt.subplots(1, 2, figsize=(11, 4.6), sharey=True)
    for panel, ideal in zip(panels, (True, False)):
        chosen = [row for row in rows if is_ideal(row) == ideal]
        asked = [row["ripple_percent"] for row in chosen]
        panel.plot([0, 45], [0, 45], color="grey", linewidth=1, label="simulated = asked")
        panel.scatter(asked, [float(row["program_ripple_percent"]) for row in chosen], marker="o",
                      facecolors="none", edgecolors="tab:blue", label="program's capacitance")
        panel.scatter(asked, [float(row["linear_ripple_percent"]) for row in chosen], marker="x",
                      color="tab:red", label="linear formula I / (2 f dV)")
        panel.set_title("ideal source" if ideal else f"winding resistance ({REGULATION:.0%} regulation)")
        panel.set_xlabel("asked ripple (%)")
        panel.set_xlim(0, 45)
        panel.set_ylim(0, 45)
        panel.grid(True, linewidth=0.3)
    panels[0].set_ylabel("simulated ripple (% of crest)")
    panels[0].legend(loc="upper left")
    figure.suptitle("Ripple in ngspice, 120 cases: 5 to 300 V, 0.1 to 5 A, 50 and 60 Hz")
    figure.tight_layout()
    figure.savefig(PLOT, dpi=100)


def envelope(rows):
    def span(values):
        return f"{min(values):.3f} to {max(values):.3f}"
    for ideal in (True, False):
        chosen = [row for row in rows if is_ideal(row) == ideal]
        print("ideal source" if ideal else "with winding resistance")
        print("  simulated / asked ripple, program:",
              span([float(r["program_ripple_percent"]) / r["ripple_percent"] for r in chosen]))
        print("  simulated / asked ripple, linear: ",
              span([float(r["linear_ripple_percent"]) / r["ripple_percent"] for r in chosen]))
        print("  program / exact capacitance:      ",
              span([float(r["program_uF"]) / float(r["exact_uF"]) for r in chosen]))
        print("  mean load voltage / typed voltage:",
              span([float(r["program_mean_volts"]) / r["volts"] for r in chosen]))
        print("  peak diode current / load current:",
              span([float(r["program_diode_peak_amperes"]) / r["amperes"] for r in chosen]))
        print("  capacitor RMS current / load:     ",
              span([float(r["program_capacitor_rms_amperes"]) / r["amperes"] for r in chosen]))


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    tool = os.path.join(sys.argv[1], "accuracy", "filter_results")
    started = time.monotonic()
    cases = [(v, i, p, f) for v in VOLTS for i in AMPERES for p in RIPPLES for f in HERTZ]
    sizings = program_sizing(tool, cases)
    with concurrent.futures.ThreadPoolExecutor(os.cpu_count()) as pool:
        rows = [row for rows in pool.map(run_case, cases, sizings) for row in rows]
    with open(RESULTS, "w", newline="") as out:
        writer = csv.DictWriter(out, fieldnames=list(rows[0]), lineterminator="\n")
        writer.writeheader()
        writer.writerows(rows)
    plot(rows)
    envelope(rows)
    print(f"{len(rows)} simulated cases in {time.monotonic() - started:.0f} s")


if __name__ == "__main__":
    main()
