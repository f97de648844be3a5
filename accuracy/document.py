# SPDX-License-Identifier: MIT
"""docs/accuracy.md and the README's summary of it, from the stored results.

Every number in them comes from accuracy/results.csv, accuracy/convergence.csv
and accuracy/bands.csv, which simulate.py writes, and accuracy/agreement.csv,
which solver_agreement.py writes; nothing is typed by hand.

usage: /usr/bin/python3 accuracy/document.py           writes both, and the plot docs/accuracy.png
       /usr/bin/python3 accuracy/document.py --check   fails if either differs from what it would write
"""

import csv
import math
import os
import re
import sys
import textwrap

from simulate import (BANDS, BISECTION_TOLERANCE, CAPACITOR_TOLERANCE, MAINS_TOLERANCE, NONE_HOLDS, RIPPLES,
                      SECONDARY_CURRENT_PER_LOAD_AMPERE, STEADY, STEPS_PER_PERIOD, TYPED_RIPPLE_FACTORS,
                      transformer_va)

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
RESULTS = os.path.join(ROOT, "accuracy", "results.csv")
CONVERGENCE = os.path.join(ROOT, "accuracy", "convergence.csv")
AGREEMENT = os.path.join(ROOT, "accuracy", "agreement.csv")
DOCUMENT = os.path.join(ROOT, "docs", "accuracy.md")
PLOT = os.path.join(ROOT, "docs", "accuracy.png")
README = os.path.join(ROOT, "README.md")
SUMMARY_START = "<!-- How far to trust the result: written by accuracy/document.py from accuracy/results.csv -->\n"
SUMMARY_END = "<!-- end of what accuracy/document.py writes -->\n"

# Standard voltage ratings of electrolytic capacitors.
CAPACITOR_VOLTAGES = (6.3, 10, 16, 25, 35, 50, 63, 80, 100, 160, 200, 250, 350, 400, 450, 500, 550, 630)


def read(path):
    with open(path, newline="") as table:
        return list(csv.DictReader(table))


def number(row, column):
    return float(row[column])


def ratio(row, numerator, denominator):
    return number(row, numerator) / number(row, denominator)


def low(values, digits=2):
    """Rounded down: a lower bound stays a lower bound."""
    scale = 10 ** digits
    return f"{math.floor(min(values) * scale) / scale:.{digits}f}"


def high(values, digits=2):
    """Rounded up: an upper bound stays an upper bound."""
    scale = 10 ** digits
    return f"{math.ceil(max(values) * scale) / scale:.{digits}f}"


def span(values, digits=2):
    return f"{low(values, digits)} – {high(values, digits)}"


def pct(fraction):
    return f"{100 * fraction:g} %"


# The transformers simulated: the one the comparisons assume, the stiffer
# one (twice the size) and the softer one every rating must also hold behind.
TRANSFORMERS = ("transformer", "stiff transformer", "soft transformer")
# Below 30 VA a transformer may lose up to 30 % of its no-load voltage, as
# MPJA's words give it: the line the guide's figures are given on each side of.
SMALL_TRANSFORMER_VA = 30


def regulation_pct(fraction):
    return f"{100 * fraction:.2g} %" if fraction < 0.1 else f"{100 * fraction:.0f} %"


def rating_per_secondary_volt(softest):
    """The capacitor's voltage rating over Veff, rounded up, as every figure a
    part must meet: the crest, from the softest transformer without load, at
    the highest mains."""
    return math.ceil(100 * math.sqrt(2) * (1 + softest) * (1 + MAINS_TOLERANCE)) / 100


def drained(row):
    """Whether the regulator drains the capacitor to zero volts on the row."""
    return row["load"] == "regulator" and number(row, "min_volts") <= 0


def small(row):
    """Whether the row's case is behind a transformer below 30 VA."""
    return transformer_va(number(row, "program_secondary_volts"), number(row, "amperes")) < SMALL_TRANSFORMER_VA


def rating_by_size(f):
    """The voltage rating over Veff at each size of accuracy/bands.csv, one
    figure for a run of sizes that share it."""
    runs = []
    for band in f.bands:
        rating = f.rating_per_secondary_volt[band["va"]]
        if runs and runs[-1][2] == rating:
            runs[-1][1] = band["va"]
        else:
            runs.append([band["va"], band["va"], rating])
    return "; ".join(f"{first} VA{'' if first == last else f' to {last} VA'}: {rating:.2f}" for first, last, rating in runs)


def source_name(row):
    return row["source"] if row["source"] == "ideal" else f"{row['source']}, {regulation_pct(number(row, 'regulation'))}"


def rows_of(rows, source=None, load=None):
    """The rows of that source ("transformers": behind any of them) and load."""
    sources = TRANSFORMERS if source == "transformers" else (source,)
    return [row for row in rows
            if (source is None or row["source"] in sources) and (load is None or row["load"] == load)]


def compared(rows):
    """The rows with the comparisons: the ideal source and the transformer
    the program's picture assumes."""
    return [row for row in rows if row["source"] in ("ideal", "transformer")]


def case_name(row):
    return f"{row['volts']} V, {row['amperes']} A, {row['ripple_percent']} %, {row['hertz']} Hz"


def short_rows(rows):
    """Regulator rows whose program's capacitance gives more than the asked ripple."""
    return [row for row in rows if number(row, "program_ripple_percent") > number(row, "ripple_percent")]


class Facts:
    """What the document says, each figure computed once from the table."""

    def __init__(self, rows, convergence, bands):
        self.convergence = convergence
        self.bands = bands
        self.cases = len(rows_of(rows, "ideal", "resistor"))
        # Where the regulator drains the capacitor to zero volts, its figures
        # mean nothing: those rows are told apart, and the rest go by the others.
        self.drained = [row for row in rows if drained(row)]
        self.none_holds = [row for row in rows if row.get("one_factor_ripple_percent") == NONE_HOLDS]
        self.drained_cases = ", ".join(sorted({f"{row['volts']} V at {row['amperes']} A" for row in self.drained},
                                              key=lambda name: [float(x) for x in re.findall(r"[\d.]+", name)]))
        rows = [row for row in rows if not drained(row)]
        self.rows = rows
        resistor = rows_of(rows, load="resistor")
        regulator = rows_of(rows, load="regulator")
        transformers = rows_of(rows, "transformers")
        self.regulator_rows = len(regulator)
        self.resistor_ripple = [ratio(r, "program_ripple_percent", "ripple_percent") for r in resistor]
        self.resistor_margin = [ratio(r, "program_uF", "exact_uF") for r in compared(resistor)]
        self.regulator_short = short_rows(regulator)
        self.regulator_capacitance = [ratio(r, "program_uF", "exact_uF") for r in compared(regulator)]
        self.regulator_ripple = [ratio(r, "program_ripple_percent", "ripple_percent") for r in regulator]
        self.worst_regulator = max(regulator, key=lambda r: ratio(r, "program_ripple_percent", "ripple_percent"))
        # One factor to type, the smallest any row needed, simulated again on
        # every regulator row.
        self.typed_factor = number(regulator[0], "one_factor")
        self.typed_ripple = [ratio(r, "one_factor_ripple_percent", "ripple_percent") for r in regulator
                             if r["one_factor_ripple_percent"] != NONE_HOLDS]
        self.tolerance_ripple = [ratio(r, "tolerance_ripple_percent", "ripple_percent") for r in compared(resistor)]
        # The voltage rating over Veff, by size: the softest transformer's.
        self.rating_per_secondary_volt = {band["va"]: rating_per_secondary_volt(number(band, "highest"))
                                          for band in bands}
        self.small_rating_per_secondary_volt = self.rating_per_secondary_volt[
            next(band["va"] for band in bands if number(band, "va") == SMALL_TRANSFORMER_VA)]
        self.small_rating_from = next(band["va"] for band in bands
                                      if self.rating_per_secondary_volt[band["va"]] == self.small_rating_per_secondary_volt)
        self.capacitor_rms = {source: [ratio(r, "capacitor_rms_amperes", "load_amperes")
                                       for r in rows_of(rows, source)] for source in ("ideal", "transformers")}
        self.diode_peak = {source: [ratio(r, "diode_peak_amperes", "load_amperes")
                                    for r in rows_of(rows, source)] for source in ("ideal", "transformers")}
        self.diode_mean = [ratio(r, "diode_mean_amperes", "load_amperes") for r in rows]
        self.surge = [ratio(r, "surge_amperes", "load_amperes") for r in transformers]
        self.worst_surge = max(transformers, key=lambda r: ratio(r, "surge_amperes", "load_amperes"))
        self.secondary_rms = [ratio(r, "secondary_rms_amperes", "load_amperes") for r in transformers]
        self.va = [number(r, "transformer_va") / (number(r, "program_secondary_volts") * number(r, "load_amperes"))
                   for r in transformers]
        # Behind the ideal source, and behind the transformers of each size.
        by_size = {"ideal": rows_of(rows, "ideal"),
                   "larger": [r for r in transformers if not small(r)],
                   "small": [r for r in transformers if small(r)]}
        small_cases = {}  # volts to amperes, each in the table's order
        for r in by_size["small"]:
            small_cases.setdefault(r["volts"], {}).setdefault(r["amperes"], None)
        self.small_cases = ", ".join(f"{volts} V at {' and '.join(amperes)} A" for volts, amperes in small_cases.items())
        self.min_volts = {source: [ratio(r, "min_volts", "volts") for r in chosen]
                          for source, chosen in by_size.items()}
        self.mean_volts = {source: [ratio(r, "mean_volts", "volts") for r in chosen]
                           for source, chosen in by_size.items()}
        self.resistor_current = [ratio(r, "load_amperes", "amperes") for r in resistor]
        self.diodes = sorted({(number(r, "amperes"), r["diode"]) for r in rows})
        # The example of the voltage rating: 12 V.
        self.example_secondary = number(next(r for r in rows if r["volts"] == "12"), "program_secondary_volts")
        self.example_small_rating = math.ceil(10 * self.example_secondary * self.small_rating_per_secondary_volt) / 10
        self.example_part = next(v for v in CAPACITOR_VOLTAGES if v >= self.example_small_rating)
        if max(self.typed_ripple) > 1:
            sys.exit(f"typing {self.typed_factor:.2f} times the ripple does not hold on every row")


def drained_sentence(f):
    """What the guide says of the rows where the regulator drains the capacitor."""
    if not f.drained:
        return ""
    return (f" Behind the softest transformer of the smallest supplies ({f.drained_cases}), the regulator"
            f" drains the capacitor to zero volts on {len(f.drained)} rows, and on {len(f.none_holds)} of them"
            " even a hundred times the capacitance does not hold it: such a transformer cannot carry a"
            " regulator's current. Buy a larger one: \"Cosa comprare\" gives one that holds.")


def what_to_buy(f):
    worst = f.worst_regulator
    surge = f.worst_surge
    return f"""## What to buy

Type the DC voltage, the load's current and the ripple you can accept; then,
for the parts, go by the figures below. They hold on every case of the grid
({f.cases} cases from 5 to 300 V and 0.1 to 5 A, each with an ideal source and
behind transformers that lose what transformers of their size are published to lose, from the stiffest of twice the size to the softest of the size (the band of "Cosa comprare" below)); "load current" is the current the
load really draws.

1. **Capacitance, for a resistive load.** The program's value holds the
   ripple: simulated, the ripple is {span(f.resistor_ripple)} times the asked
   one.
2. **Capacitance, for a regulator or any load that draws its current
   whatever the voltage.** The program's value can be short: on
   {len(f.regulator_short)} of the {f.regulator_rows} regulator rows the ripple
   comes out above the asked one, up to {high(f.regulator_ripple)} times it
   ({case_name(worst)}, {source_name(worst)}:
   {float(worst['program_ripple_percent']):.1f} % instead of
   {worst['ripple_percent']} %). **Type {f.typed_factor:.2f} times the ripple
   you need** (for 10 %, type {10 * f.typed_factor:g}): simulated at that
   factor on every regulator row, the program's value held the needed ripple,
   at {span(f.typed_ripple)} times it.{drained_sentence(f)}
3. **Tolerance.** Electrolytic capacitors are commonly sold at
   −{pct(CAPACITOR_TOLERANCE)}: a part {pct(CAPACITOR_TOLERANCE)} below the program's value lets the
   ripple rise to {high(f.tolerance_ripple)} times the asked one with a resistive
   load. Buy a nominal value of at least {1 / (1 - CAPACITOR_TOLERANCE):.2f} times the value
   shown, so that the least the part may have is the value shown.
4. **Voltage rating.** At least √2 × (1 + h) × {1 + MAINS_TOLERANCE:g} times the secondary voltage
   shown (Veff): the crest, √2 × Veff, which the capacitor approaches
   without load, h more from the softest transformer of its size without
   load, and {pct(MAINS_TOLERANCE)} more from high mains. By the transformer's size (Veff
   × {SECONDARY_CURRENT_PER_LOAD_AMPERE:g} × load current, in VA): {rating_by_size(f)}. Below
   {SMALL_TRANSFORMER_VA} VA a transformer may lose up to 30 % of its no-load voltage at full
   load ("20-30% loss no load to full load", MPJA, *Power Transformers*,
   https://www.mpja.com/Transformers-Power/products/45/), and so rise 43 %
   without load; smaller ones more again. For 12 V: {f.example_secondary:.2f} Veff, so at least
   {f.example_small_rating:.1f} V behind a transformer of {f.small_rating_from} to {SMALL_TRANSFORMER_VA} VA: a {f.example_part:g} V part.
5. **Ripple current.** The capacitor's RMS current is at twice the mains
   frequency (100 Hz at 50 Hz, 120 Hz at 60 Hz): {span(f.capacitor_rms['transformers'])} times the
   load current behind a transformer, up to {high(f.capacitor_rms['ideal'], 1)} times from a stiff
   source. Choose a part rated for that ripple current at 100 or 120 Hz.
6. **Diodes or bridge.** Each diode carries on average {span(f.diode_mean)} times the
   load current, in repetitive peaks of {span(f.diode_peak['transformers'], 1)} times it behind a
   transformer (up to {high(f.diode_peak['ideal'], 0)} times from a stiff source). Switched on at
   the crest into an empty capacitor, the first peak behind a transformer is
   {span(f.surge, 0)} times the load current ({float(surge['surge_amperes']):.0f} A at
   {case_name(surge)}, {source_name(surge)}): the non-repetitive surge rating (IFSM) must
   exceed it. The stiffer the transformer, the higher the peaks and the surge:
   behind one stiffer than the stiffest of twice the size they are higher
   than these. The reverse voltage rating: at least the capacitor's.
7. **Transformer.** Its secondary carries an RMS current of
   {span(f.secondary_rms)} times the load current, so its rating is
   {span(f.va)} times Veff × load current in volt-amperes. Choose it by
   that RMS current, not by the load's DC current.
8. **Load voltage.** The typed voltage is the crest the sizing assumes, not
   what the load gets: its lowest voltage is {span(f.min_volts['ideal'])} times the typed one
   from an ideal source, {span(f.min_volts['larger'])} times behind a transformer of
   {SMALL_TRANSFORMER_VA} VA or more and {span(f.min_volts['small'])} times behind a smaller one, whose
   open-circuit voltage is the Veff shown (its mean: {span(f.mean_volts['ideal'])},
   {span(f.mean_volts['larger'])} and {span(f.mean_volts['small'])}). Where a load needs a minimum
   voltage, a regulator's input above all, check that minimum against these
   figures and choose a transformer with voltage to spare: "Cosa comprare"
   gives the transformer to buy, and the lowest voltage behind it.
"""


def buying_panel(agreement):
    table = "\n".join(f"| {row['figure']} | {row['largest_deviation_percent']} % | {row['tolerance_percent']} % |"
                      for row in agreement)
    return f"""## "Cosa comprare": the figures for one supply

Beside the design, each successful press also answers what to buy for the
supply just sized, in "Cosa comprare". The core (`supply/`) solves the same
circuit as this study: the source behind a transformer's winding resistance,
the four diodes (the two models above), the capacitor, and the load, as the
resistor V / I and as a regulator that draws I. It finds the periodic steady
state directly: shooting on the capacitor's voltage at the source's crest.
One half period of second-order backward differences (Gear's method, as the
simulation uses) maps that voltage onto the next crest's, carrying beside
every figure its derivatives with respect to that voltage and to the
source's crest, the winding and the capacitance; Newton's method then
settles the map's fixed point, and stops when its step, the distance still
to go, is below 3e-5 of the crest, the figures moved along that step: what
remains is of the order of 1e-9. A half period or two settles a solve
started from the nearest circuit solved before, where stepping from
switch-on would take hundreds with a large capacitor, and thousands at a
ripple of hundredths of a percent. The transformer's rated voltage and
current are found together by Newton's method on those derivatives, the
regulator's capacitance on their logarithms. Every search goes through one
root finder, which keeps the root between two ends, takes Newton's step
where it stays between them, and settles on the distance still to go. The
switch-on is solved as the first pulse into the empty capacitor, switched
on at the source's crest, where its peak and its I²t are largest (switched
on earlier, the capacitor charges along the rising voltage, over longer): its
peak is what the winding and the diodes let through at that instant, its
I²t the square of the current integrated until it first stops, with steps
short enough for the pulse to span 64 of them.

Every rating holds for what a bought supply may be:

- the capacitor is bought at the nominal value from which −20 % is still
  the capacitance shown, rounded up to the E12 series (IEC 60063), and may
  then be anything from −20 % to +20 % of that value, which covers 1 to 1.5
  times the value shown;
- the transformer is the one from which the resistive load reaches the typed
  voltage at its crest through the diodes, rated for the secondary RMS
  current it then carries, and losing what a transformer of its size, the
  volt-amperes it is rated for, is assumed to lose; a bought one may lose
  anything a transformer of its size is published to lose, or be one of
  twice its size, as buyers are told to take ("never use one at its max
  output", MPJA below);
- the mains may run 10 % below or above its voltage.

Regulation, (no-load − full-load) / full-load, falls with a transformer's
size ("As size increase, the inherent regulation decreases", and "For actual
VA used, New % Reg = % Reg (VA used / Model VA) approximately", Precision,
*50 / 60 Hz Power Toroid*, https://www.precision-inc.com/50-60-hz-power-toroid-p-1296.html,
maker). These are the figures found, with their kinds; those marked forum
are a forum's answers or a hobbyist's measurements, evidence rather than a
maker's rating:

| Size | Regulation | Kind | Source |
|---|---|---|---|
| about 1 VA | 82 % (45 % of the no-load voltage lost) | trade article | Kupferinstitut, https://de.scribd.com/document/78029366/Www-kupferinstitut-de-Bedarfsgerechte-Auswahl-Von-Klein-Transform-at-or-En |
| 7 VA toroid | 28 to 31 % (15.6 V without load for 12 V) | maker | poweruc, *PTC7*, https://cdn.shopify.com/s/files/1/2723/6858/files/PTC7_92e0bbf3-ba06-4b89-8076-525a33d0823c.pdf |
| below 30 VA | 25 to 43 % ("20-30% loss no load to full load") | distributor | MPJA, *Power Transformers*, https://www.mpja.com/Transformers-Power/products/45/ |
| 30 to 500 VA | from primary resistances at 120 V, as much again in the secondary: 30 VA 12.5 to 16.7 %, 50 VA 9 to 11 %, 80 VA 8 to 10 %, 120 VA 8 to 10 %, 160 VA 5.6 to 7.8 %, 225 VA 5.6 to 6.9 %, 300 VA 4.2 to 5.4 %, 500 VA 3.1 to 3.8 % | forum | ampgarage, https://ampgarage.com/forum/viewtopic.php?p=468410 |
| 60 VA EI | 12 % (14.1 V without load, 12.6 V at 3 A) | forum, measured | hifimuseum.de, http://hifimuseum.de/ein-12v-industrie-trafo.html |
| 80 VA toroid | about 7.5 % | forum | electro-tech-online, https://www.electro-tech-online.com/threads/variable-bipolar-power-supply.24291/post-226210 |
| 300 VA toroid | 5.6 % (22.78 V without load for 20 V at 248 V mains) | forum, measured | vikash.info, http://vikash.info/audio/gainclone02/psu.asp |
| power transformers | 2 to 4 % | maker | control-transformer.com, http://www.control-transformer.com/transformer-terms-faq.asp?id=50&action=view&msgid=21 |

From 1 to 500 VA every figure lies between 0.63 / √VA and 1.1 / √VA, around
0.8 / √VA, but for MPJA's: below 30 VA a transformer may lose up to 30 % of
its no-load voltage. The program takes, for a transformer of VA volt-amperes
(1 VA below that, where no figure was found):

- assumed, the transformer bought: 0.8 / √VA, and no less than 2 %;
- the stiffest of its size: 0.63 / √VA, and no less than 2 %;
- the softest of its size: 43 % up to 30 VA, then 43 % × 30 / VA until
  1.1 / √VA is the higher (at 138 VA), and no less than 4 %;
- the larger transformer: the stiffest of twice its size, rated for twice
  the current, which at this load loses about half that.

So the band falls smoothly with size, holding every figure found for each;
at 30 VA, for one, 14.6 % assumed, from 4.1 % (the larger one, at this
load) to 43 %; at 500 VA, 3.6 %, from 1.0 % to 4.9 %. The transformer's
volt-amperes are those it is rated for at the nominal mains, found with its
regulation, on which they depend in turn. The VA shown, at the highest mains
with the largest capacitor and behind the larger transformer, is more.

Peaks, RMS currents and the surge come from the larger transformer at the
highest mains with the largest capacitor, for either load; the voltage
ratings from the softest one's open-circuit crest at the highest mains. The
load's lowest voltage is the lowest behind any transformer of the bought
one's size, from the stiffest to the softest, or the larger one, at the
lowest mains with the smallest capacitor. A softer transformer raises the
no-load voltage and the winding both, which move the load's voltage opposite
ways: behind a resistor, which at the lowest mains draws less than the
transformer's rated current, the lowest lies inside the band for most
supplies, and is searched for there, from the slope of the lowest voltage
along the band (the solver gives it), by regula falsi between the ends where
it changes sign; behind a regulator, which draws its full current, the
softest end is the lowest, as the search finds. A test holds the panel's
lowest voltages against a search of the band by brute force, at 201
regulations. The regulator's capacitance is the smallest that holds the
asked ripple at the lowest mains behind the larger transformer and the
softest.

Every rating to buy carries the solver's agreement with ngspice (below:
2 % on the ripple, 0.5 % on voltages, 3 % on currents) beyond the figure
solved, so that none rests on where a rounding step falls: currents 3 %
higher, voltages to rate for 0.5 % higher, the regulator's capacitance 2 %
larger, the load's lowest voltages 0.5 % lower. The rated voltage to buy is
the next one the makers' part numbers code (0J 6.3 V, 1A 10 V, 1C 16 V, 1E
25 V, 1V 35 V, 1H 50 V, 1J 63 V, 1K 80 V, 2A 100 V, 2C 160 V, 2D 200 V, 2E
250 V, 2V 350 V, 2G 400 V, 2W 450 V, 2H 500 V, 2J 630 V). A figure to buy
at least is rounded up at its third digit, a lowest load voltage down.

The bridge to buy ("Ponte raddrizzatore") is the smallest of the common
classes below for which every figure holds: its mean output current, 20 %
less ("for capacitive load, derate current by 20%", as nearly every one of
these sheets says), carries twice the diodes' mean current; its I²t "for
fusing" (t < 8.3 ms, per leg) takes the switch-on pulse's, and its IFSM, the
peak of one half sine of 8.3 ms, the pulse's peak, each with the solver's
3 % on the current (6.1 % on the I²t); and its reverse voltage, of the
series every family comes in (50, 100, 200, 400, 600, 800 and 1000 V, as
the KBPC3005-310 sheet lists them), takes the diodes'. The pulse is 1 to 4 ms
long, far shorter than IFSM's half sine: where it uses at most half the
class's I²t, its peak need only be within IFSM as solved, so that a class is
not lost to the 3 % margin where its sheet's I²t holds with room (24 V, 2 A,
15 %, whose 174 A peak with the margin is 179 A, over the 6 A class's
175 A, takes that class even without a soft start: its pulse, 16 A²s with
the margin, uses an eighth of the class's 127 A²s). Where a
class's parts differ, the lower figure is taken; where a sheet gives no I²t
(the 2 A class), that of its IFSM's half sine, IFSM² × 8.3 ms / 2, and the
panel says so ("dall'IFSM"). Where no class takes the pulse, the soft start
below, in series with the primary, may bring it within one; where even then
none does, the panel says that no common bridge holds it.

| Class | Parts | IFSM | I²t per leg | Kind | Source |
|---|---|---|---|---|---|
| 0.5 A | MB2S to MB10S: 0.5 A on an epoxy board, 0.8 A on an aluminium substrate; the same at 0.8 A and 30 A elsewhere | 30 A | 5.0 A²s | maker | MOSPEC, https://dtsheet.com/doc/1288587/rating-and-characteristic-curves; Hottech, https://dtsheet.com/doc/2786903/hottech-mb10s-surface-mount-bridge-rectifier-datasheet; MB10S / MB10F as a 1 A class (blog), https://www.cnblogs.com/qyx3868/p/15826782.html |
| 2 A | KBP206 to KBP210 | 60 A | none given: 14.9 A²s from IFSM | maker | https://raw.githubusercontent.com/taufiksarif/Datasheet/main/Data2/kbp206_thru_kbp210.pdf |
| 3 A | KBPC3005 to KBPC310, on a metal chassis | 50 A | 10 A²s | maker | Diotech, https://dtsheet.com/doc/562937/diotech-kbpc3005 |
| 6 A | GBU6005 to GBU610, at a case of 100 °C; GBU6A to GBU6M, 3 A in free air on a board | 175 A | 127 A²s | maker; blog | Diodes Inc., https://xonelec.com/mpn/diodesincorporated/gbu610; Good-Ark, https://dtsheet.com/doc/748370/good-ark-gbu6a; https://blog.csdn.net/qyx3868/article/details/133708378 |
| 8 A | GBU808 (KBU810: 300 A) | 200 A | 166 A²s (GBU8) | blog; maker | https://blog.csdn.net/qyx3868/article/details/133795406; https://pdf.jiepei.com/gbu802-22284791.html |
| 10, 15, 25, 35 A | KBPC10, KBPC15, KBPC25, KBPC35, on a heat sink | 200, 300, 300, 400 A | 160, 375, 375, 660 A²s | maker | https://pdf.ttic.cc/pdfdet/KBPC25_80496_80425.html |

The MB..S parts, sold as a 1 A class, are rated 0.5 A on an ordinary epoxy
board in the sheets found: the program takes them as 0.5 A, so as not to
rate the bridge above what its board gives. From 3 A up the classes' currents
hold only on the heat sink or the metal chassis their sheets name (a GBU6
part carries 3 A in free air, not 6), and the panel says so ("e
dissipatore"). The 8 A class rests on a seller's blog alone.

Behind the transformer a user has or found ("Il tuo trasformatore": its Veff
at full load and its VA, as sold, and, where known, its Veff without load,
measured or from its datasheet), the panel solves the same circuits with
that transformer in place of the one it finds: its regulation is (Veff
without load − Veff at full load) / Veff at full load where that voltage is
given, one transformer then, at the mains' ±10 %; otherwise any of its size's
band (above), the middle for the mean voltages, its stiffest end for peaks,
currents and surge, its softest for voltage ratings, the whole band for the
lowest voltages; no larger one, since it is the one the user has. The load's
voltages are set beside the one typed. Its current is enough ("basta per
1 A") for a load that draws the current typed, whatever its voltage, where
the secondary's RMS current at the highest mains, with the largest capacitor
and behind its stiffest end, the solver's 3 % added and rounded up, is
within its rated current, VA / Veff, rounded down: the verdict compares the
figures it shows. Behind a transformer that gives more than typed, a
resistor of the typed volts over amperes draws more than the current typed:
where more than the solver's 3 % more, the panel says what it draws and
whether the transformer is enough for it too. Where it is not enough, the
panel says so, and points to the transformer it finds with the fields left
empty: it gives no VA to buy instead, since a larger transformer, stiffer,
would draw more current than this one does. Where its crest without load at the lowest mains,
behind its stiffest end, is below the voltage typed, the panel says so. The
fields take 1 to 700 Veff, 0.1 to 10000 VA, and a voltage without load above
the one at full load and at most three times it; a field it cannot take is
named in the panel, which then answers for the transformer it finds, as it
does, saying why, for a transformer that would put more than the diodes'
models' 1000 V on them without load.

The fuses and the soft start ("Limitatore d'accensione", "Fusibile sul
primario", "Fusibile sul secondario") are for the transformer the panel
names (the VA it says to buy at least, its size's band) or for the user's
own, at the mains' voltage of the field "Veff di rete" (230 V where it is
blank, as it shows greyed; it takes 100 to 250 V, every public mains up to
the fuse's rated voltage). The fuse is a slow-blow (T) 5 × 20 mm fuse of
250 V of the series below (IEC 60127-2), the kind mains transformers are
fused with; the one named is the smallest rating that does all four:

1. it carries the primary's full-load current, VA / mains' voltage, as fuse
   tables for control transformers reckon it: a rating at least that;
2. it survives each switch-on: the larger of the two pulses the primary
   carries, the capacitor's and the transformer's magnetising inrush (they
   come at opposite phases of the mains), is at most 29 % of the melting
   I²t the series guarantees, (10 In)² × 20 ms (10 ms to 0.1 A), the share
   Littelfuse allows a pulse repeated 10,000 times, a supply switched on
   three times a day for ten years;
3. it opens a short on the output within 10 s: the weakest short, behind
   the softest transformer of the size at the lowest mains, through the
   bridge, is at least 2.75 times the rating, where the series' sheets
   guarantee it opens within 0.6 to 10 s (EN 60335-1, as a forum quotes it,
   counts a 5 × 20 fuse as protecting only from 2.75 times its rating; at
   2.1 times it may take two minutes, in which a small transformer's
   winding, at three times its current, overheats);
4. it stays within the makers' limit for a fuse on a primary alone: 300 %
   of the full-load current below 2 A, 167 % from 2 to 9 A, 125 % above
   (UL 508, NEC 450.3(B), as SolaHD tables them).

Its body is glass, which breaks 35 A or 10 times its rating; where the
largest short on the output, behind the stiffest transformer at the highest
mains, draws more through the primary, the panel names the ceramic (H)
body of the same series, which breaks 1500 A.

The capacitor's pulse on the primary is the secondary's (above), behind the
stiffest transformer of the named size at the highest mains, with the
largest capacitor, times the turns' ratio, the secondary's voltage without
load over the mains'; its I²t times that ratio squared. The magnetising
inrush is bounded from the transformer's winding: at worst (switched on at a
zero of the mains, the core left magnetised the other way) the core
saturates and only the primary's resistance limits the current. That
resistance is half the transformer's, the other half being the
secondary's, and the transformer's, seen from the primary, is r Vp² / (VA
(1 + r)²) for a regulation r; its stiffest of the size gives the least
resistance. Against the primary resistances a builders' forum tables at
120 V (30 VA 30 to 40 Ω down to 500 VA 0.45 to 0.55 Ω, ampgarage, above)
this takes less, at every size, so that the peak bound, the highest mains'
crest over it, is higher than any of those transformers' would be; its
I²t is that of a half sine of the peak over the whole half period. A large
transformer's resistance alone would allow more than any maker reports: the
peak is then taken as the most reported, 90 times the full-load current
(Powertronix, for toroids; 25 to 40 times for others), over a half sine too.

Where no fuse does all four because the switch-on asks for too large a one,
the panel names a soft start: a thermistor (NTC) in series with the
primary, whose cold resistance adds to the primary's (in the capacitor's
pulse, as the secondary sees it, times the turns' ratio squared), the
first of the EPCOS/TDK series below, from the least resistance up, that
carries the primary's full-load current, takes the energy of each switch-on
(what charging the capacitor loses, all of it, ½ C V² at the largest
capacitor and its highest voltage, or the magnetising inrush's I²t in it,
whichever is more) within the energy of its sheet's test, its test
capacitance charged from the rectified 230 V or 110 V mains, and behind
which a fuse does all four and the bridge holds. Where the bridge alone
asks for one, the same. Where the series' thermistors cannot take the
energy, the panel says so, with the energy.

Where no fuse does all four however the switch-on is limited, the short on
the output is too weak for a fuse on the primary that carries the full
load: the primary's fuse named is then the smallest that carries it,
survives the switch-on (behind a soft start where it needs one) and stays
within the makers' limit, and the panel says it does not open that short;
the short is left to a fuse on the secondary, which carries what the
secondary draws (the transformer's current to buy, or behind the user's own
what the load draws from it, each with the solver's 3 %), survives the
capacitor's pulse there (no magnetising inrush passes the transformer) and
opens the weakest short there within 10 s. Where none opens it either, the
panel names what the makers sell for it: a transformer sold as
short-circuit proof (IEC 61558). Small transformers lose much of their
voltage in their windings: a short draws only about three times their
rated current, which no fuse that carries that current opens in good time.

| Figure | Kind | Source |
|---|---|---|
| T, 5 × 20 mm glass, 250 V, IEC 60127-2/3, 0.05 to 20 A; pre-arcing at 2.1 In at most 120 s, at 2.75 In 0.6 to 10 s (0.2 to 10 s to 0.1 A), at 4 In 0.15 to 3 s, at 10 In 20 to 300 ms (10 to 300 ms to 0.1 A); glass body breaks 35 to 200 A | maker (Schurter FST) | https://dtsheet.com/doc/2027983/typ-fst-5x20-pigtail |
| the series' ratings 32 mA to 10 A: 50, 63, 80, 100, 125, 160, 200, 250, 315, 400, 500, 630, 800 mA, 1, 1.25, 1.6, 2, 2.5, 3.15, 4, 5, 6.3, 8, 10 A | maker (Bussmann S500) | https://en.eeworld.com/datasheet/view/47047916.html |
| T, 5 × 20 mm ceramic, 250 V: 12.5 and 16 A; its body breaks 1500 A | maker (Schurter SPT) | https://pdf.datasheet.live/374e74a5/schurter.com/0001.2705.22.txt |
| a pulse repeated 100 / 1,000 / 10,000 / 100,000 times may use 48 / 38 / 29 / 22 % of the melting I²t, 10 s apart | maker (Littelfuse) | http://electronicscatalogs.littelfuse.com/guide/fuse-mounting-accessories/12.php |
| a fuse on a primary alone: at most 300 % of the full-load current below 2 A, 167 % from 2 to 9 A, 125 % from 9 A (UL 508, NEC 450.3(B)) | maker (SolaHD, Emerson) | https://www.manualshelf.com/manual/emerson/tre-ex-e-transformers/1-instruction-manual-english.html |
| a 5 × 20 fuse counts as protecting only from 2.75 times its rating (EN 60335-1) | forum | https://www.tube-town.de/ttforum/index.php/topic,11185.msg103456.html |
| the primary fuse protects against short circuit only; overload by a fuse on the secondary | maker (Brioschi) | https://brioschitrasformatori.it/en/protection-with-fuses |
| inrush 25 to 40 times the primary's full-load current in the first half cycle | maker (fuse table for control transformers) | https://studylib.net/doc/18075878/primary-fuses-for-lv-control-transformers |
| toroids: inrush 30 to 90 times the operating current in the first cycle; above 300 VA inrush limiting rather than a larger fuse | maker (Powertronix) | http://www.powertronix.com/design-resources/inrush-current-protection |
| slow (T) primary fuses; from 1.5 kVA a thermistor or a breaker of type D | maker (Avel Lindberg) | http://avellindberg.com/transformers/tech_notes/tech_notes13.htm |
| primary resistances at 120 V, 30 to 500 VA | forum | https://ampgarage.com/forum/viewtopic.php?p=468410 |
| S235: 2.5, 4.7, 5, 6, 8, 10 Ω cold, 5.2, 4.4, 4.2, 4, 3.5, 3 A (0 to 65 °C), test capacitance 200 µF at 230 V, 800 µF at 110 V | maker (EPCOS/TDK) | https://m.eeworld.com.cn/datasheet_part/B57235S0509M000,B57235S0509M000,64236513.html |
| S237: 1, 2.2, 2.5, 4.7, 5, 7, 10, 15, 22, 33 Ω, 9, 7, 6.5, 5.1, 5, 4.2, 3.7, 3, 2.8, 2.5 A (25 °C), 700 µF at 230 V (33 Ω: 900 µF), 2800 µF at 110 V (3600 µF); 60 Ω 1.6 A, 400 / 1600 µF | maker (EPCOS/TDK) | https://pdf.datasheet.directory/c4e27cbf/epcos.com/B57237S0709M055.txt; http://www.datasheetandpdf.com/EN/EPCOS/3/ICLB57237S237.htm |
| S236: 80 Ω 1.6 A, 120 Ω 1.5 A, 400 µF at 230 V, 1600 µF at 110 V | maker (EPCOS/TDK) | http://38.142.81.21:8001/manual/epcos/b57236s100m/datasheet-english/page-3.html |
| the test capacitance is what the thermistor may charge at each switch-on from the rectified mains | maker (TDK) | https://product.tdk.com/en/products/protection/current/ntc-limiter/index.html |

What the rule leaves out: the guarantee at 10 In is for a pulse of 20 ms,
and a pulse of a few milliseconds may melt a fuse at less (its 29 % share
leaves a factor of 3.4); a fuse's typical melting I²t is several times the
guaranteed one, and the magnetising inrush's bound, a half sine at the
resistance's limit, is higher than the real pulse, held by the air-core
inductance too: the rule names larger fuses and more soft starts than a
maker's table would, never one that blows at switch-on. The soft start is
taken cold; hot, it drops a few tenths of a volt to a volt of the mains,
which the band of regulation covers. A toroid's maker's own fuse, where its
sheet gives one, comes first.

For 12 V, 1 A, 10 %, 50 Hz (24.6 VA, 0.107 A at 230 V) the panel names
T 315 mA on the primary, which survives the switch-on (I²t at most
0.055 A²s, the magnetising inrush's bound) but does not open a short on the
output: behind the softest transformer of its size, which loses 43 %, that
short draws 0.386 A through the primary, and T 125 mA, the largest it opens
within 10 s, would not survive the switch-on even behind the series'
largest thermistor; nor does any fuse carrying the secondary's 2.29 A open
its 5.8 A there: a transformer sold as short-circuit proof. For 24 V, 2 A,
15 % (92.6 VA), an NTC of 22 Ω and T 1 A, which opens the 2.99 A short
within 10 s. For 48 V, 6 A, 5 % (630 VA), none: the capacitor's charge takes
71 J at each switch-on, more than any thermistor of the series takes
(47.5 J, the S237 of 33 Ω), and without one neither a fuse within the
makers' 4.58 A nor a common bridge takes the switch-on.

No maker's table of regulation by volt-amperes for a common transformer
series was found in a source this project can cite: between 30 and 500 VA
the band rests on a forum's figures. A transformer that loses more than its
band gives the load less than the lowest voltage shown, and the capacitor
and the diodes more than the voltage shown for them: where a datasheet gives
the no-load voltage, check it against the panel's "a vuoto" figure.

Where the models stop meaning anything (an input at or below zero, more than
6 A, more reverse voltage than the diodes' 1000 V, a solve that does not
settle, which none of a grid from 0.5 to 700 V, 0.05 to 6 A and 1e-6 to
90 % does) the panel says so instead. Where, at the lowest mains, the
transformer cannot carry a regulator's current on the mean even into a
capacitor held at zero volts, no capacitance holds that load: the
regulator's two rows say so, and the rest of the panel stands, for the
resistor.

With a regulator the user picks ("Il tuo regolatore": a 78xx, 79xx,
LM317, LM337, LM2940 or LM1085, its output and the air around it), the
panel answers for it. A negative part is taken by its magnitude: the supply
sizes one rail.

- Headroom: the bottom of the ripple at the worst (mains -10 %, the softest
  transformer of the band or the user's own, the larger one too, the
  capacitor at -20 %, full current), the solver's 0.5 % the worse, against
  the output plus the dropout. The regulator's capacitor is the least that
  holds it (its E12 value checked across the band and raised where the
  bottom dips inside it), up to ten times the resistor's; beyond, the panel
  says what holds it: the voltage to type (the supply found again for each
  voltage tried, with the resistor's capacitor, the secant to 0.2 %, rounded
  up), or behind the user's own transformer, its voltage.
- The dropout is the maker's maximum only for the LM2940 and the LM1085;
  for the 78xx it is the typical 2 V at 1 A and 25 °C, for the 79xx the
  2 V its sheet asks the input to stay beyond the output, for the LM317
  and LM337 the 3 V their makers recommend: the panel says which.
- Input ceiling: the crest without load at mains +10 % behind the softest
  transformer (the capacitor's working voltage) against the part's input
  limit, or its output plus its input-output limit. Over it, a transformer
  whose crest stays within, offered only where it still holds the bottom
  behind the larger of the two capacitors; else a part for higher inputs.
- Heat: (mean input - output) x current + mean input x the part's own
  current to ground, the mean input at mains +10 % with the capacitor at
  +20 %, the solver's 0.5 % the worse, the most over load currents from
  none to full behind the stiffest transformer and behind the softest
  (which gives more at light loads, and behind a small soft transformer
  peaks below full load): solved at full and half load, where the line
  through those mean inputs puts the peak, and at the top of the parabola
  through the three. Where the LM337's sheet guarantees less current as the
  input-output difference grows, and where the load is beyond the part's
  rating, the panel says so.
- Heat sink: none where the junction in free air, at the air given (45 °C
  inside a box where none is), stays within the operating limit; else the
  largest sink resistance that keeps it there, (limit - air) / watts less
  the tab's junction-to-case and 1 K/W of grease, with an insulating pad's
  own to add where the tab is not at ground; named as the smallest of the
  common sinks below within it. Where none is, the panel names a
  transformer of lower voltage, behind the larger capacitor, that still
  holds the bottom and burns less.

| Figure | Kind | Source |
|---|---|---|
| 78xx: 2.0 V dropout typical at 1 A, 25 °C, no maximum; 35 V input (40 V from the 20 V parts); junction to 125 °C operating; 5 K/W junction-case, 65 K/W in free air; 8 mA to ground at most | maker (ON Semiconductor MC7800) | http://www.manualshelf.com/manual/on-semiconductor/mc7824ct/datasheet-english/page-4.html |
| 78xx: 3 K/W junction-case in one ST sheet (the panel takes the 5) | maker (ST L7800) | https://pdf.datasheet.live/d9dec8f2/st.com/L7809CV.html |
| 79xx: 1.3 V dropout typical at 1 A, no maximum; -35 V input (-40 V for -24 V); 5 / 65 K/W | maker (ON Semiconductor MC7900) | https://www.manualshelf.com/manual/on-semiconductor/mc7908ctg/datasheet-english/page-2.html |
| LM317: no dropout given; at least 3 V input-output asked; 40 V input-output; 0 to 125 °C; 3 K/W (TI, tab) or 5 (ST), 50 K/W free air | maker (TI, ST) | https://studylibit.com/doc/7597293/lm317 ; http://38.142.81.21:8001/manual/texas-instruments/lm317kcs/datasheet-english/page-2.html |
| LM317: about 1.7 V at 0.5 A, 25 °C, read off a curve | forum | https://itecnotes.com/electrical/electronic-lm317-dropout-voltage/ |
| LM337: no dropout given; 40 V input-output; to 125 °C; 5 / 65 K/W; 1.5 A at least up to 15 V input-output, 0.15 A at 40 V | maker (ON Semiconductor) | https://pdf.datasheet.live/ec151350/onsemi.com/LM337AD2T.html |
| LM2940: 1.0 V dropout maximum over temperature at 1 A; 26 V input recommended; 4 / 60 K/W; 30 mA to ground at 1 A | maker (TI/National) | https://ti.com/document-viewer/ja-jp/LM2940-N/datasheet/detailed_description ; http://38.142.81.21:8001/manual/texas-instruments/lm2940ct/datasheet-english/page-9.html |
| LM1085: 1.5 V dropout maximum at 3 A; input-output 29 V (adjustable), 25 V (5 V), 18 V (12 V); -40 to 125 °C; 0.7 K/W to the tab (not the 15.6 K/W of the plastic top); free air only on a test board (the panel takes the other TO-220 parts' 65 K/W) | maker (TI/National) | http://www.360doc.com/document/12/0909/17/4263355_235200299.shtml |
| P = (Vin - Vout) I + Vin Iq; the junction-air resistance needed (Tj - Ta) / P; the sink's that less junction-case and case-sink | maker (TI/National LM317) | https://yogichopra.com/document-viewer/cn/LM317A/datasheet/heatsink-requirements-snvsac23283.html |
| TO-220 tab to sink 1 K/W with grease and no insulator | maker (Thermalloy example) | https://slideplayer.com./amp/5191918 |
| an insulating spacer adds its own resistance | maker (Linear Technology LT1083) | https://www.rlocman.de/datasheet/pdf.html?di=122361&p=12 |
| at least 45 °C inside a box; clip-on TO-220 sinks 24 K/W, finger sinks 13.3 and 9 K/W, 42 x 42 x 17 mm 6.8 K/W, 89 mm extrusion 50 mm long 2.9 K/W (a maker's catalogue, as quoted) | hobbyist | http://praktische-elektronik.dr-k.de/Bauelemente/Be-Kuehlkoerper.html |
| board-level vertical sink: 40 °C rise at 5 W (8 K/W) | distributor (Aavid part) | https://icgoo.net/product/531202B02500G.html |

Taken at their worst together, the highest mains, the stiffest transformer,
the capacitor 20 % over and 45 °C of air leave little for a TO-220 at an
ampere: 12 V, 1 A, 10 % with a 7805 burns up to 9.07 W and needs 2.82 K/W,
under every common sink's (the largest, 2.9 K/W); the panel names the
10.8 Veff transformer's alternative, 8.36 Veff behind 10000 uF, instead.
The dropouts of the older parts are typical figures at 25 °C: a part that
drops more at its hotter junction falls out of regulation earlier than the
margin says.

`accuracy/solver_agreement.py` builds the circuits the panel rates for, on
supplies off the grid above (9 V 0.3 A 7 %, 24 V 2.5 A 15 % at 60 Hz,
150 V 0.05 A 3 %, 6.5 V 4 A 25 % at 60 Hz, 36 V 0.7 A 4 %, and 110 V 3 A
10 % behind a transformer of about 500 VA), and behind transformers a user
gives (below: 12 V 30 VA for 12 V 1 A 10 %, with and without 14.1 V
without load; 9 V 5 VA, too small, for 9 V 0.3 A 7 %; 24 V 100 VA with 26 V
without load for 24 V 2.5 A 15 % at 60 Hz; 30 V 50 VA for 36 V 0.7 A 4 %;
90 V 500 VA with 93 V without load for 110 V 3 A 10 %), and with a
regulator (a 7805 at 12 V 1 A 10 %; a 7812 at 18 V 1 A 10 % at 60 Hz; an
LM317 at 5 V for 12 V 1.5 A 10 %; an LM1085 at 5 V for 9 V 3 A 10 % at
60 Hz; behind a user's 12 V 30 VA at 60 Hz a 7805, behind 9 V 60 VA with
11 V without load an LM1085, behind 12 V 3 VA with 18 V without load an
LM2940 at 5 V for 13.2 V 0.3 A at 60 Hz, where it burns the most below
full load), as
netlists for ngspice, and compares every figure solved, and that every
rating covers what ngspice gives (with a regulator, its capacitor is sized
for its headroom, not for the ripple, and the mean input where it burns the
most is a rating); the lowest load voltages against the lowest of five
transformers across the band and the larger one (behind a user's
transformer, across its own band). A test of the suite runs it. The
steady states are simulated with the diodes' models whole, the switch-on
without the charge their conduction stores (TT), which at a switch-on from
zero in one step adds a spike of a microsecond or two, as high as the
simulator's first step is short: nothing a surge rating over a half period
of the mains measures. The largest deviation over those supplies:

| Figure | Largest deviation from ngspice | Tolerance |
|---|---|---|
{table}

The solver is also held to every circuit of the stored simulation above
(`accuracy/tests/solver_against_results_test.cpp`), with the same tolerances;
only behind the ideal source, which the panel never assumes, are the diodes'
current pulses too narrow for its steps, and there its peak comes out
higher than the simulator's, never lower.
"""


# What the tables show of each row: a name, the figure, and its digits.
MEASURES = {name: (figure, digits) for name, figure, digits in [
    ("simulated ripple / asked ripple", lambda r: ratio(r, "program_ripple_percent", "ripple_percent"), 2),
    ("the same at −20 % capacitance", lambda r: ratio(r, "tolerance_ripple_percent", "ripple_percent"), 2),
    ("linear formula's ripple / asked ripple", lambda r: ratio(r, "linear_ripple_percent", "ripple_percent"), 2),
    ("program's C / C that gives the asked ripple", lambda r: ratio(r, "program_uF", "exact_uF"), 2),
    ("linear formula's C / that C", lambda r: ratio(r, "linear_uF", "exact_uF"), 2),
    ("load current / typed current", lambda r: ratio(r, "load_amperes", "amperes"), 2),
    ("lowest load voltage / typed voltage", lambda r: ratio(r, "min_volts", "volts"), 2),
    ("mean load voltage / typed voltage", lambda r: ratio(r, "mean_volts", "volts"), 2),
    ("capacitor RMS current / load current", lambda r: ratio(r, "capacitor_rms_amperes", "load_amperes"), 2),
    ("secondary RMS current / load current", lambda r: ratio(r, "secondary_rms_amperes", "load_amperes"), 2),
    ("mean diode current / load current", lambda r: ratio(r, "diode_mean_amperes", "load_amperes"), 2),
    ("peak diode current / load current", lambda r: ratio(r, "diode_peak_amperes", "load_amperes"), 1),
    ("switch-on surge / load current", lambda r: ratio(r, "surge_amperes", "load_amperes"), 1),
]}


def transformers_table(f):
    """The figures every rating comes from, behind each transformer: a
    column for each, with the regulations it had over the grid."""
    measures = ["simulated ripple / asked ripple", "lowest load voltage / typed voltage",
                "capacitor RMS current / load current", "secondary RMS current / load current",
                "peak diode current / load current", "switch-on surge / load current"]
    transformers = rows_of(f.rows, "transformers")
    columns = [[r for r in transformers if r["source"] == source] for source in TRANSFORMERS]
    names = {"transformer": "assumed", "stiff transformer": "stiffest of twice the size",
             "soft transformer": "softest of the size"}

    def heading(rows):
        regulations = [number(r, "regulation") for r in rows]
        return (f"{names[rows[0]['source']]}, {regulation_pct(min(regulations))} to "
                f"{regulation_pct(max(regulations))}")

    lines = ["| | " + " | ".join(heading(rows) for rows in columns) + " |", "|---|" + "---|" * len(columns)]
    for label in measures:
        measure, digits = MEASURES[label]
        lines.append(f"| {label} | " + " | ".join(span([measure(r) for r in rows], digits) for rows in columns)
                     + " |")
    return "\n".join(lines)


def by_ripple_table(f):
    lines = ["| ripple | resistor, ideal | resistor, transformer | regulator, ideal | regulator, transformer |",
             "|---|---|---|---|---|"]
    for ripple in sorted({int(r["ripple_percent"]) for r in f.rows}):
        cells = []
        for load in ("resistor", "regulator"):
            for source in ("ideal", "transformer"):
                chosen = [r for r in rows_of(f.rows, source, load) if int(r["ripple_percent"]) == ripple]
                cells.append(span([ratio(r, "program_uF", "exact_uF") for r in chosen]))
        lines.append(f"| {ripple} % | " + " | ".join(cells) + " |")
    return "\n".join(lines)


def envelope_table(f):
    columns = [(load, source) for load in ("resistor", "regulator") for source in ("ideal", "transformer")]
    lines = ["| | resistor, ideal | resistor, transformer | regulator, ideal | regulator, transformer |",
             "|---|---|---|---|---|"]
    for name, (measure, digits) in MEASURES.items():
        if name == "switch-on surge / load current":
            continue  # behind the transformer alone: its own line below
        cells = [span([measure(r) for r in rows_of(f.rows, source, load)], digits) for load, source in columns]
        lines.append(f"| {name} | " + " | ".join(cells) + " |")
    measure, digits = MEASURES["switch-on surge / load current"]
    surge = [span([measure(r) for r in rows_of(f.rows, "transformer", load)], digits)
             for load in ("resistor", "regulator")]
    lines.append(f"| switch-on surge / load current | — | {surge[0]} | — | {surge[1]} |")
    return "\n".join(lines)


def convergence_table(f):
    figures = [("ripple", "ripple"), ("vmean", "mean voltage"), ("vmin", "lowest voltage"),
               ("idiode", "diode peak"), ("icap", "capacitor RMS"), ("isec", "secondary RMS")]
    lines = ["| case | " + " | ".join(name for _, name in figures) + " |",
             "|---|" + "---|" * len(figures)]
    for row in f.convergence:
        cells = []
        for column, _ in figures:
            at_step, at_half = number(row, column), number(row, column + "_half_step")
            cells.append(f"{100 * abs(at_half - at_step) / abs(at_half):.2f} %")
        lines.append(f"| {case_name(row)}, {row['source']}, {row['load']} | " + " | ".join(cells) + " |")
    return "\n".join(lines)


def largest_step_change(f):
    return max(abs(number(row, c + "_half_step") - number(row, c)) / abs(number(row, c + "_half_step"))
               for row in f.convergence for c in ("ripple", "vmean", "vmin", "idiode", "icap", "isec"))


def reflowed(markdown):
    """Paragraphs and list items filled to 78 columns, as if typed so;
    tables, code, pictures and comments as they are."""
    blocks = []
    for block in markdown.split("\n\n"):
        if block.startswith(("|", "    ", "![", "<!--", "#")):
            blocks.append(block)
            continue
        items, item = [], []
        for line in block.split("\n"):
            if re.match(r"(\d+\. |- )", line) and item:
                items.append(item)
                item = []
            item.append(line.strip())
        items.append(item)
        filled = []
        for lines in items:
            marker = re.match(r"(\d+\. |- )?", lines[0]).group(0)
            filled.append(textwrap.fill(" ".join(lines), width=78, subsequent_indent=" " * len(marker),
                                        break_long_words=False, break_on_hyphens=False))
        blocks.append("\n".join(filled))
    return "\n\n".join(blocks)


def document(f):
    amperes_of = {}
    for amperes, name in f.diodes:
        amperes_of.setdefault(name, []).append(f"{amperes:g}")
    diodes = "; ".join(f"{name} for {' and '.join(amperes)} A" for name, amperes in amperes_of.items())
    return f"""# How far to trust the result

The program sizes the reservoir capacitor from an ideal picture: the
capacitor charges to the crest, then discharges exponentially into the load
until the next half-wave climbs back to the fraction k = 1 − ripple/100 of
the crest. To see how a real supply behaves with the capacitor it gives, the
circuit its results describe was simulated with ngspice: {f.cases} cases, each
with an ideal source and behind transformers that lose what transformers of their size are published to lose, from the stiffest of twice the size to the softest of the size (the band of "Cosa comprare" below), and with
two loads: the
resistor R = V / I the program's picture assumes, and a load that draws the
typed current whatever its voltage, as a linear regulator's input does.

{what_to_buy(f)}
{buying_panel(f.agreement)}
![Simulated ripple over asked ripple, for both loads and the linear formula](accuracy.png)

## Method

`accuracy/simulate.py` (Debian's Python, ngspice and matplotlib; the set-up
of `scripts/test` installs them) regenerates the tables, and
`accuracy/document.py` the plot and this document from them:

    cmake --build --preset default --target filter_results regulation_bands
    /usr/bin/python3 accuracy/simulate.py build
    /usr/bin/python3 accuracy/document.py

- The grid: 5, 12, 48 and 300 V; 0.1, 1 and 5 A; 1, 5, 10, 20 and 40 %
  ripple; 50 and 60 Hz.
- The program's results come from its own core: `filter_results`, a small
  tool built from `calc/`, gives the capacitance and the secondary RMS
  voltage of each case.
- The circuit: a sine source of the program's secondary RMS voltage, a bridge
  of four silicon rectifier diodes rated for the current ({diodes}),
  the program's capacitance, and the load: the resistor R = V / I, or a
  current sink of I. The source is ideal (1 mΩ), or has the winding
  resistance of a transformer rated for the load, with a secondary RMS current
  of {SECONDARY_CURRENT_PER_LOAD_AMPERE:g} times the load current. Its regulation goes by the volt-amperes
  it then carries (Veff × {SECONDARY_CURRENT_PER_LOAD_AMPERE:g} × I; below {SMALL_TRANSFORMER_VA} VA here {f.small_cases}), as "Cosa
  comprare" assumes it: the core's `regulation_bands` tool gives the band
  for each size (below). Since every rating must also hold behind a stiffer
  or a softer one, each case is simulated behind the stiffest transformer of
  twice the size, rated for twice the current, and the softest of its size.
  The comparisons below are made from the ideal source and
  the transformer assumed; the other two are simulated with the program's capacitance, and at the
  ripple to type for the regulator load. The source's RMS voltage is the
  Veff shown: the transformer's open-circuit voltage, which is the least a
  transformer sold as Veff gives, so the load voltages below are the least
  the load gets; one sold as Veff at its rated load gives up to its
  regulation more, which the voltage rating covers.
- Each run lasts until the load's mean voltage over its last two periods
  matches that of the two before within {pct(STEADY)}; those last two periods give
  the ripple (peak to peak, as a share of the crest on the load), the mean
  and lowest load voltage, the load's current, the diodes' mean and peak
  currents, and the capacitor's and the secondary's RMS currents. The
  switch-on surge is the highest diode current in the first two periods after
  switching on at the crest, with the capacitor empty; it is given behind the
  transformers only, since from an ideal source only the wiring and the
  capacitor's own resistance, which are not modelled, would limit it.
- For comparison, each case is also simulated with the capacitance of the
  linear formula C = I / (2 f ΔV), ΔV = ripple × V, and with the program's
  capacitance less {pct(CAPACITOR_TOLERANCE)}; the capacitance that gives exactly the asked
  ripple is found by bisection (to {pct(BISECTION_TOLERANCE)}). For the regulator load, each row
  needs the largest of {", ".join(f"{x:.2f}" for x in TYPED_RIPPLE_FACTORS[:3])}, … times the needed ripple whose
  capacitance, from the program's core, is at least that exact capacitance;
  the smallest of these over all rows, or a smaller one again where that does
  not hold behind the stiffer or the softer transformer, is the one factor the
  guide gives, and every regulator row, behind every source, is simulated
  again at it.
- Integration: ngspice's Gear method, with steps of at most a {STEPS_PER_PERIOD}th of a
  mains period (at least {STEPS_PER_PERIOD} steps a period; 1.5 and 2 times as many where
  the simulator gives up on a diode's switching).
  Halving the step moves no figure by more than
  {100 * largest_step_change(f):.2f} % on the rows where it matters most:

{convergence_table(f)}

## What it found

Over the whole grid, by load and source:

{envelope_table(f)}

Behind each transformer, with the program's capacitance, both loads:

{transformers_table(f)}

By asked ripple, the program's capacitance over the capacitance that gives
exactly the asked ripple (below 1: too small):

{by_ripple_table(f)}

The resistor draws {span(f.resistor_current)} times the typed current, since its voltage ends
up below the typed one: that is why the program's capacitance has room to
spare with it and not with a regulator. The program takes the typed voltage
as the crest on the capacitor and adds 1.46 V for the two conducting diodes;
the real diodes drop more at the peak of the charging current, the ripple
takes the load below the crest, and a transformer's winding resistance takes
more again.

The full tables are `accuracy/results.csv`, one row per case, source and
load, and `accuracy/convergence.csv`.
"""


def summary(f):
    return f"""{SUMMARY_START}
Simulated in ngspice over {f.cases} cases from 5 to 300 V and 0.1 to 5 A, with an
ideal source and behind transformers that lose what their size is published to lose: with a resistive load the program's
capacitance holds the asked ripple (the simulated ripple is
{span(f.resistor_ripple)} times it). With a load that draws its current whatever the
voltage, such as a linear regulator, it can be short, up to
{high(f.regulator_ripple)} times the asked ripple: type {f.typed_factor:.2f} times the ripple you
need. Buy a capacitor of at least {1 / (1 - CAPACITOR_TOLERANCE):.2f} times the value shown for its
−{pct(CAPACITOR_TOLERANCE)} tolerance, rated for {f.small_rating_per_secondary_volt:.2f} times the secondary voltage
behind a transformer of {f.small_rating_from} VA or more (more below) and for
a ripple current at 100 or 120 Hz of up to {high(f.capacitor_rms['transformers'], 1)} times the load current
behind a transformer; the diodes, the transformer and the load voltage
have figures of their own: see [docs/accuracy.md](docs/accuracy.md) for what
to buy, the method and the tables. For the supply just sized, "Cosa
comprare" gives every rating, from the same circuit solved in the program.

![Simulated ripple over asked ripple](docs/accuracy.png)
{SUMMARY_END}"""


def readme_with(summary_text):
    with open(README) as readme:
        text = readme.read()
    start = text.index(SUMMARY_START)
    end = text.index(SUMMARY_END) + len(SUMMARY_END)
    return text[:start] + summary_text + text[end:]


def plot(rows):
    """docs/accuracy.png: simulated over asked ripple, both loads, both sources."""
    import matplotlib
    matplotlib.use("Agg")
    import matplotlib.pyplot as plt

    figure, panels = plt.subplots(1, 2, figsize=(11, 4.8), sharey=True)
    markers = {"resistor": ("o", "tab:blue"), "regulator": ("s", "tab:orange")}
    for panel, ideal in zip(panels, (True, False)):
        chosen = rows_of(rows, "ideal" if ideal else "transformer")
        panel.axhline(1, color="grey", linewidth=1, label="simulated = asked")
        for load, (marker, colour) in markers.items():
            of_load = [row for row in chosen if row["load"] == load]
            panel.scatter([number(row, "ripple_percent") for row in of_load],
                          [ratio(row, "program_ripple_percent", "ripple_percent") for row in of_load],
                          marker=marker, facecolors="none", edgecolors=colour,
                          label=f"program's C, {load} load")
        resistor = [row for row in chosen if row["load"] == "resistor"]
        panel.scatter([number(row, "ripple_percent") for row in resistor],
                      [ratio(row, "linear_ripple_percent", "ripple_percent") for row in resistor],
                      marker="x", color="tab:red", label="linear formula I / (2 f dV), resistor load")
        panel.set_title("ideal source" if ideal else
                        "transformer assumed for its size")
        panel.set_xlabel("asked ripple (%)")
        panel.set_xscale("log")
        panel.set_xticks(RIPPLES, [str(r) for r in RIPPLES])
        panel.set_ylim(0.4, 1.5)
        panel.grid(True, linewidth=0.3)
    panels[0].set_ylabel("simulated ripple / asked ripple")
    panels[0].legend(loc="upper left", fontsize="small")
    figure.suptitle("Ripple in ngspice, 120 cases: 5 to 300 V, 0.1 to 5 A, 50 and 60 Hz")
    figure.tight_layout()
    figure.savefig(PLOT, dpi=100, metadata={"Software": None})



def main(check=False):
    rows = read(RESULTS)
    if not check:
        plot(rows)
    facts = Facts(rows, read(CONVERGENCE), read(BANDS))
    facts.agreement = read(AGREEMENT)
    written = {DOCUMENT: reflowed(document(facts)), README: readme_with(reflowed(summary(facts)))}
    stale = []
    for path, text in written.items():
        if check:
            with open(path) as stored:
                if stored.read() != text:
                    stale.append(os.path.relpath(path, ROOT))
        else:
            with open(path, "w") as out:
                out.write(text)
    if stale:
        sys.exit(f"not what accuracy/document.py makes of the stored results: {', '.join(stale)}")


if __name__ == "__main__":
    if sys.argv[1:] not in ([], ["--check"]):
        sys.exit(__doc__)
    main(check=sys.argv[1:] == ["--check"])
