#!/usr/bin/python3
"""Reads a PipeWire video stream and measures how soon a colour written to the practice window
shows in its frames, and what reading one pixel of a frame costs.

    pipewire_watch.py NODE FIFO X Y RRGGBB COUNT
"""
import sys
import threading
import time

import gi

gi.require_version("Gst", "1.0")
from gi.repository import GLib, Gst  # noqa: E402


def now_ms():
    return time.clock_gettime(time.CLOCK_MONOTONIC) * 1e3


def stats(name, values):
    values = sorted(values)
    n = len(values)
    print(f"{name}: n={n} median={values[n // 2]:.3f} ms p99={values[(n * 99) // 100]:.3f} ms "
          f"min={values[0]:.3f} max={values[-1]:.3f}", flush=True)


def main():
    node, fifo_path = int(sys.argv[1]), sys.argv[2]
    x, y, colour, count = int(sys.argv[3]), int(sys.argv[4]), int(sys.argv[5], 16), int(sys.argv[6])
    Gst.init(None)
    pipeline = Gst.parse_launch(
        f"pipewiresrc path={node} always-copy=true ! videoconvert ! video/x-raw,format=BGRx ! "
        "appsink name=sink emit-signals=true max-buffers=1 drop=true sync=false")
    latest = {"px": None, "t": 0.0, "frames": 0, "read": []}
    cond = threading.Condition()

    def on_sample(appsink):
        sample = appsink.emit("pull-sample")
        s = sample.get_caps().get_structure(0)
        t0 = now_ms()
        buf = sample.get_buffer()
        ok, info = buf.map(Gst.MapFlags.READ)
        if ok:
            off = (y * s.get_value("width") + x) * 4
            px = (info.data[off + 2] << 16) | (info.data[off + 1] << 8) | info.data[off]
            buf.unmap(info)
            with cond:
                latest.update(px=px, t=now_ms(), size=(s.get_value("width"), s.get_value("height")))
                latest["read"].append(now_ms() - t0)
                latest["frames"] += 1
                cond.notify_all()
        return Gst.FlowReturn.OK

    pipeline.get_by_name("sink").connect("new-sample", on_sample)
    pipeline.set_state(Gst.State.PLAYING)
    threading.Thread(target=GLib.MainLoop().run, daemon=True).start()
    with cond:
        cond.wait_for(lambda: latest["frames"] > 0, 10)
    print("first frame size", latest.get("size"), "pixel", hex(latest["px"] or 0), flush=True)
    fifo = open(fifo_path, "w")
    seen = []
    for _ in range(count):
        fifo.write(f"{colour:06x}\n")
        fifo.flush()
        t0 = now_ms()
        with cond:
            if not cond.wait_for(lambda: latest["px"] == colour, 3):
                print("colour never seen; pixel", hex(latest["px"] or 0), flush=True)
                break
            seen.append(latest["t"] - t0)
        fifo.write("000000\n")
        fifo.flush()
        with cond:
            cond.wait_for(lambda: latest["px"] == 0, 3)
    print("frames", latest["frames"])
    if seen:
        stats("colour written to frame seen", seen)
    if latest["read"]:
        stats("map and read one pixel of a frame", latest["read"])
    pipeline.set_state(Gst.State.NULL)


if __name__ == "__main__":
    main()
