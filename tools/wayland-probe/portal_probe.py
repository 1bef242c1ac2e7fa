#!/usr/bin/python3
"""Asks the desktop portal for a remote desktop session with a screen cast, as a sandboxed or
plain program would, and reports which portal interfaces exist, their versions, and how the
request ends (0 granted, 1 cancelled by the user, 2 other; none when it is still waiting).

    portal_probe.py [SECONDS]
"""
import sys
import time

import dbus
import dbus.mainloop.glib
from gi.repository import GLib

BUS, PATH = "org.freedesktop.portal.Desktop", "/org/freedesktop/portal/desktop"


def main():
    wait_s = float(sys.argv[1]) if len(sys.argv) > 1 else 10
    dbus.mainloop.glib.DBusGMainLoop(set_as_default=True)
    bus = dbus.SessionBus()
    portal = bus.get_object(BUS, PATH)
    props = dbus.Interface(portal, "org.freedesktop.DBus.Properties")
    for name in ("ScreenCast", "RemoteDesktop", "GlobalShortcuts", "Screenshot", "InputCapture"):
        try:
            version = props.Get("org.freedesktop.portal." + name, "version")
            extra = ""
            if name in ("ScreenCast", "RemoteDesktop"):
                kind = "AvailableSourceTypes" if name == "ScreenCast" else "AvailableDeviceTypes"
                extra = f" {kind}={int(props.Get('org.freedesktop.portal.' + name, kind))}"
            print(f"{name}: version {int(version)}{extra}", flush=True)
        except dbus.DBusException as e:
            print(f"{name}: absent ({e.get_dbus_name()})", flush=True)

    sender = bus.get_unique_name()[1:].replace(".", "_")
    loop = GLib.MainLoop()
    result = {}
    counter = [0]

    def request(call, *args, options):
        counter[0] += 1
        token = f"wl30_{counter[0]}"
        handle = f"/org/freedesktop/portal/desktop/request/{sender}/{token}"
        options = dict(options, handle_token=token)

        def answered(code, results):
            result["code"], result["results"] = int(code), results
            loop.quit()

        bus.add_signal_receiver(answered, "Response", "org.freedesktop.portal.Request", BUS, handle)
        call(*args, options)
        result.clear()
        GLib.timeout_add(int(wait_s * 1000), loop.quit)
        t = time.monotonic()
        loop.run()
        return result.get("code"), result.get("results"), time.monotonic() - t

    rd = dbus.Interface(portal, "org.freedesktop.portal.RemoteDesktop")
    sc = dbus.Interface(portal, "org.freedesktop.portal.ScreenCast")
    code, res, dt = request(rd.CreateSession, options={"session_handle_token": "wl30"})
    print(f"CreateSession: {code} in {dt * 1e3:.0f} ms", flush=True)
    if code != 0:
        return
    session = res["session_handle"]
    code, _, dt = request(rd.SelectDevices, session,
                          options={"types": dbus.UInt32(3), "persist_mode": dbus.UInt32(2)})
    print(f"SelectDevices (keyboard, pointer; persist until revoked): {code} in {dt * 1e3:.0f} ms", flush=True)
    code, _, dt = request(sc.SelectSources, session, options={"types": dbus.UInt32(1 | 2)})
    print(f"SelectSources (monitor or window): {code} in {dt * 1e3:.0f} ms", flush=True)
    code, res, dt = request(rd.Start, session, "", options={})
    print(f"Start: {code} after {dt:.1f} s; results {dict(res) if res else None}", flush=True)


if __name__ == "__main__":
    main()
