#pragma once

// Whether a modal window of the program is open. Its modal loop runs the
// toolkit's events, the socket server's among them, while the code that
// opened it waits for the user over a document it holds (an export over its
// view, an opening over a document half read): a request must not close or
// change that document under it.
//
// Every dialog the toolkit runs modally, its own and the system's (file,
// colour, font, print and message dialogs), reports to the toolkit's modal
// hook; a window that keeps the user to itself without a modal loop (a
// progress window) disables the program's main window instead.

// Starts watching; the links library's initialisation calls it once, before
// any dialog opens.
void WatchModalDialogs();

// Whether a modal dialog is open, or the main window disabled under one.
bool IsModalDialogShown();
