#pragma once

// Whether the category icons are drawn beside value texts: one switch for the
// whole program, off at start, flipped by the view's markup command. Read and
// written on the GUI thread only.
bool IsMarkupShown();
void SetMarkupShown(bool shown);
