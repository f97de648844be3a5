# SPDX-License-Identifier: MIT
"""Whole-process start-up as the X server sees it, for programs side by side.

For each run, and for each program in turn, it starts the program and times,
from just before the exec, the moment its top-level window is mapped and the
moment something is first drawn in it (the window's first DAMAGE event). It
waits on the X connection for both, never polls. If asked, it saves the
window's pixels as that first paint left them; half a second later it reads
the process's peak resident memory, and ends the program. The first program named is the
reference the others are compared with.

usage: first_paint.py [--runs N] [--screenshots DIR] NAME=COMMAND...
Needs DISPLAY: an X server with a window manager, and Debian's python3-xlib.
"""

import argparse
import os
import select
import shlex
import statistics
import subprocess
import sys
import time

from Xlib import X, display
from Xlib.ext import damage

SETTLE_SECONDS = 0.5
TIMEOUT_SECONDS = 10


def peak_rss_kib(pid):
    with open(f"/proc/{pid}/status") as status:
        for line in status:
            if line.startswith("VmHWM:"):
                return int(line.split()[1])
    raise RuntimeError(f"no VmHWM for process {pid}")


def save_window(window, path):
    """The window's pixels as a binary PPM, for an exact comparison."""
    geometry = window.get_geometry()
    image = window.get_image(0, 0, geometry.width, geometry.height, X.ZPixmap, 0xFFFFFFFF)
    pixels = bytearray()
    for blue, green, red in zip(image.data[0::4], image.data[1::4], image.data[2::4]):
        pixels += bytes((red, green, blue))
    with open(path, "wb") as out:
        out.write(b"P6\n%d %d\n255\n" % (geometry.width, geometry.height))
        out.write(pixels)


class Observer:
    def __init__(self):
        self.display = display.Display()
        # A window may be gone before it is watched: nothing to report then.
        self.display.set_error_handler(lambda error, request: None)
        if not self.display.has_extension("DAMAGE"):
            sys.exit("the X server has no DAMAGE extension")
        self.display.damage_query_version()
        self.root = self.display.screen().root
        self.root.change_attributes(event_mask=X.SubstructureNotifyMask)
        self.pid_atom = self.display.intern_atom("_NET_WM_PID")
        self.display.sync()

    def next_event(self, deadline):
        while not self.display.pending_events():
            if not select.select([self.display], [], [], max(0, deadline - time.monotonic()))[0]:
                raise TimeoutError("the window was not painted in time")
        return self.display.next_event()

    def process_of(self, window):
        reply = window.get_full_property(self.pid_atom, X.AnyPropertyType)
        return reply.value[0] if reply else None

    def start(self, command, screenshot=None):
        """Mapped and first-paint times in ms, and peak memory in KiB."""
        mapped_at = painted_at = None
        ours = None
        start = time.monotonic()
        process = subprocess.Popen(command, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        try:
            deadline = start + TIMEOUT_SECONDS
            while painted_at is None:
                event = self.next_event(deadline)
                now = time.monotonic()
                if event.type == X.CreateNotify and event.parent == self.root:
                    # Every new top-level window is watched from its creation:
                    # it cannot be drawn in before it is mapped, and mapping
                    # goes through the window manager first.
                    # The server frees the watch with the window.
                    event.window.change_attributes(event_mask=X.StructureNotifyMask)
                    event.window.damage_create(damage.DamageReportNonEmpty)
                elif event.type == X.MapNotify and event.event == event.window and ours is None:
                    if self.process_of(event.window) == process.pid:
                        ours, mapped_at = event.window, now
                elif event.type == self.display.extension_event.DamageNotify:
                    if ours is not None and event.drawable == ours:
                        painted_at = now
            if screenshot:
                save_window(ours, screenshot)
            time.sleep(SETTLE_SECONDS)
            memory = peak_rss_kib(process.pid)
        finally:
            process.terminate()
            process.wait()
            self.display.sync()
            while self.display.pending_events():
                self.display.next_event()
        return {"mapped_ms": (mapped_at - start) * 1000, "first_paint_ms": (painted_at - start) * 1000,
                "peak_rss_kib": memory}


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--runs", type=int, default=21)
    parser.add_argument("--screenshots", metavar="DIR")
    parser.add_argument("programs", nargs="+", metavar="NAME=COMMAND")
    arguments = parser.parse_args()
    programs = [program.split("=", 1) for program in arguments.programs]

    observer = Observer()
    samples = {name: [] for name, _ in programs}
    for run in range(arguments.runs):
        for name, command in programs:
            screenshot = None
            if arguments.screenshots and run == 0:
                screenshot = os.path.join(arguments.screenshots, f"{name}.ppm")
            samples[name].append(observer.start(shlex.split(command), screenshot))

    reference = programs[0][0]
    print(f"X server, {arguments.runs} interleaved runs, medians; ratios against {reference}")
    print(f"{'':16}" + "".join(f"{name:>14}" for name, _ in programs)
          + "".join(f"{name + ' ratio':>16}" for name, _ in programs[1:]))
    for key in ("mapped_ms", "first_paint_ms", "peak_rss_kib"):
        medians = {name: statistics.median(run[key] for run in samples[name]) for name, _ in programs}
        print(f"{key:16}" + "".join(f"{medians[name]:14.2f}" for name, _ in programs)
              + "".join(f"{medians[name] / medians[reference]:16.3f}" for name, _ in programs[1:]))


if __name__ == "__main__":
    main()
