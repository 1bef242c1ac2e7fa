#!/usr/bin/python3
"""A native Wayland practice window for the probes (GTK 3 on its Wayland back end).

    practice_window.py TITLE FIFO

Fills itself with the colour last written to FIFO as RRGGBB (one per line) and prints every
key and button it receives with the CLOCK_MONOTONIC time in milliseconds, so that a probe can
tell where its input landed and how long a colour took to reach the screen.
"""
import os
import sys
import time

import gi

gi.require_version("Gtk", "3.0")
from gi.repository import GLib, Gtk  # noqa: E402


def now_ms():
    return time.clock_gettime(time.CLOCK_MONOTONIC) * 1e3


def main():
    title, fifo = sys.argv[1], sys.argv[2]
    colour = [0.0, 0.0, 0.0]
    window = Gtk.Window(title=title)
    window.set_default_size(400, 300)
    area = Gtk.DrawingArea()
    window.add(area)

    def draw(_widget, cr):
        cr.set_source_rgb(*colour)
        cr.paint()

    def key(_widget, event):
        # The modifiers the window saw with the key (Shift, Ctrl, Alt), as GTK names them.
        print(f"key {Gtk.accelerator_name(event.keyval, 0)} {now_ms():.3f} "
              f"mods={Gtk.accelerator_name(0, event.state) or '-'}", flush=True)

    def button(_widget, event):
        print(f"button {event.button} {event.x:.0f},{event.y:.0f} {now_ms():.3f}", flush=True)

    def command(channel, _condition):
        line = channel.readline().strip()
        if len(line) == 6:
            value = int(line, 16)
            colour[:] = [(value >> 16) / 255, ((value >> 8) & 255) / 255, (value & 255) / 255]
            area.queue_draw()
        return True

    area.connect("draw", draw)
    window.connect("key-press-event", key)
    window.connect("button-press-event", button)
    window.connect("destroy", Gtk.main_quit)
    # O_RDWR keeps the FIFO open between writers.
    channel = GLib.IOChannel.unix_new(os.open(fifo, os.O_RDWR))
    GLib.io_add_watch(channel, GLib.IO_IN, command)
    window.show_all()
    print(f"ready {os.environ.get('WAYLAND_DISPLAY', '')}", flush=True)
    Gtk.main()


if __name__ == "__main__":
    main()
