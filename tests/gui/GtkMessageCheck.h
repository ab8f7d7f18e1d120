#pragma once

// Makes every Gtk or Gdk warning and every critical message of any GLib
// domain a test failure, as a failed toolkit assertion is: GTK reports a
// control given less room than it needs, or a call it refused, only there.
// The message is still printed as GLib prints it. Call once, before the
// toolkit starts.
void InstallGtkMessageCheck();
