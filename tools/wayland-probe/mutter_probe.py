#!/usr/bin/python3
"""Measures what mutter's own D-Bus interfaces let a client on the session bus do.

    mutter_probe.py introspect
    mutter_probe.py react FIFO X Y RRGGBB COUNT EVDEV_CODE [click]

react: opens a remote desktop session with a screen cast of the monitor (RecordMonitor), takes
the frames from PipeWire through GStreamer, writes RRGGBB to FIFO (the practice window paints
it), waits for a frame that shows it at (X, Y), then presses the key through the session, and
writes 000000; prints the delays and the cost of reading one frame. With "click", also moves the
pointer to (X, Y) in the stream's coordinates and clicks the left button once at the end.
"""
import sys
import threading
import time

import dbus
import dbus.mainloop.glib
import gi

gi.require_version("Gst", "1.0")
from gi.repository import GLib, Gst  # noqa: E402

RD = "org.gnome.Mutter.RemoteDesktop"
SC = "org.gnome.Mutter.ScreenCast"
BTN_LEFT = 0x110


def now_ms():
    return time.clock_gettime(time.CLOCK_MONOTONIC) * 1e3


def stats(name, values):
    values = sorted(values)
    n = len(values)
    print(f"{name}: n={n} median={values[n // 2]:.3f} ms p99={values[(n * 99) // 100]:.3f} ms "
          f"min={values[0]:.3f} max={values[-1]:.3f}", flush=True)


def methods(bus, name, path):
    xml = dbus.Interface(bus.get_object(name, path), "org.freedesktop.DBus.Introspectable").Introspect()
    import re
    return re.findall(r'<(method|signal|property) name="([A-Za-z]+)"', xml)


def main():
    dbus.mainloop.glib.DBusGMainLoop(set_as_default=True)
    bus = dbus.SessionBus()
    rd = dbus.Interface(bus.get_object(RD, "/org/gnome/Mutter/RemoteDesktop"), RD)
    sc = dbus.Interface(bus.get_object(SC, "/org/gnome/Mutter/ScreenCast"), SC)
    t = now_ms()
    rd_path = rd.CreateSession()
    rd_props = dbus.Interface(bus.get_object(RD, rd_path), "org.freedesktop.DBus.Properties")
    session_id = rd_props.Get(RD + ".Session", "SessionId")
    sc_path = sc.CreateSession({"remote-desktop-session-id": session_id})
    sc_session = dbus.Interface(bus.get_object(SC, sc_path), SC + ".Session")
    stream_path = sc_session.RecordMonitor("", {"cursor-mode": dbus.UInt32(0)})
    print(f"sessions made in {now_ms() - t:.1f} ms, no question asked", flush=True)
    if sys.argv[1] == "introspect":
        for what, path in (("remote desktop session", rd_path), ("screen cast session", sc_path),
                           ("stream", stream_path)):
            print(what, [n for _, n in methods(bus, RD if what.startswith("remote") else SC, path)])
        return
    fifo_path, x, y, colour, count, code = sys.argv[2], int(sys.argv[3]), int(sys.argv[4]), int(
        sys.argv[5], 16), int(sys.argv[6]), int(sys.argv[7])
    rd_session = dbus.Interface(bus.get_object(RD, rd_path), RD + ".Session")
    node = {}
    loop = GLib.MainLoop()

    def added(node_id):
        node["id"] = int(node_id)
        loop.quit()

    bus.add_signal_receiver(added, "PipeWireStreamAdded", SC + ".Stream", SC, stream_path)
    t = now_ms()
    rd_session.Start()
    loop.run()
    print(f"stream node {node['id']} after {now_ms() - t:.1f} ms", flush=True)

    Gst.init(None)
    pipeline = Gst.parse_launch(
        f"pipewiresrc path={node['id']} do-timestamp=true ! videoconvert ! video/x-raw,format=BGRx ! "
        "appsink name=sink emit-signals=true max-buffers=1 drop=true sync=false")
    sink = pipeline.get_by_name("sink")
    latest = {"px": None, "t": 0.0, "frames": 0, "read": []}
    cond = threading.Condition()

    def on_sample(appsink):
        sample = appsink.emit("pull-sample")
        s = sample.get_caps().get_structure(0)
        width = s.get_value("width")
        t0 = now_ms()
        buf = sample.get_buffer()
        ok, info = buf.map(Gst.MapFlags.READ)
        if ok:
            off = (y * width + x) * 4
            b, g, r = info.data[off], info.data[off + 1], info.data[off + 2]
            buf.unmap(info)
            with cond:
                latest["read"].append(now_ms() - t0)
                latest["px"] = (r << 16) | (g << 8) | b
                latest["t"] = now_ms()
                latest["frames"] += 1
                latest["size"] = (width, s.get_value("height"))
                cond.notify_all()
        return Gst.FlowReturn.OK

    sink.connect("new-sample", on_sample)
    pipeline.set_state(Gst.State.PLAYING)
    threading.Thread(target=GLib.MainLoop().run, daemon=True).start()

    def wait_for(px, timeout=3.0):
        with cond:
            return cond.wait_for(lambda: latest["px"] == px, timeout)

    wait_for(latest["px"] if latest["px"] is not None else 0, 5)
    print("first frame size", latest.get("size"), flush=True)
    fifo = open(fifo_path, "w")
    seen, sent, written = [], [], []
    for _ in range(count):
        t0 = now_ms()
        fifo.write(f"{colour:06x}\n")
        fifo.flush()
        written.append(t0)
        if not wait_for(colour):
            print("colour never seen; pixel", hex(latest["px"] or 0), flush=True)
            break
        seen.append(latest["t"] - t0)
        sent.append(now_ms())
        rd_session.NotifyKeyboardKeycode(dbus.UInt32(code), True)
        rd_session.NotifyKeyboardKeycode(dbus.UInt32(code), False)
        fifo.write("000000\n")
        fifo.flush()
        wait_for(0)
    print("frames", latest["frames"], flush=True)
    for w, s in zip(written, sent):
        print(f"written {w:.3f}")
        print(f"sent {s:.3f}")
    if seen:
        stats("colour written to frame seen", seen)
    stats("map and read one pixel of a frame", latest["read"])
    if len(sys.argv) > 8:
        rd_session.NotifyPointerMotionAbsolute(stream_path, float(x), float(y))
        rd_session.NotifyPointerButton(BTN_LEFT, True)
        rd_session.NotifyPointerButton(BTN_LEFT, False)
        time.sleep(0.3)
        print("clicked", flush=True)
    pipeline.set_state(Gst.State.NULL)
    rd_session.Stop()


if __name__ == "__main__":
    main()
