#pragma once

#include <functional>

// Runs the toolkit's start (which opens the display) without the toolkit's
// probe of OpenGL: opening the display, the toolkit asks OpenGL which
// visuals it offers, which loads the system's GL driver (with a software
// renderer, a compiler library of tens of megabytes, relocated at every
// start). The program draws nothing through OpenGL. A choice the user made
// in the toolkit's GL setting (the environment's GDK_GL) stands; otherwise
// the setting is made for the start only and taken back after it, so the
// programs this one launches never see it. Answers what the start answers.
bool StartToolkitWithoutOpenGL(const std::function<bool()>& start);
