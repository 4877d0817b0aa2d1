// The planted tree's lowest library.
