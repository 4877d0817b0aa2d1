#pragma once

// The procedures every EPS file of the program defines before its drawing:
// conicto, ellipse, ellipticarc, a colorimage for interpreters without one,
// reencodeISO with the ISO Latin-1 encoding vector, and DrawSplineSection.
// Plain ASCII, each block ending with a line break.
const char* PostScriptProlog();
